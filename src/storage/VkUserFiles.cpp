#include "storage/VkUserFiles.h"

#include "storage/VkFileOwnership.h"
#include "storage/XmlTextReader.h"

#include <climits>
#include <string>

#include <cerrno>
#include <ctime>
#include <dirent.h>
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

    /** The folder part of a path, without its last slash ("" for "/x"). */
    std::string folderOf (const std::string& path)
    {
        return path.substr (0, path.rfind ('/'));
    }

    /** Tries names beside `target` of the form ".<target's name>.<up to 16
        hex digits>.tmp" (the names isTemporaryNameOf knows) until `make`
        makes one; `make` answers -1 with errno EEXIST for a name taken.
        Answers what `make` answered last. */
    template <typename Make>
    int makeTemporaryBeside (const std::string& target, std::string& temp, Make&& make)
    {
        const auto slash = target.rfind ('/');
        const auto tempStem = target.substr (0, slash + 1) + "." + target.substr (slash + 1) + ".";
        juce::Random random;
        int result = -1;

        for (int attempt = 0; attempt < 20; ++attempt)
        {
            temp = tempStem + juce::String::toHexString (random.nextInt64()).toStdString() + ".tmp";
            result = make (temp.c_str());

            if (result >= 0 || errno != EEXIST)
                return result;
        }

        return result;
    }

    /** Makes a new, empty temporary file beside `target` and opens it for
        writing. A new file gets what the framework's writer gave one: 0644
        less the umask, and, made by root, the folder's owner and group. -1
        when it cannot be made. */
    int createTemporaryBeside (const std::string& target, std::string& temp)
    {
        const auto fd = makeTemporaryBeside (target, temp, [] (const char* name)
        {
            return ::open (name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        });

        if (fd >= 0 && ! VkFileOwnership::giveToOwnerOfFolder (fd, folderOf (target)))
        {
            ::close (fd);
            ::unlink (temp.c_str());
            return -1;
        }

        return fd;
    }

    /** Whether a name in a folder is one of the temporary files made beside
        `fileName` (itself or its ".damaged" copy) by createTemporaryBeside. */
    bool isTemporaryNameOf (const std::string& name, const std::string& fileName)
    {
        for (const auto& stem : { "." + fileName + ".", "." + fileName + ".damaged." })
        {
            const std::string tail = ".tmp";

            if (name.size() <= stem.size() + tail.size() || name.compare (0, stem.size(), stem) != 0
                || name.compare (name.size() - tail.size(), tail.size(), tail) != 0)
                continue;

            const auto digits = name.substr (stem.size(), name.size() - stem.size() - tail.size());

            if (digits.size() <= 16 && digits.find_first_not_of ("0123456789abcdef") == std::string::npos)
                return true;
        }

        return false;
    }

    /** Removes the temporary files of `fileName` in `folder` last changed
        before `staleBefore`: left by a process killed in the middle of a
        store, they would stay for good. Only regular files are removed. */
    void removeTemporaryFilesOf (const std::string& folder, const std::string& fileName, time_t staleBefore)
    {
        auto* listing = ::opendir (folder.c_str());

        if (listing == nullptr)
            return;

        while (const auto* entry = ::readdir (listing))
        {
            const std::string name (entry->d_name);
            struct stat info {};

            if (isTemporaryNameOf (name, fileName)
                && ::fstatat (::dirfd (listing), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISREG (info.st_mode) && info.st_mtime < staleBefore)
                ::unlinkat (::dirfd (listing), name.c_str(), 0);
        }

        ::closedir (listing);
    }

    /** Copies an open file's bytes into another, whole; false on any error. */
    bool copyAll (int from, int to)
    {
        char buffer[65536];

        for (;;)
        {
            const auto n = ::read (from, buffer, sizeof (buffer));

            if (n < 0 && errno == EINTR)
                continue;

            if (n < 0)
                return false;

            if (n == 0)
                return true;

            if (! writeAll (to, buffer, (size_t) n))
                return false;
        }
    }

    /** Puts the bytes in place of the file at `target` (no link), whole or
        not at all: written to a temporary file beside it, which takes the
        old file's permission bits and is renamed over it. The old file is
        replaced, not rewritten, so another hard link to it keeps what it
        held. Anything there that is no regular file is left alone, and so
        is a file the user write-protected. */
    bool replaceFile (const std::string& target, const char* data, size_t size)
    {
        struct stat old {};
        const bool replacing = ::lstat (target.c_str(), &old) == 0;

        if (replacing && ! S_ISREG (old.st_mode))
            return false;

        // The rename asks only the folder's permission; a file without its
        // owner's write bit is one the user means to keep as it is.
        if (replacing && (old.st_mode & S_IWUSR) == 0)
            return false;

        std::string temp;
        const auto fd = createTemporaryBeside (target, temp);

        if (fd < 0)
            return false;

        // The replacement keeps the old file's owner and group (a host run
        // as root must not take the user's file). The owner's read bit is
        // added: a file its owner cannot read would read as damaged at every
        // start and never give back what it holds.
        bool written = (! replacing || (VkFileOwnership::giveTo (fd, old.st_uid, old.st_gid)
                                        && ::fchmod (fd, (old.st_mode & 0777) | S_IRUSR | S_IWUSR) == 0))
                       && writeAll (fd, data, size)
                       && ::fsync (fd) == 0;
        written = ::close (fd) == 0 && written;

        if (written && ::rename (temp.c_str(), target.c_str()) == 0)
            return true;

        ::unlink (temp.c_str());
        return false;
    }

    /** Keeps the file's bytes as a copy at `copy` (through a temporary file
        with the file's permission bits, renamed there); false when they
        cannot be read or written whole (no room, a file its owner cannot
        read), leaving nothing behind. */
    bool copyBytes (const std::string& path, const std::string& copy, mode_t mode)
    {
        const ScopedDescriptor from (::open (path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        struct stat opened {};

        if (from.fd < 0 || ::fstat (from.fd, &opened) != 0 || ! S_ISREG (opened.st_mode))
            return false;

        std::string temp;
        const auto to = createTemporaryBeside (copy, temp);

        if (to < 0)
            return false;

        // The copy is as private as the file it copies.
        bool kept = ::fchmod (to, mode & 0777) == 0 && copyAll (from.fd, to) && ::fsync (to) == 0;
        kept = ::close (to) == 0 && kept;

        if (kept && ::rename (temp.c_str(), copy.c_str()) == 0)
            return true;

        ::unlink (temp.c_str());
        return false;
    }

    /** Keeps the file's bytes under a second name at `copy`, so that
        replacing the file does not lose them. The kernel refuses it for
        another user's file it protects, and across file systems. */
    bool linkFile (const std::string& path, const std::string& copy)
    {
        const auto target = finalTarget (path);
        std::string temp;

        if (target.empty() || makeTemporaryBeside (copy, temp, [&target] (const char* name)
                                                   { return ::link (target.c_str(), name); }) != 0)
            return false;

        // A rename between two names of one file does nothing and leaves the
        // temporary name, so it goes in every case.
        const auto kept = ::rename (temp.c_str(), copy.c_str()) == 0;
        ::unlink (temp.c_str());
        return kept;
    }

    /** Moves the file to `copy` where its bytes can be neither copied nor
        linked (another user's file that this one cannot read, a host's
        leftover from a run as root): it is about to be replaced anyway. A
        link at the path stays and leads to where the new file will be. */
    bool moveFile (const std::string& path, const std::string& copy)
    {
        const auto target = finalTarget (path);
        return ! target.empty() && ::rename (target.c_str(), copy.c_str()) == 0;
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

VkUserFiles::FileLook VkUserFiles::lookAt (const juce::File& file)
{
    struct stat info {};

    if (::stat (file.getFullPathName().toRawUTF8(), &info) != 0)
        return {};

    const auto ns = [] (const timespec& t) { return (juce::int64) t.tv_sec * 1000000000 + (juce::int64) t.tv_nsec; };
    return { true, (juce::uint64) info.st_dev, (juce::uint64) info.st_ino, (juce::int64) info.st_size,
             ns (info.st_mtim), ns (info.st_ctim) };
}

bool VkUserFiles::isRegularFile (const juce::File& file)
{
    struct stat info {};
    return ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode);
}

VkUserFiles::ReadResult VkUserFiles::readUserDocument (const juce::File& file, const char* rootTag)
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

    // Well-formed text of another kind (a web page, another program's file)
    // holds nothing of ours: taken as ours, a store would write one value
    // into it and every other value would read as missing.
    if (root == nullptr || (rootTag != nullptr && ! root->getTagName().equalsIgnoreCase (rootTag)))
        return { ReadOutcome::damaged, nullptr };

    return { ReadOutcome::read, std::move (root) };
}

std::unique_ptr<juce::XmlElement> VkUserFiles::readDocument (const juce::File& file)
{
    return readUserDocument (file).root;
}

bool VkUserFiles::writeDocument (const juce::XmlElement& root, const juce::File& file)
{
    if (! VkFileOwnership::makeFolder (file.getParentDirectory()))
        return false;

    juce::MemoryOutputStream text;
    root.writeTo (text, juce::XmlElement::TextFormat());

    // The new file goes where the path's links lead, so a link stays a link
    // and the file it names is the one that changes.
    const auto target = finalTarget (file.getFullPathName().toStdString());

    return ! target.empty() && replaceFile (target, static_cast<const char*> (text.getData()), text.getDataSize());
}

bool VkUserFiles::keepDamagedCopy (const juce::File& file)
{
    const auto path = file.getFullPathName().toStdString();
    struct stat info {};

    // Nothing there: nothing to keep.
    if (::stat (path.c_str(), &info) != 0)
        return errno == ENOENT;

    // A file without its owner's write bit is never replaced, and neither
    // is anything that is no regular file.
    if (! S_ISREG (info.st_mode) || (info.st_mode & S_IWUSR) == 0)
        return false;

    const auto copy = path + ".damaged";
    struct stat there {};

    // A folder or pipe at the copy's name is the user's: it stays, and so
    // does the file whose bytes could not go there. A link there is
    // replaced itself, never what it leads to.
    if (::lstat (copy.c_str(), &there) == 0 && ! S_ISREG (there.st_mode) && ! S_ISLNK (there.st_mode))
        return false;

    return copyBytes (path, copy, info.st_mode) || linkFile (path, copy) || moveFile (path, copy);
}

void VkUserFiles::removeStaleTemporaryFiles (const juce::File& file)
{
    const auto staleBefore = ::time (nullptr) - (time_t) staleTemporaryFileAgeSeconds;
    const auto path = file.getFullPathName().toStdString();
    const auto folderAndName = [] (const std::string& p)
    {
        const auto slash = p.rfind ('/');
        return std::make_pair (p.substr (0, slash + 1), p.substr (slash + 1));
    };

    // Beside the path (the damaged copy's) and beside the file its links
    // lead to (the store's), which may be another folder.
    const auto [folder, name] = folderAndName (path);
    removeTemporaryFilesOf (folder, name, staleBefore);

    const auto target = finalTarget (path);

    if (! target.empty() && target != path)
    {
        const auto [targetFolder, targetName] = folderAndName (target);
        removeTemporaryFilesOf (targetFolder, targetName, staleBefore);
    }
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
