// Instances of the plug-in in separate processes (a host that runs each
// plug-in in a process of its own, or two hosts on one account) share the
// per-user files: a store in one process never undoes the store of another,
// however close together the two come. The other processes are this test
// executable started again in a part of its own (support/ChildRole.h).

#include <gtest/gtest.h>

#include "parameters/ParamDefinitionTable.h"
#include "parameters/VkMidiLearnHandler.h"
#include "processor/VkPluginStateHandler.h"
#include "storage/VkUserFileLock.h"
#include "storage/VkUserFiles.h"
#include "support/ChildRole.h"
#include "support/OrdinaryUser.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

namespace shared_user_files_across_processes
{
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Each round every process stores at one instant, then learns at another.
constexpr int numProcesses = 4;
constexpr int roundMs = 40;

/** What one process changes: a settings attribute and a parameter's
    controller that no other process touches. */
struct Part
{
    const char* attribute;
    std::function<void (VkPluginStateHandler&, int)> store;
    const char* parameter;
};

juce::String presetFolderNumber (int value) { return "/presets/" + juce::String (value); }

const Part parts[] = {
    { "skincolor", [] (VkPluginStateHandler& h, int v) { h.storeSkinColour (v); }, "brindle_lfo1_depth" },
    { "midisettings_transpassignednote", [] (VkPluginStateHandler& h, int v) { h.storeTransposerNote (v); }, "brindle_lfo2_depth" },
    { "basemidinote", [] (VkPluginStateHandler& h, int v) { h.storeBaseMidiNote (v); }, "brindle_swing_amount" },
    { "midisettings_retriggernote1", [] (VkPluginStateHandler& h, int v) { h.storeRetriggerNote (0, v); }, "brindle_lfo1_rate" },
    { "midisettings_retriggernote2", [] (VkPluginStateHandler& h, int v) { h.storeRetriggerNote (1, v); }, "brindle_lfo2_rate" },
    { "presetLocation", [] (VkPluginStateHandler& h, int v) { h.savePresetLocation (presetFolderNumber (v)); }, "brindle_row1_tp" },
};

static_assert (std::size (parts) >= numProcesses);

/** The text of process `index`'s attribute after its store of round `round`. */
juce::String storedText (int index, int round)
{
    const auto value = round + 1;   // never the file's first value
    return juce::String (parts[index].attribute) == "presetLocation" ? presetFolderNumber (value) : juce::String (value);
}

/** The controller process `index` binds its parameter to in round `round`: a
    new one every round, from a range of its own. */
int learnedController (int index, int round) { return 20 * index + round % 20; }

juce::String attributeInFile (const juce::File& file, const char* name)
{
    auto root = VkUserFiles::readDocument (file);
    return root != nullptr && root->hasAttribute (name) ? root->getStringAttribute (name) : juce::String ("(none)");
}

void setAttributeInFile (const juce::File& file, const char* name, const char* value)
{
    auto root = VkUserFiles::readDocument (file);
    ASSERT_NE (root, nullptr);
    root->setAttribute (name, value);
    ASSERT_TRUE (VkUserFiles::writeDocument (*root, file));
}

bool readExactly (int fd, void* data, size_t size)
{
    auto* bytes = static_cast<char*> (data);

    while (size > 0)
    {
        const auto n = ::read (fd, bytes, size);

        if (n < 0 && errno == EINTR)
            continue;

        if (n <= 0)
            return false;

        bytes += n;
        size -= (size_t) n;
    }

    return true;
}

bool writeAll (int fd, const std::string& text)
{
    return ::write (fd, text.data(), text.size()) == (ssize_t) text.size();
}

/** Reads what the children write until `enough` holds or every child has
    closed its end; false when the time limit passed first. */
bool readFromChildren (int fd, std::string& received, int limitMs, const std::function<bool()>& enough)
{
    const auto giveUpAt = Clock::now() + milliseconds (limitMs);

    while (! enough())
    {
        const auto left = std::chrono::duration_cast<milliseconds> (giveUpAt - Clock::now()).count();

        if (left <= 0)
            return false;

        pollfd p { fd, POLLIN, 0 };

        if (::poll (&p, 1, (int) left) <= 0)
            continue;

        char buffer[512];
        const auto n = ::read (fd, buffer, sizeof (buffer));

        if (n == 0)
            return true;

        if (n > 0)
            received.append (buffer, (size_t) n);
    }

    return true;
}

/** One plug-in instance's per-user state, loaded as the processor loads it:
    the settings file and the MIDI-learn table with every learnable ID. */
struct Instance
{
    Instance()
    {
        settings.loadSettings();
        ParamDefinitionTable table;
        table.fillDefinitions();
        learn.learnableIds = table.ids;
        learn.loadMidiTable();
    }

