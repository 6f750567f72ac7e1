#pragma once

#include <sys/resource.h>

/** Makes this process's writes fail past `bytes` into a file, as on a full
    disk: writes beyond the limit fail with EFBIG rather than ending the
    process with SIGXFSZ. Both are restored at the end. The limit is the
    whole process's, so only a test that runs alone in its process (as every
    test executable runs its tests one after another) may hold one. */
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit (rlim_t bytes);
    ~ScopedFileSizeLimit();

    bool isInEffect() const noexcept { return inEffect; }

private:
    rlimit previous {};
    void (*previousHandler) (int);
    bool inEffect = false;

    ScopedFileSizeLimit (const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator= (const ScopedFileSizeLimit&) = delete;
};
