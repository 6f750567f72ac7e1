#include "storage/VkUserFiles.h"

#include "storage/XmlTextReader.h"

#include <climits>
#include <string>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    const char* const makerFolderName = "Velkor";
    const char* const productName = "VK-Brindle";

    /** Owns a descriptor for the length of one reading. */
    struct ScopedDescriptor
    {
        explicit ScopedDescriptor (int d) noexcept : fd (d) {}
        ~ScopedDescriptor() { if (fd >= 0) ::close (fd); }
        ScopedDescriptor (const ScopedDescriptor&) = delete;
        ScopedDescriptor& operator= (const ScopedDescriptor&) = delete;
        const int fd;
    };

    /** Reads the whole of a regular file, at most maxBytes of it; false when
        it is longer or cannot be read. */
    bool readWholeFile (int fd, juce::int64 size, std::size_t maxBytes, juce::MemoryBlock& data)
    {
        if (size < 0 || (juce::uint64) size > maxBytes)
            return false;

        // One byte more than the size: a file that grew since is read whole
        // or found too long, never cut off.
        data.setSize ((size_t) size + 1, false);
        size_t filled = 0;

        for (;;)
        {
            const auto n = ::read (fd, static_cast<char*> (data.getData()) + filled, data.getSize() - filled);

            if (n < 0 && errno == EINTR)
                continue;

            if (n < 0)
                return false;

            if (n == 0)
                break;

            filled += (size_t) n;

            if (filled == data.getSize())
            {
                if (filled > maxBytes)
                    return false;

                data.setSize (juce::jmin (filled * 2, maxBytes + 1), false);
            }
        }

        data.setSize (filled, false);
        return true;
    }

    /** The file a path finally names: links followed one at a time (a
        relative target read from its link's folder), so that a dangling link
        names the file it would lead to. Empty for a loop of links. */
    std::string finalTarget (std::string path)
    {
        for (int links = 0; links < 40; ++links)
        {
            struct stat info {};

            if (::lstat (path.c_str(), &info) != 0 || ! S_ISLNK (info.st_mode))
                return path;

            char target[PATH_MAX];
            const auto length = ::readlink (path.c_str(), target, sizeof (target));

            if (length <= 0 || (size_t) length >= sizeof (target))
                return {};

            if (target[0] == '/')
                path.assign (target, (size_t) length);
            else
                path = path.substr (0, path.rfind ('/') + 1) + std::string (target, (size_t) length);
        }

        return {};
    }

    bool writeAll (int fd, const char* data, size_t size)
    {
        while (size > 0)
        {
            const auto n = ::write (fd, data, size);

            if (n < 0 && errno == EINTR)
                continue;

            if (n <= 0)
                return false;

            data += n;
            size -= (size_t) n;
        }

        return true;
    }

    /** Puts the bytes in place of the file at `target` (no link), whole or
        not at all: written to a temporary file beside it, which takes the
        old file's permission bits and is renamed over it. The old file is
        replaced, not rewritten, so another hard link to it keeps what it
        held. Anything there that is no regular file is left alone. */
    bool replaceFile (const std::string& target, const char* data, size_t size)
    {
        struct stat old {};
        const bool replacing = ::lstat (target.c_str(), &old) == 0;

        if (replacing && ! S_ISREG (old.st_mode))
            return false;

        const auto slash = target.rfind ('/');
        const auto tempStem = target.substr (0, slash + 1) + "." + target.substr (slash + 1) + ".";
        std::string temp;
        int fd = -1;
        juce::Random random;

        for (int attempt = 0; attempt < 20 && fd < 0; ++attempt)
        {
            temp = tempStem + juce::String::toHexString (random.nextInt64()).toStdString() + ".tmp";

            // A new file gets what the framework's writer gave one: 0644 less the umask.
            fd = ::open (temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);

            if (fd < 0 && errno != EEXIST)
                return false;
        }

        if (fd < 0)
            return false;

        bool written = (! replacing || ::fchmod (fd, old.st_mode & 0777) == 0)
                       && writeAll (fd, data, size)
                       && ::fsync (fd) == 0;
        written = ::close (fd) == 0 && written;

        if (written && ::rename (temp.c_str(), target.c_str()) == 0)
            return true;

        ::unlink (temp.c_str());
        return false;
    }
}