    VkPluginStateHandler settings;
    VkMidiLearnHandler learn;
};

/** How a child's file accesses are made: as the process was started, or as
    an ordinary user's (support/OrdinaryUser.h), for files whose permissions
    must hold when the run is root's. */
const std::string asStarted = "as-started";
const std::string asOrdinaryUser = "as-ordinary-user";

//==============================================================================
// The child's part: one instance's stores and learns, round after round at
// the parent's instants. Before each store it looks whether its store of the
// round before is still in the file: a later write by another process, made
// from a reading older than that store, would have taken it out.
int storeAndLearn (const std::vector<std::string>& arguments)
{
    const int index = std::stoi (arguments.at (0));
    const int numRounds = std::stoi (arguments.at (1));
    const auto& part = parts[index];

    // Taken before anything is read: this process's accesses are then the
    // ordinary user's from its first to its last.
    std::optional<OrdinaryUser> user;

    if (arguments.at (2) == asOrdinaryUser && ! user.emplace().isInEffect())
        return 6;

    Instance instance;
    auto& settings = instance.settings;
    auto& learn = instance.learn;

    std::int64_t startNs = 0;

    if (! writeAll (1, "R") || ! readExactly (0, &startNs, sizeof (startNs)))
        return 3;

    const Clock::time_point start { std::chrono::nanoseconds (startNs) };
    int lostStores = 0;
    int lostLearns = 0;
    Clock::duration longest {};

    const auto timed = [&longest] (const std::function<void()>& operation)
    {
        const auto before = Clock::now();
        operation();
        longest = std::max (longest, Clock::now() - before);
    };

    for (int round = 0; round < numRounds; ++round)
    {
        std::this_thread::sleep_until (start + milliseconds (round * roundMs));

        if (round > 0 && attributeInFile (VkUserFiles::getSettingsFile(), part.attribute) != storedText (index, round - 1))
            ++lostStores;

        timed ([&] { part.store (settings, round + 1); });

        std::this_thread::sleep_until (start + milliseconds (round * roundMs + roundMs / 2));

        if (round > 0
            && attributeInFile (VkUserFiles::getMidiTableFile(), part.parameter) != juce::String (learnedController (index, round - 1)))
            ++lostLearns;

        timed ([&]
        {
            learn.startLearn (part.parameter);
            learn.offerLearnController (learnedController (index, round));
            learn.completePendingLearn();
        });
    }

    const auto longestUs = std::chrono::duration_cast<std::chrono::microseconds> (longest).count();
    return writeAll (1, std::to_string (lostStores) + " " + std::to_string (lostLearns) + " " + std::to_string (longestUs) + "\n")
               ? 0 : 5;
}

const child_role::Registration storeAndLearnRole ("store-and-learn", &storeAndLearn);

/** Another process's store in progress: it takes the lock of a per-user file
    as every store does, reads the file (a missing one is made anew, as
    every store makes it) and says "R". Then, told "W" on its standard input,
    it writes the file with its own change; at the end of its input (or after
    15 s) it exits without writing. Either way, exiting releases the lock. */
int holdLock (const std::vector<std::string>& arguments)
{
    const auto file = arguments.at (0) == "settings" ? VkUserFiles::getSettingsFile() : VkUserFiles::getMidiTableFile();
    const auto lockPath = file.getFullPathName() + ".lock";

    const int lock = ::open (lockPath.toRawUTF8(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);

    if (lock < 0 || ::flock (lock, LOCK_EX) != 0)
        return 3;

    auto document = file.exists() ? VkUserFiles::readDocument (file)
                                  : std::make_unique<juce::XmlElement> (arguments.at (0) == "settings" ? "VKBRINDLE"
                                                                                                        : "VKBRINDLE_MIDITABLE");

    if (document == nullptr || ! writeAll (1, "R"))
        return 4;

    pollfd p { 0, POLLIN, 0 };
    char told = 0;

    if (::poll (&p, 1, 15000) == 1 && ::read (0, &told, 1) == 1 && told == 'W')
    {
        document->setAttribute (juce::String (arguments.at (1)), juce::String (arguments.at (2)));

        if (! VkUserFiles::writeDocument (*document, file))
            return 5;
    }

    return 0;
}

const child_role::Registration holdLockRole ("hold-lock", &holdLock);

/** What stores and learns a later write took out of the files. */
struct Losses
{
    int stores = 0;
    int learns = 0;
};

//==============================================================================
/** Both per-user files as a first start leaves them, and children started on
    them that are ended should a test leave them running. */
class SharedUserFilesAcrossProcesses : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VkUserFiles::getMakerFolder().deleteRecursively();

        VkPluginStateHandler settings;
        settings.loadSettings();
        VkMidiLearnHandler learn;
        learn.loadMidiTable();
    }

