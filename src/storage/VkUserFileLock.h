#pragma once

#include <juce_core/juce_core.h>

/** Keeps the other processes of this user out of one per-user file from the
    reading of the file to the replacement of it: every instance of the
    plug-in, in this process or another, changes the file by reading it,
    changing one value and writing it back, and two such changes that
    overlap would lose one of them.

    The lock is an exclusive flock on "<file name>.lock" beside the path the
    plug-in names (not beside the file a link there leads to): every
    instance names the same path, and the link is followed only once the
    lock is held. The lock file is made when missing (mode 0600) and never
    removed, as removing it would let two processes lock two different
    files. One that cannot be opened for writing is opened for reading. Where
    there can be no lock file (a lock path that is no regular file, one that
    cannot be made or opened at all) the folder itself is locked, which every
    instance of the user can open.

    Waiting is bounded: a process that keeps the lock (stopped, or hung in
    the middle of a store) must not hold the host's GUI thread for long, so
    after the time limit the caller goes on without the lock, and so it
    does at once on a file system without locks. A store of another
    process at that moment may then be lost; nothing else is.

    Message thread only (it waits): never on the audio thread. */
class VkUserFileLock
{
public:
    static constexpr int defaultWaitLimitMs = 2000;

    /** Takes the lock for the file, waiting at most waitLimitMs for it. */
    explicit VkUserFileLock (const juce::File& file, int waitLimitMs = defaultWaitLimitMs);

    /** Releases the lock. */
    ~VkUserFileLock();

    /** Whether the lock was had; false means the caller went on without it. */
    bool isHeld() const noexcept { return held; }

    /** The lock file that belongs to a per-user file. */
    static juce::File lockFileFor (const juce::File& file);

private:
    int descriptor = -1;
    bool held = false;

    JUCE_DECLARE_NON_COPYABLE (VkUserFileLock)
};