juce::File VkUserFiles::getMakerFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile (makerFolderName);
}

juce::File VkUserFiles::getSettingsFile()
{
    return getMakerFolder().getChildFile (juce::String (productName) + ".settings");
}

juce::File VkUserFiles::getMidiTableFile()
{
    return getMakerFolder().getChildFile (juce::String (productName) + ".miditable");
}

juce::File VkUserFiles::getDefaultPresetFolder()
{
    // The system-wide data folders are not writable by users on Linux, so the
    // default preset folder lives in the user's own data folder.
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory)
               .getChildFile (".local/share")
               .getChildFile (makerFolderName)
               .getChildFile (productName)
               .getChildFile ("Presets");
}

bool VkUserFiles::isRegularFile (const juce::File& file)
{
    struct stat info {};
    return ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode);
}

VkUserFiles::ReadResult VkUserFiles::readUserDocument (const juce::File& file)
{
    const auto path = file.getFullPathName();
    struct stat before {};

    if (::stat (path.toRawUTF8(), &before) != 0)
        return { ReadOutcome::missing, nullptr };

    if (! S_ISREG (before.st_mode))
        return { ReadOutcome::notRegularFile, nullptr };

    // Not blocking, and looked at again once open: should a pipe have taken
    // the file's place since, this reading must neither wait for a writer
    // nor take the pipe for a damaged document.
    const ScopedDescriptor descriptor (::open (path.toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};

    if (descriptor.fd < 0)
        return { errno == ENOENT ? ReadOutcome::missing : ReadOutcome::damaged, nullptr };

    if (::fstat (descriptor.fd, &opened) != 0 || ! S_ISREG (opened.st_mode))
        return { ReadOutcome::notRegularFile, nullptr };

    juce::MemoryBlock data;

    if (! readWholeFile (descriptor.fd, (juce::int64) opened.st_size, XmlTextReader::maxDocumentBytes, data))
        return { ReadOutcome::damaged, nullptr };

    auto root = XmlTextReader::parse (static_cast<const char*> (data.getData()), data.getSize());

    if (root == nullptr)
        return { ReadOutcome::damaged, nullptr };

    return { ReadOutcome::read, std::move (root) };
}

std::unique_ptr<juce::XmlElement> VkUserFiles::readDocument (const juce::File& file)
{
    return readUserDocument (file).root;
}

bool VkUserFiles::writeDocument (const juce::XmlElement& root, const juce::File& file)
{
    if (! file.getParentDirectory().createDirectory().wasOk())
        return false;

    juce::MemoryOutputStream text;
    root.writeTo (text, juce::XmlElement::TextFormat());

    // The new file goes where the path's links lead, so a link stays a link
    // and the file it names is the one that changes.
    const auto target = finalTarget (file.getFullPathName().toStdString());

    return ! target.empty() && replaceFile (target, static_cast<const char*> (text.getData()), text.getDataSize());
}

void VkUserFiles::keepDamagedCopy (const juce::File& file)
{
    if (isRegularFile (file))
        file.copyFileTo (file.getSiblingFile (file.getFileName() + ".damaged"));
}

int VkUserFiles::parseInt (const juce::String& text) noexcept
{
    auto p = text.getCharPointer();

    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r')
        ++p;

    bool negative = false;

    if (*p == '-' || *p == '+')
    {
        negative = (*p == '-');
        ++p;
    }

    long long magnitude = 0;
    const long long limit = negative ? -(long long) INT_MIN : (long long) INT_MAX;

    for (auto c = *p; c >= '0' && c <= '9'; c = *++p)
    {
        magnitude = magnitude * 10 + (c - '0');

        if (magnitude >= limit)
        {
            magnitude = limit;

            // Skip the remaining digits; the value is already saturated.
            while (*p >= '0' && *p <= '9')
                ++p;
            break;
        }
    }

    return negative ? (int) -magnitude : (int) magnitude;
}
