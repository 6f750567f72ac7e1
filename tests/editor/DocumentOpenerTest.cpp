#include <gtest/gtest.h>

#include "TempFolder.h"
#include "editor/VkBrindle_PluginMenuPresetHandler.h"
#include "editor/VkDocumentOpener.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

TEST (DocumentOpener, OnlyAnExistingFolderIsOpenedAsOneArgument)
{
    TempFolder files;
    const auto folder = files / "Presets";
    folder.createDirectory();
    const auto program = files.write ("program.sh", "#!/bin/sh\n");
    program.setExecutePermission (true);

    std::vector<juce::StringArray> started;
    VkDocumentOpener opener ("xdg-open", [&] (const juce::StringArray& a) { started.push_back (a); return true; });

    EXPECT_TRUE (opener.openFolder (folder.getFullPathName()));
    ASSERT_EQ (started.size(), 1u);
    EXPECT_EQ (started[0], (juce::StringArray { "xdg-open", folder.getFullPathName() }));

    for (const auto& refused : { program.getFullPathName(), (files / "missing").getFullPathName(), juce::String(),
                                 juce::String ("Presets"), juce::String ("https://example.org") })
    {
        EXPECT_FALSE (opener.openFolder (refused)) << refused;
    }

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
        EXPECT_EQ (opener.openAddress (address), address.isNotEmpty()) << id;
    }

    EXPECT_FALSE (opener.openAddress ("https://example.org"));
    EXPECT_FALSE (opener.openAddress ("/tmp"));
    EXPECT_EQ (started.size(), (size_t) (juce::String (Handler::websiteAddress).isNotEmpty()
                                         + juce::String (Handler::manualAddress).isNotEmpty()
                                         + juce::String (Handler::bugReportAddress).isNotEmpty()));
}

TEST (DocumentOpener, AFolderNameIsNeverReadByAShell)
{
    TempFolder files;
    const auto folder = files / "a$(touch x)";
    ASSERT_TRUE (folder.createDirectory().wasOk());
    const auto record = files / "arguments.txt";
    const auto script = files.write ("record.sh", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                                                      + record.getFullPathName() + ".part'\nmv '"
                                                      + record.getFullPathName() + ".part' '"
                                                      + record.getFullPathName() + "'\n");
    ASSERT_TRUE (script.setExecutePermission (true));

    const auto previousFolder = juce::File::getCurrentWorkingDirectory();
    files.folder.setAsCurrentWorkingDirectory();

    {
        VkDocumentOpener opener (script.getFullPathName());
        EXPECT_TRUE (opener.openFolder (folder.getFullPathName()));

        for (int waited = 0; ! record.existsAsFile() && waited < 5000; waited += 10)
            juce::Thread::sleep (10);
    }

    previousFolder.setAsCurrentWorkingDirectory();
    EXPECT_EQ (record.loadFileAsString(), folder.getFullPathName() + "\n");
    EXPECT_FALSE ((files / "x").exists());
    EXPECT_FALSE (folder.getChildFile ("x").exists());
}

namespace
{
/** What /proc tells about a process: its state letter and its parent, or
    state 0 once it is gone. */
struct OpenedProcessInfo
{
    char state = 0;
    int parent = 0;

    static OpenedProcessInfo of (int pid)
    {
        OpenedProcessInfo info;
        const auto stat = juce::File ("/proc/" + juce::String (pid) + "/stat").loadFileAsString();
        const auto afterName = stat.fromLastOccurrenceOf (")", false, false).trim();

        if (afterName.isNotEmpty())
        {
            info.state = (char) afterName[0];
            info.parent = afterName.substring (1).trim().getIntValue();
        }

        return info;
    }
};

juce::StringArray openDescriptorsOf (int pid)
{
    juce::StringArray names;

    if (auto* folder = ::opendir (("/proc/" + juce::String (pid) + "/fd").toRawUTF8()))
    {
        while (auto* entry = ::readdir (folder))
            if (entry->d_name[0] != '.')
                names.add (entry->d_name);

        ::closedir (folder);
    }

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

        if (pid > 0 && info.state == 'Z' && info.parent == (int) ::getpid())
            zombies.add (juce::String (pid));
    }

    return zombies;
}
} // namespace

TEST (DocumentOpener, TheOpenedProgramGetsNoDescriptorButTheStandardThreeAndLeavesNoZombie)
{
    TempFolder files;
    const auto folder = files / "Presets";
    ASSERT_TRUE (folder.createDirectory().wasOk());
    const auto record = files / "pid.txt";

    // The script hands its process over to sleep, which holds exactly the
    // descriptors the opener passed on (the shell's own are close-on-exec).
    const auto script = files.write ("record.sh", "#!/bin/sh\necho $$ > '" + record.getFullPathName() + ".part'\nmv '"
                                                      + record.getFullPathName() + ".part' '" + record.getFullPathName()
                                                      + "'\nexec sleep 30\n");
    ASSERT_TRUE (script.setExecutePermission (true));

    // A descriptor of the host without close-on-exec, as libraries leave them.
    const int hostDescriptor = ::open (script.getFullPathName().toRawUTF8(), O_RDONLY);
    ASSERT_GE (hostDescriptor, 3);

    VkDocumentOpener opener (script.getFullPathName());
    ASSERT_TRUE (opener.openFolder (folder.getFullPathName()));
    ::close (hostDescriptor);

    for (int waited = 0; ! record.existsAsFile() && waited < 5000; waited += 10)
        juce::Thread::sleep (10);

    const int pid = record.loadFileAsString().getIntValue();
    ASSERT_GT (pid, 0);

    // Ended by its id once looked at, or when the test stops early.
    struct EndsOpenedProgram
    {
        ~EndsOpenedProgram() { end(); }

        void end()
        {
            if (pid > 0)
                ::kill (pid, SIGTERM);

            pid = 0;
        }

        int pid;
    } openedProgram { pid };

    const auto comm = juce::File ("/proc/" + juce::String (pid) + "/comm");
    for (int waited = 0; comm.loadFileAsString().trim() != "sleep" && waited < 5000; waited += 5)
        juce::Thread::sleep (5);

    ASSERT_EQ (comm.loadFileAsString().trim(), "sleep");
    EXPECT_EQ (openDescriptorsOf (pid).joinIntoString (" "), "0 1 2");
    EXPECT_NE (OpenedProcessInfo::of (pid).parent, (int) ::getpid());
    openedProgram.end();

    for (int waited = 0; waited < 5000; waited += 10)
    {
        const auto state = OpenedProcessInfo::of (pid).state;

        if (state == 0 || state == 'Z')
            break;

        juce::Thread::sleep (10);
    }

    EXPECT_TRUE (zombieChildren().isEmpty()) << zombieChildren().joinIntoString (" ");
}