    void TearDown() override
    {
        for (const auto child : children)
        {
            ::kill (child, SIGKILL);
            child_role::waitFor (child);
        }

        VkUserFiles::getMakerFolder().deleteRecursively();
    }

    /** Starts a child on two new pipes: `toChild` feeds its standard input,
        `fromChild` reads its standard output. */
    void start (const std::string& role, const std::vector<std::string>& arguments, int& toChild, int& fromChild)
    {
        int in[2], out[2];
        ASSERT_EQ (::pipe2 (in, O_CLOEXEC), 0);
        ASSERT_EQ (::pipe2 (out, O_CLOEXEC), 0);
        const auto child = child_role::start (role, arguments, in[0], out[1]);
        ::close (in[0]);
        ::close (out[1]);
        ASSERT_GT (child, 0);
        children.push_back (child);
        toChild = in[1];
        fromChild = out[0];
    }

    /** The exit codes of the children, each waited for. */
    std::vector<int> waitForChildren()
    {
        std::vector<int> codes;

        for (const auto child : children)
            codes.push_back (child_role::waitFor (child));

        children.clear();
        return codes;
    }

    /** numProcesses children, their file accesses made `as` one of the
        above, store and learn at the same instants, numRounds times; counts
        what a later write took out. */
    void storeAndLearnAtTheSameInstants (int numRounds, const std::string& as, Losses& lost);

    std::vector<pid_t> children;
};

