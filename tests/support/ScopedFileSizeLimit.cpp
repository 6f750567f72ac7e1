/*
 * Lowers the process's soft file-size limit and ignores SIGXFSZ while the object lives, keeping
 * the hard limit. The destructor restores the saved limit and signal handler.
 */
#include "support/ScopedFileSizeLimit.h"

#include <csignal>

ScopedFileSizeLimit::ScopedFileSizeLimit (rlim_t bytes)
    : previousHandler (SIG_ERR)
{
    if (::getrlimit (RLIMIT_FSIZE, &previous) != 0)
        return;

    previousHandler = std::signal (SIGXFSZ, SIG_IGN);
    rlimit lowered = previous;
    lowered.rlim_cur = bytes;
    inEffect = previousHandler != SIG_ERR && ::setrlimit (RLIMIT_FSIZE, &lowered) == 0;
}

ScopedFileSizeLimit::~ScopedFileSizeLimit()
{
    ::setrlimit (RLIMIT_FSIZE, &previous);

    if (previousHandler != SIG_ERR)
        std::signal (SIGXFSZ, previousHandler);
}
