#pragma once

#include <juce_core/juce_core.h>

#include <sys/stat.h>

/** Whether an absolute path names an existing regular file, after links.
    The readers ask first: a folder, a device or a named pipe (whose reading
    would wait for a writer and freeze the editor) is no document. */
inline bool vkIsRegularFile (const juce::String& path)
{
    struct stat info {};

    return juce::File::isAbsolutePath (path) && ::stat (path.toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode);
}