void SharedUserFilesAcrossProcesses::storeAndLearnAtTheSameInstants (int numRounds, const std::string& as, Losses& lost)
{
    // All children write to one pipe: their "R"s first, their results
    // (one line each, written at once) after the start.
    int ready[2], go[2];
    ASSERT_EQ (::pipe2 (ready, O_CLOEXEC), 0);
    ASSERT_EQ (::pipe2 (go, O_CLOEXEC), 0);

    for (int i = 0; i < numProcesses; ++i)
    {
        const auto child = child_role::start ("store-and-learn", { std::to_string (i), std::to_string (numRounds), as },
                                              go[0], ready[1]);
        ASSERT_GT (child, 0);
        children.push_back (child);
    }

    ::close (go[0]);
    ::close (ready[1]);

    std::string received;
    ASSERT_TRUE (readFromChildren (ready[0], received, 60000, [&] { return received.size() >= numProcesses; }));
    ASSERT_EQ (received.substr (0, numProcesses), std::string (numProcesses, 'R'));

    // Everyone is ready: the first round starts a little later, for all at once.
    const std::int64_t startNs = std::chrono::duration_cast<std::chrono::nanoseconds> (
                                     (Clock::now() + milliseconds (20)).time_since_epoch()).count();

    for (int i = 0; i < numProcesses; ++i)
        ASSERT_EQ (::write (go[1], &startNs, sizeof (startNs)), (ssize_t) sizeof (startNs));

    ::close (go[1]);

    ASSERT_TRUE (readFromChildren (ready[0], received, 60000, [] { return false; }));
    ::close (ready[0]);

    for (const auto code : waitForChildren())
        EXPECT_EQ (code, 0);

    int reports = 0;
    long long longestUs = 0;
    std::istringstream lines (received.substr (numProcesses));

    for (int stores, learns; lines >> stores >> learns;)
    {
        long long us = 0;
        lines >> us;
        lost.stores += stores;
        lost.learns += learns;
        longestUs = std::max (longestUs, us);
        ++reports;
    }

    ASSERT_EQ (reports, numProcesses);

    // The last round's stores: still in the files at the end.
    for (int i = 0; i < numProcesses; ++i)
    {
        if (attributeInFile (VkUserFiles::getSettingsFile(), parts[i].attribute) != storedText (i, numRounds - 1))
            ++lost.stores;

        if (attributeInFile (VkUserFiles::getMidiTableFile(), parts[i].parameter) != juce::String (learnedController (i, numRounds - 1)))
            ++lost.learns;
    }

    const int attempts = numProcesses * numRounds;
    std::printf ("[ measured ] %d processes x %d rounds: settings stores lost %d of %d, learns lost %d of %d, "
                 "longest store or learn %.1f ms\n",
                 numProcesses, numRounds, lost.stores, attempts, lost.learns, attempts, (double) longestUs / 1000.0);
}

TEST_F (SharedUserFilesAcrossProcesses, StoresAndLearnsOfSeveralProcessesAtTheSameInstantAreAllKept)
{
    Losses lost;
    storeAndLearnAtTheSameInstants (30, asStarted, lost);

    EXPECT_EQ (lost.stores, 0);
    EXPECT_EQ (lost.learns, 0);
}

// Lock files the user may only read (their mode changed by hand, or by a
// tool that copied the folder) lock all the same: with none of the stores
// locked out, some would be lost.
TEST_F (SharedUserFilesAcrossProcesses, StoresAndLearnsOfSeveralProcessesAreAllKeptWithLockFilesOnlyReadable)
{
    const OrdinaryUser user;
    ASSERT_TRUE (user.isInEffect());

    for (const auto& file : { VkUserFiles::getSettingsFile(), VkUserFiles::getMidiTableFile() })
        ASSERT_EQ (::chmod (VkUserFileLock::lockFileFor (file).getFullPathName().toRawUTF8(), 0400), 0);

    Losses lost;
    storeAndLearnAtTheSameInstants (15, asOrdinaryUser, lost);

    EXPECT_EQ (lost.stores, 0);
    EXPECT_EQ (lost.learns, 0);
}

