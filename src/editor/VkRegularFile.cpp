#include "editor/VkRegularFile.h"

#include "storage/XmlTextReader.h"

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
/** Closes the descriptor it holds when it goes. */
struct VkOpenDescriptor
{
    explicit VkOpenDescriptor (int d) : fd (d) {}
    ~VkOpenDescriptor() { if (fd >= 0) ::close (fd); }
    VkOpenDescriptor (const VkOpenDescriptor&) = delete;
    VkOpenDescriptor& operator= (const VkOpenDescriptor&) = delete;

    const int fd;
};

bool vkReadWhole (int fd, std::vector<char>& bytes)
{
    for (size_t done = 0; done < bytes.size();)
    {
        const auto got = ::read (fd, bytes.data() + done, bytes.size() - done);

        if (got < 0 && errno == EINTR)
            continue;

        if (got <= 0)
            return false;

        done += (size_t) got;
    }

    return true;
}
} // namespace

std::unique_ptr<juce::XmlElement> VkRegularFile::readDocument (const juce::File& file)
{
    const auto path = file.getFullPathName();

    if (! juce::File::isAbsolutePath (path))
        return nullptr;

    // O_NONBLOCK: a pipe opens at once instead of waiting for a writer; it is
    // then refused by the check below without a byte being read.
    const VkOpenDescriptor descriptor (::open (path.toRawUTF8(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};

    if (descriptor.fd < 0 || ::fstat (descriptor.fd, &info) != 0 || ! S_ISREG (info.st_mode)
        || info.st_size < 0 || (std::size_t) info.st_size > XmlTextReader::maxDocumentBytes)
        return nullptr;

    std::vector<char> bytes ((size_t) info.st_size);

    if (! vkReadWhole (descriptor.fd, bytes))
        return nullptr;

    return XmlTextReader::parse (bytes.data(), bytes.size());
}
