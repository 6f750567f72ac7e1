// The plug-in menu's items and the preset arrows acting through the real
// editor window, without a display: what the window, its header and the
// settings file show afterwards.

#include <gtest/gtest.h>

#include "EditorWindowRig.h"
#include "TempFolder.h"
#include "support/gui/MessagePump.h"

namespace
{
using Handler = VkBrindle_PluginMenuPresetHandler;
} // namespace

TEST (EditorMenus, ASkinRecoloursTheWholeWindowAndIsWrittenEachTimeItIsChosen)
{
    EditorWindowRig rig;
    auto& editor = rig.open();

    for (int round = 0; round < 2; ++round)
    {
        // Each round first puts the stored skin back to 3, so the check below passes only if
        // choosing the skin writes the file again, even in the second round, when the processor
        // already holds skin 1.
        auto settings = VkUserFiles::readDocument (VkUserFiles::getSettingsFile());
        ASSERT_NE (settings, nullptr);
        settings->setAttribute ("skincolor", "3");
        ASSERT_TRUE (VkUserFiles::writeDocument (*settings, VkUserFiles::getSettingsFile()));

        // firstSkinItemId + 1 picks skin index 1, which the processor, the header's theme id 3001
        // and the file all show afterwards.
        editor.handleMenuResult (Handler::firstSkinItemId + 1);   // "Dark"
        EXPECT_EQ (editor.guiMain->colourThemeId, 3001) << round;
        EXPECT_EQ (rig.processor->skinColour, 1) << round;
        EXPECT_EQ (EditorWindowRig::setting ("skincolor"), "1") << round;
    }
}

TEST (EditorMenus, ResetWindowSizeKeepsThePositionAndIsStoredByTheSizeTimer)
{
    EditorWindowRig rig;
    auto& editor = rig.open();
    // A small window away from the origin: the reset must restore the size 1126 by 684 and keep
    // the position 30, 40.
    editor.setBounds (30, 40, 626, 380);

    editor.handleMenuResult (Handler::resetWindowSizeItemId);
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (30, 40, 1126, 684));
    EXPECT_EQ (editor.guiMain->getBounds(), juce::Rectangle<int> (0, 0, 1126, 684));

    // Calling the timer's callback directly stands in for waiting for it; until it runs, the reset
    // size is not yet in the settings file.
    editor.timerCallback (VkbrindleAudioProcessorEditor::windowSizeTimerId);
    EXPECT_EQ (EditorWindowRig::setting ("window_width"), "1126");
    EXPECT_EQ (EditorWindowRig::setting ("window_height"), "684");
}

TEST (EditorMenus, TheArrowsLoadPresetsWhoseNamesTheHeaderShowsUntilTheSoundIsInitialised)
{
    EditorWindowRig rig;
    TempFolder presets;
    const auto a = presets.write ("a.vkpreset", "<VKBRINDLE presetName=\"Alpha\"/>");
    const auto b = presets.write ("b.vkpreset", "<VKBRINDLE presetName=\"Beta\"/>");
    auto& p = *rig.processor;
    p.presetLocation = presets.folder.getFullPathName();
    p.setCurPresetPath (b.getFullPathName());
    auto& editor = rig.open();
    auto& header = *editor.guiMain;

    // Starting on b, the right arrow wraps round to a and the left arrow back to b.
    editor.buttonClicked (&header.presetRightButton);
    EXPECT_EQ (p.getCurPresetPath(), a.getFullPathName());
    EXPECT_EQ (header.presetNameLabel.getText(), "Alpha");

    editor.buttonClicked (&header.presetLeftButton);
    EXPECT_EQ (p.getCurPresetPath(), b.getFullPathName());
    EXPECT_EQ (header.presetNameLabel.getText(), "Beta");

    editor.handleMenuResult (Handler::initialiseItemId);
    EXPECT_EQ (header.presetNameLabel.getText(), "init*");

    // Once the sound is initialised, neither arrow loads anything: the header keeps "init*" and
    // the current path stays empty.
    editor.buttonClicked (&header.presetRightButton);
    editor.buttonClicked (&header.presetLeftButton);
    EXPECT_EQ (header.presetNameLabel.getText(), "init*");
    EXPECT_EQ (p.getCurPresetPath(), "");
}
