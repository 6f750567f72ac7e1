#pragma once

#include <juce_core/juce_core.h>

#include <sys/types.h>

/** File permissions only hold for an ordinary user: root reads and writes
    whatever the bits say. Tests about permissions hold an OrdinaryUser
    while they act, so they test the same thing when the run is root's.

    Run as root, it gives the HOME folder's whole tree to an ordinary user
    (nobody, 65534) and makes this thread's file accesses that user's
    (setfsuid / setfsgid: per thread, and the capabilities that override
    file permissions go with the change). Run as an ordinary user, it does
    nothing: the bits already hold. The destructor gives the thread back
    its own file user; what was made meanwhile stays the ordinary user's.

    Only the calling thread changes: work the test hands to other threads
    runs as before. A process started from here execs as itself again: a
    child that must act as the ordinary user takes its own OrdinaryUser.
    A test checks isInEffect() and fails (never skips) when the change was
    refused. */
class OrdinaryUser
{
public:
    /** Whether HOME's tree is given to the ordinary user first. */
    enum class Home { given, asItIs };

    explicit OrdinaryUser (Home home = Home::given);
    ~OrdinaryUser();

    /** Whether file permissions hold on this thread now. */
    bool isInEffect() const noexcept { return inEffect; }

    /** Gives a file or folder tree to the user the accesses are made as
        (nothing when the tests are not root's). */
    static void giveTree (const juce::File& root);

    static constexpr uid_t uidWhenRoot = 65534;
    static constexpr gid_t gidWhenRoot = 65534;

private:
    bool changed = false;
    bool inEffect = false;

    JUCE_DECLARE_NON_COPYABLE (OrdinaryUser)
};
