#include <gtest/gtest.h>

#include "TempFolder.h"
#include "editor/VkBrindle_PluginMenuPresetHandler.h"
#include "editor/VkDocumentOpener.h"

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