// A store that finds the file's lock held by another process's store waits
// for it, then reads the file that store left: both values are kept. So does
// a load that writes: the settings load mending a window size, and the first
// load of a missing MIDI-learn table, which must not write an empty table
// over the one the other store made meanwhile.
TEST_F (SharedUserFilesAcrossProcesses, AStoreWhileAnotherProcessHoldsTheLockWaitsAndKeepsBothValues)
{
    struct Case
    {
        const char* file;
        const char* otherAttribute;
        const char* otherValue;
        std::function<void()> store;
        const char* ownAttribute;   // null: the store writes nothing of its own
        const char* ownValue;
        std::function<void()> before {};   // run before the other process starts
    };

    Instance instance;
    auto& settings = instance.settings;
    auto& learn = instance.learn;

    const Case cases[] = {
        { "settings", "basemidinote", "50", [&] { settings.storeSkinColour (3); }, "skincolor", "3" },
        { "settings", "midisettings_retriggernote3", "7", [&] { settings.savePresetLocation ("/mine"); }, "presetLocation", "/mine" },
        { "miditable", "brindle_lfo2_depth", "21", [&]
          {
              learn.startLearn ("brindle_lfo1_depth");
              learn.offerLearnController (20);
              learn.completePendingLearn();
          }, "brindle_lfo1_depth", "20" },
        { "settings", "midisettings_retriggernote2", "9", [] { VkPluginStateHandler loaded; loaded.loadSettings(); },
          "window_width", "1126", [] { setAttributeInFile (VkUserFiles::getSettingsFile(), "window_width", "0"); } },
        { "miditable", "brindle_lfo2_rate", "22", []
          {
              const Instance loaded;
              EXPECT_EQ (loaded.learn.getLearnedController ("brindle_lfo2_rate"), 22);
          }, nullptr, nullptr, [] { ASSERT_TRUE (VkUserFiles::getMidiTableFile().deleteFile()); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.otherAttribute);
        const auto file = juce::String (c.file) == "settings" ? VkUserFiles::getSettingsFile() : VkUserFiles::getMidiTableFile();

        if (c.before)
            c.before();

        int toOther = -1, fromOther = -1;
        start ("hold-lock", { c.file, c.otherAttribute, c.otherValue }, toOther, fromOther);
        ASSERT_GE (toOther, 0);

        std::string received;
        ASSERT_TRUE (readFromChildren (fromOther, received, 60000, [&] { return ! received.empty(); }));
        ASSERT_EQ (received, "R");

        // The other process finishes its store a little later.
        std::thread finish ([toOther]
        {
            std::this_thread::sleep_for (milliseconds (100));
            writeAll (toOther, "W");
            ::close (toOther);
        });

        c.store();
        finish.join();
        ::close (fromOther);

        EXPECT_EQ (waitForChildren(), std::vector<int> { 0 });
        EXPECT_EQ (attributeInFile (file, c.otherAttribute), juce::String (c.otherValue));

        if (c.ownAttribute != nullptr)
        {
            EXPECT_EQ (attributeInFile (file, c.ownAttribute), juce::String (c.ownValue));
        }
    }
}

// A process that keeps the lock (stopped, or hung) holds a store back for
// about two seconds, no longer: then the store goes on without the lock.
TEST_F (SharedUserFilesAcrossProcesses, AStoreGoesOnWithoutALockThatIsNotReleasedWithinTwoSeconds)
{
    VkPluginStateHandler settings;
    settings.loadSettings();

    int toOther = -1, fromOther = -1;
    start ("hold-lock", { "settings" }, toOther, fromOther);
    ASSERT_GE (toOther, 0);

    std::string received;
    ASSERT_TRUE (readFromChildren (fromOther, received, 60000, [&] { return ! received.empty(); }));
    ASSERT_EQ (received, "R");

    const auto before = Clock::now();
    settings.storeSkinColour (4);
    const auto waitedMs = std::chrono::duration_cast<milliseconds> (Clock::now() - before).count();

    // Still held: the other process writes nothing and exits when told.
    EXPECT_EQ (attributeInFile (VkUserFiles::getSettingsFile(), "skincolor"), "4");
    ::close (toOther);
    ::close (fromOther);
    EXPECT_EQ (waitForChildren(), std::vector<int> { 0 });

    EXPECT_GE (waitedMs, 1900);
    EXPECT_LT (waitedMs, 10000);
}
} // namespace shared_user_files_across_processes
