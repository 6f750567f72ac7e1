/*
 * Tests VkDocumentOpener on Linux: openFolder passes only an existing folder, as one argument
 * after the program name, and openAddress passes only the menu's own non-empty link addresses. A
 * folder name must reach the program without shell expansion. The started program must get only
 * descriptors 0 to 2, lead a session of its own, and leave no zombie under the test process. The
 * first two tests give the opener a lambda that records each argument list in place of starting a
 * process; the others run real scripts written into a TempFolder and read /proc to inspect what
 * was started. StoppedOpenedProgram is shared by the last two tests: its script writes its pid
 * through a .part file that is then renamed, and stops itself so /proc can be read while nothing
 * else has run.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "editor/VkBrindle_PluginMenuPresetHandler.h"
#include "editor/VkDocumentOpener.h"

#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

TEST (DocumentOpener, OnlyAnExistingFolderIsOpenedAsOneArgument)
{
    TempFolder files;
    const auto folder = files / "Presets";
    folder.createDirectory();
    // An existing, executable regular file; it is among the refused paths below, so existing alone
    // is not enough to be opened.
    const auto program = files.write ("program.sh", "#!/bin/sh\n");
    program.setExecutePermission (true);

    std::vector<juce::StringArray> started;
    // The launcher records each argument list and reports success, so the test sees what would be
    // started without running anything.
    VkDocumentOpener opener ("xdg-open", [&] (const juce::StringArray& a) { started.push_back (a); return true; });

    EXPECT_TRUE (opener.openFolder (folder.getFullPathName()));
    ASSERT_EQ (started.size(), 1u);
    // Exactly two arguments: the program name, then the full path unsplit.
    EXPECT_EQ (started[0], (juce::StringArray { "xdg-open", folder.getFullPathName() }));

    // Refused: a file, a missing path, the empty string, a bare relative name and a web address.
    for (const auto& refused : { program.getFullPathName(), (files / "missing").getFullPathName(), juce::String(),
                                 juce::String ("Presets"), juce::String ("https://example.org") })
    {
        EXPECT_FALSE (opener.openFolder (refused)) << refused;
    }

    // None of the refused calls reached the launcher, so the count is still the single accepted
    // folder.
    EXPECT_EQ (started.size(), 1u);
}

TEST (DocumentOpener, OnlyTheMenusOwnLinkAddressesAreOpenedAndEmptyOnesNotAtAll)
{
    using Handler = VkBrindle_PluginMenuPresetHandler;
    std::vector<juce::StringArray> started;
    VkDocumentOpener opener ("xdg-open", [&] (const juce::StringArray& a) { started.push_back (a); return true; });

    for (int id : { Handler::websiteItemId, Handler::manualItemId, Handler::bugReportItemId })
    {
        const auto address = Handler::linkAddress (id);
        // An empty menu address must be refused and a non-empty one accepted, so the expectation
        // follows isNotEmpty.
        EXPECT_EQ (opener.openAddress (address), address.isNotEmpty()) << id;
    }

    // Well-formed but not one of the menu's own addresses, so refused, as is a local path.
    EXPECT_FALSE (opener.openAddress ("https://example.org"));
    EXPECT_FALSE (opener.openAddress ("/tmp"));
    // One start per non-empty menu address; the bools add as 0 or 1, e.g. two non-empty and one
    // empty address give 2.
    EXPECT_EQ (started.size(), (size_t) (juce::String (Handler::websiteAddress).isNotEmpty()
                                         + juce::String (Handler::manualAddress).isNotEmpty()
                                         + juce::String (Handler::bugReportAddress).isNotEmpty()));
}

TEST (DocumentOpener, AFolderNameIsNeverReadByAShell)
{
    TempFolder files;
    // The name holds a command substitution; any shell reading it would create a file named x in
    // its working directory.
    const auto folder = files / "a$(touch x)";
    ASSERT_TRUE (folder.createDirectory().wasOk());
    const auto record = files / "arguments.txt";
    // Each argument goes on its own line into a .part file that is then renamed, so the polling
    // below sees the record only once it is complete.
    const auto script = files.write ("record.sh", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                                                      + record.getFullPathName() + ".part'\nmv '"
                                                      + record.getFullPathName() + ".part' '"
                                                      + record.getFullPathName() + "'\n");
    ASSERT_TRUE (script.setExecutePermission (true));

    const auto previousFolder = juce::File::getCurrentWorkingDirectory();
    // With the temp folder as working directory, a substitution run by a shell would create
    // files/x, checked at the end.
    files.folder.setAsCurrentWorkingDirectory();

    {
        // Built without a launcher, so the script is really started.
        VkDocumentOpener opener (script.getFullPathName());
        EXPECT_TRUE (opener.openFolder (folder.getFullPathName()));

        // Waits at most about five seconds; the braces end the opener before the record is
        // checked.
        for (int waited = 0; ! record.existsAsFile() && waited < 5000; waited += 10)
            juce::Thread::sleep (10);
    }

    previousFolder.setAsCurrentWorkingDirectory();
    // One line holding the whole name: the program got a single argument with $(...) left as
    // written.
    EXPECT_EQ (record.loadFileAsString(), folder.getFullPathName() + "\n");
    EXPECT_FALSE ((files / "x").exists());
    EXPECT_FALSE (folder.getChildFile ("x").exists());
}

namespace
{
/** What /proc tells about a process: its state letter, its parent and its
    session, or state 0 once it is gone. */
