/*
 * Tests choosing a preset folder through a scripted dialog: the pick rewrites only the
 * presetLocation attribute of an existing settings file, rebuilds a missing or damaged one in
 * full, leaves everything as it was on cancel, and decides where the dialog starts. The fixture
 * deletes the settings file around each test and loads a fresh state handler. It then points the
 * preset location at a folder whose parent "Old" exists but which itself does not.
 * chooser.choose() only records a request in ScriptedFileDialogs, so each test answers it
 * afterwards with dialogs.choose or dialogs.cancel and checks the effects of that answer.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "editor/VkPresetFolderChooser.h"
#include "processor/VkPluginStateHandler.h"
#include "storage/VkUserFiles.h"
#include "support/ScriptedFileDialogs.h"

namespace
{
struct PresetFolderChoice : public ::testing::Test
{
    void SetUp() override
    {
        settings.deleteFile();
        // Loaded after the delete, so the handler starts from whatever loading yields when no
        // settings file exists.
        state.loadSettings();
        // Only "Old" is created, never "Old/Presets", so the dialog has to start at the nearest
        // parent that exists, as the first test checks.
        state.presetLocation = (files / "Old/Presets").getFullPathName();
        (files / "Old").createDirectory();
    }

    void TearDown() override { settings.deleteFile(); }

    // Every attribute of the settings document's root, as name/value pairs; a file that can't be
    // read as a document gives an empty set.
    juce::StringPairArray attributes() const
    {
        juce::StringPairArray pairs;
        if (auto root = VkUserFiles::readDocument (settings))
            for (int i = 0; i < root->getNumAttributes(); ++i)
                pairs.set (root->getAttributeName (i), root->getAttributeValue (i));
        return pairs;
    }

    const juce::File settings = VkUserFiles::getSettingsFile();
    TempFolder files;
    VkPluginStateHandler state;
    ScriptedFileDialogs dialogs;
    // Declared after state and dialogs, which it takes by reference, so both are built before it.
    VkPresetFolderChooser chooser { state, dialogs };
    const juce::String chosen = (files / "P").getFullPathName();
};
} // namespace

TEST_F (PresetFolderChoice, OnlyThePresetFolderChangesInAnExistingSettingsFile)
{
    // Storing a colour gives the file other attributes first; the expected result is exactly those
    // attributes with presetLocation replaced.
    state.storeSkinColour (3);
    auto expected = attributes();
    expected.set ("presetLocation", chosen);

    chooser.choose();
    ASSERT_EQ (dialogs.asked.size(), 1u);
    EXPECT_EQ (dialogs.asked[0].kind, ScriptedFileDialogs::Kind::folder);
    EXPECT_EQ (dialogs.asked[0].request.title, "select Preset Folder of VK-Brindle");
    EXPECT_EQ (dialogs.asked[0].request.startFolder, files / "Old");
    dialogs.choose (files / "P");

    EXPECT_EQ (attributes(), expected);
    EXPECT_EQ (state.presetLocation.toString(), chosen);
}

TEST_F (PresetFolderChoice, AMissingOrDamagedSettingsFileIsWrittenAnewWithTheChosenFolder)
{
    state.baseMidiNote = 48;

    // An empty file, a truncated tag and a deleted file must each be written anew: 9 attributes
    // with presetLocation first, basemidinote taken from the state and the window width at 1126.
    for (const auto* damage : { "", "<VKBRINDLE presetLocation=", "missing" })
    {
        settings.replaceWithText (damage);
        if (juce::String (damage) == "missing")
            settings.deleteFile();

        // Reset each round, so the stored location can only come from this round's pick.
        state.presetLocation = "/elsewhere";
        chooser.choose();
        dialogs.choose (files / "P");

        const auto stored = attributes();
        EXPECT_EQ (stored["presetLocation"], chosen) << damage;
        EXPECT_EQ (stored["basemidinote"], "48") << damage;
        EXPECT_EQ (stored["window_width"], "1126") << damage;
        EXPECT_EQ (stored.getAllKeys()[0], "presetLocation");
        EXPECT_EQ (stored.size(), 9);
        EXPECT_EQ (state.presetLocation.toString(), chosen) << damage;
    }
}

TEST_F (PresetFolderChoice, CancelChangesNothing)
{
    const auto before = settings.loadFileAsString();

    chooser.choose();
    dialogs.cancel();

    EXPECT_EQ (settings.loadFileAsString(), before);
    EXPECT_EQ (state.presetLocation.toString(), (files / "Old/Presets").getFullPathName());
}

TEST_F (PresetFolderChoice, WithoutAPresetFolderTheChooserStartsInTheHomeFolder)
{
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);

    struct Case { juce::String location; juce::File start; };
    // Empty text and the relative "Presets" both start at home; an absolute path under a tree that
    // doesn't exist starts at the temp folder, its nearest existing ancestor.
    const Case cases[] = {
        { "", home },
        { "Presets", home },
        { (files / "Gone/Deeper/Presets").getFullPathName(), files.folder },   // nearest folder that exists
    };

    for (const auto& k : cases)
    {
        state.presetLocation = k.location;
        // Cleared so that each case is checked against exactly one request.
        dialogs.asked.clear();

        chooser.choose();
        ASSERT_EQ (dialogs.asked.size(), 1u) << k.location;
        EXPECT_EQ (dialogs.asked[0].request.startFolder, k.start) << k.location;
        dialogs.cancel();
    }
}
