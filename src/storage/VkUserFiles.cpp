#include "storage/VkUserFiles.h"

#include "storage/XmlTextReader.h"

#include <climits>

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

    return root.writeTo (file, juce::XmlElement::TextFormat());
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