struct OpenedProcessInfo
{
    char state = 0;
    int parent = 0;
    int session = 0;

    // The command name in parentheses may itself contain spaces or ')', so fields are taken after
    // the last ')': state, parent, process group, session. A gone process gives an empty file,
    // fewer than four fields and state 0.
    static OpenedProcessInfo of (int pid)
    {
        OpenedProcessInfo info;
        const auto stat = juce::File ("/proc/" + juce::String (pid) + "/stat").loadFileAsString();
        const auto fields = juce::StringArray::fromTokens (stat.fromLastOccurrenceOf (")", false, false).trim(), " ", "");

        // state, parent, process group, session
        if (fields.size() >= 4)
        {
            info.state = (char) fields[0][0];
            info.parent = fields[1].getIntValue();
            info.session = fields[3].getIntValue();
        }

        return info;
    }
};

/** The descriptors a process would hand on to any program it starts: those
    without close-on-exec. A program's own (a shell's hold on its script)
    carry the flag; whatever it was given arrives without it. */
juce::StringArray descriptorsHandedOnBy (int pid)
{
    const juce::String process ("/proc/" + juce::String (pid));
    juce::StringArray names;

    if (auto* folder = ::opendir ((process + "/fd").toRawUTF8()))
    {
        while (auto* entry = ::readdir (folder))
        {
            const juce::String name (entry->d_name);
            const auto info = juce::File (process + "/fdinfo/" + name).loadFileAsString();
            const auto flags = info.fromFirstOccurrenceOf ("flags:", false, false).upToFirstOccurrenceOf ("\n", false, false);

            // fdinfo gives flags in octal, hence base 8; "." and ".." are skipped, and a
            // descriptor with O_CLOEXEC set would be closed at exec, so it is left out.
            if (! name.startsWithChar ('.') && (std::strtol (flags.trim().toRawUTF8(), nullptr, 8) & O_CLOEXEC) == 0)
                names.add (name);
        }

        ::closedir (folder);
    }

    // Sorted as text, which orders single-digit names such as "0 1 2"; "10" would come before "2".
    names.sort (false);
    return names;
}

/** Zombies whose parent is this test process. */
juce::StringArray zombieChildren()
{
    juce::StringArray zombies;

    for (const auto& entry : juce::RangedDirectoryIterator (juce::File ("/proc"), false, "*", juce::File::findDirectories))
    {
        const auto pid = entry.getFile().getFileName().getIntValue();
        const auto info = OpenedProcessInfo::of (pid);

        // Non-numeric /proc entries such as "self" parse to 0 and are skipped by pid > 0.
        if (pid > 0 && info.state == 'Z' && info.parent == (int) ::getpid())
            zombies.add (juce::String (pid));
    }

    return zombies;
}

/** A folder opened with a script that stops itself as soon as it runs,
    before it starts anything: looked at while stopped, it shows what the
    opener gave it and not what a program's own start-up holds for a moment.
    Ended by its id when the test ends. */
class StoppedOpenedProgram
{
public:
    explicit StoppedOpenedProgram (const TempFolder& files)
    {
        const auto folder = files / "Presets";
        const auto record = files / "pid.txt";
        const auto part = record.getFullPathName() + ".part";
        // The script records its own pid ($$) through the .part rename and then stops itself with
        // SIGSTOP.
        const auto script = files.write ("record.sh", "#!/bin/sh\necho $$ > '" + part + "'\nmv '" + part + "' '"
                                                          + record.getFullPathName() + "'\nkill -STOP $$\n");

        if (! folder.createDirectory().wasOk() || ! script.setExecutePermission (true))
            return;

        // A descriptor of the host without close-on-exec, as libraries leave them.
        const int hostDescriptor = ::open (script.getFullPathName().toRawUTF8(), O_RDONLY);
        // A result of 3 or more is a descriptor beyond the standard three, open in this process
        // without close-on-exec while openFolder runs; the descriptor test shows it was not handed
        // on.
        opened = hostDescriptor >= 3 && VkDocumentOpener (script.getFullPathName()).openFolder (folder.getFullPathName());
        ::close (hostDescriptor);

        for (int waited = 0; opened && ! record.existsAsFile() && waited < 5000; waited += 10)
            juce::Thread::sleep (10);

        // If the record never appears the pid is 0, so isStopped and runsToItsEnd report false and
        // the destructor kills nothing.
        pid = record.loadFileAsString().getIntValue();

        // The script may not yet have reached kill -STOP, so this polls until /proc shows state
        // 'T'.
        for (int waited = 0; pid > 0 && OpenedProcessInfo::of (pid).state != 'T' && waited < 5000; waited += 5)
            juce::Thread::sleep (5);
    }

    ~StoppedOpenedProgram()
    {
        // SIGKILL ends the process even while it is stopped, without continuing it first.
        if (pid > 0)
            ::kill (pid, SIGKILL);
    }

    StoppedOpenedProgram (const StoppedOpenedProgram&) = delete;
    StoppedOpenedProgram& operator= (const StoppedOpenedProgram&) = delete;

    bool isStopped() const { return pid > 0 && OpenedProcessInfo::of (pid).state == 'T'; }

    /** Lets it run to its end; true once it is gone. */
    bool runsToItsEnd()
    {
        if (pid <= 0)
            return false;

        ::kill (pid, SIGCONT);

        // After SIGCONT the script exits; a gone process (state 0) or a zombie both count as
        // ended, and only the test checks whose zombie it would be.
        for (int waited = 0; waited < 5000; waited += 10)
        {
            const auto state = OpenedProcessInfo::of (pid).state;

            if (state == 0 || state == 'Z')
            {
                pid = 0;
                return true;
            }

            juce::Thread::sleep (10);
        }

        return false;
    }

    // True when the host descriptor opened above 2 and openFolder reported success.
    bool opened = false;
    int pid = 0;
};
} // namespace

TEST (DocumentOpener, TheOpenedProgramGetsNoDescriptorButTheStandardThreeAndLeavesNoZombie)
{
    TempFolder files;
    StoppedOpenedProgram program (files);
    ASSERT_TRUE (program.opened);
    ASSERT_TRUE (program.isStopped()) << "pid " << program.pid;

    // Only the standard three: the host descriptor opened in the constructor did not reach the
    // program.
    EXPECT_EQ (descriptorsHandedOnBy (program.pid).joinIntoString (" "), "0 1 2");
    // Its parent is not this test process, so its end leaves no zombie here to reap, as checked
    // below.
    EXPECT_NE (OpenedProcessInfo::of (program.pid).parent, (int) ::getpid());

    EXPECT_TRUE (program.runsToItsEnd());
    EXPECT_TRUE (zombieChildren().isEmpty()) << zombieChildren().joinIntoString (" ");
}

TEST (DocumentOpener, TheOpenedProgramLeadsASessionOfItsOwn)
{
    TempFolder files;
    StoppedOpenedProgram program (files);
    ASSERT_TRUE (program.isStopped()) << "pid " << program.pid;

    // Out of the host's session, the host's terminal and its signals to its
    // process group do not reach it.
    const auto session = OpenedProcessInfo::of (program.pid).session;
    // A session whose id equals the pid is led by that process.
    EXPECT_EQ (session, program.pid);
    EXPECT_NE (session, (int) ::getsid (0));
}
