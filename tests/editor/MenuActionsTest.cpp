/*
 * Drives VkMenuActions through MenuActionsRig, whose recorded menus, dialogs, messages and started
 * programs stand in for the screen. Each test checks what one entry point does to the processor,
 * the preset handler, the settings file and the window. The preset button scans the processor's
 * preset folder into a menu whose answer, given later through answerMenu, loads a preset. The
 * arrows step through the handler's scanned list from the current path, and handleMenuResult
 * dispatches the plugin menu's item IDs. Most tests end by checking that nothing else was shown,
 * asked or started, so each action is shown to have only its own effect.
 */
#include <gtest/gtest.h>

#include "MenuActionsRig.h"
#include "storage/VkUserFiles.h"

#include <iterator>

#include <sys/stat.h>

namespace
{
using Handler = VkBrindle_PluginMenuPresetHandler;

// Every test gets a fresh rig. p is declared after rig, so it binds to a processor that is already
// constructed.
struct MenuActions : public ::testing::Test
{
    MenuActionsRig rig;
    VkbrindleAudioProcessor& p = rig.processor;

    // Writes a minimal preset file whose root carries only the preset name, which is enough to
    // tell which file a load picked by reading getPresetName.
    juce::File preset (const juce::String& relativePath, const juce::String& name)
    {
        return rig.files.write (relativePath, "<VKBRINDLE presetName=\"" + name + "\"/>");
    }

    // Keeps two failures apart in the test output: "(none)" when the settings document lacks the
    // skin attribute, and "(no file)" when no document could be read.
    juce::String storedSkin() const
    {
        const auto settings = VkUserFiles::readDocument (VkUserFiles::getSettingsFile());
        return settings != nullptr ? settings->getStringAttribute ("skincolor", "(none)") : "(no file)";
    }

    // Rewrites only the skin attribute of the stored settings and keeps the rest, so a later
    // storedSkin shows whether an action wrote the skin again.
    void setStoredSkin (const juce::String& skin)
    {
        auto settings = VkUserFiles::readDocument (VkUserFiles::getSettingsFile());
        ASSERT_NE (settings, nullptr);
        settings->setAttribute ("skincolor", skin);
        ASSERT_TRUE (VkUserFiles::writeDocument (*settings, VkUserFiles::getSettingsFile()));
    }
};
} // namespace

// With an empty preset location the button shows only an unattached message. The handler's scanned
// paths stay as set here, which shows that no scan ran.
TEST_F (MenuActions, ThePresetButtonWithoutAFolderAsksForOneAndScansNothing)
{
    p.presetLocation = "";
    rig.presetHandler.presetPaths = { "/kept.vkpreset" };

    rig.actions->presetButtonClicked (rig.presetButton);

    ASSERT_EQ (rig.messages.shown.size(), 1u);
    EXPECT_EQ (rig.messages.shown[0].title, "");
    EXPECT_EQ (rig.messages.shown[0].message, "Please set preset folder");
    EXPECT_EQ (rig.messages.shown[0].attachedTo, nullptr);
    EXPECT_TRUE (rig.menus.empty());
    EXPECT_EQ (rig.presetHandler.presetPaths, juce::StringArray { "/kept.vkpreset" });

    // A folder without presets gives an empty menu, which is not shown.
    p.presetLocation = rig.files.folder.getFullPathName();
    // A nonzero last result is set first to show that an empty scan resets it to 0, while showing
    // no menu and adding no message.
    rig.presetHandler.lastPresetMenuResult = 5;
    rig.actions->presetButtonClicked (rig.presetButton);
    EXPECT_TRUE (rig.menus.empty());
    EXPECT_EQ (rig.presetHandler.lastPresetMenuResult, 0);
    EXPECT_EQ (rig.messages.shown.size(), 1u);
}

TEST_F (MenuActions, ThePresetMenuOpensBesideItsButtonAndLoadsTheChosenPreset)
{
    preset ("a.vkpreset", "A");
    const auto b = preset ("Sub/b.vkpreset", "B");

    rig.actions->presetButtonClicked (rig.presetButton);
    ASSERT_EQ (rig.menus.size(), 1u);
    const auto& options = rig.menus[0].options;
    EXPECT_EQ (options.getTargetComponent(), &rig.presetButton);
    EXPECT_EQ (options.getParentComponent(), &rig.window);
    // At the rig's 1252 x 760 the menu expects a minimum width of 225 and items 31 high. At twice
    // that size, 2504 x 1520, it expects 450 and 63, so both follow the window size.
    EXPECT_EQ (options.getMinimumWidth(), 225);
    EXPECT_EQ (options.getStandardItemHeight(), 31);
    EXPECT_EQ (options.getMaximumNumColumns(), 8);

    // Answers are item IDs counted from 1 along the handler's scanned list, so ID 1 is the first
    // scanned path.
    rig.answerMenu (1);   // folders come first: Sub/b
    EXPECT_EQ (p.getPresetName(), "B");
    EXPECT_EQ (p.getCurPresetPath(), b.getFullPathName());
    EXPECT_EQ (rig.presetHandler.lastPresetMenuResult, 1);

    rig.window.setSize (2504, 1520);
    rig.actions->presetButtonClicked (rig.presetButton);
    ASSERT_EQ (rig.menus.size(), 2u);
    EXPECT_EQ (rig.menus[1].options.getMinimumWidth(), 450);
    EXPECT_EQ (rig.menus[1].options.getStandardItemHeight(), 63);

    // Answering 0, a menu closed without a choice, keeps the loaded preset but clears the
    // remembered menu result.
    rig.answerMenu (0);
    EXPECT_EQ (p.getPresetName(), "B");
    EXPECT_EQ (rig.presetHandler.lastPresetMenuResult, 0);
    EXPECT_TRUE (rig.messages.shown.empty());
}

TEST_F (MenuActions, TheArrowsLoadThePresetBesideTheCurrentOneAndOnlyFromTheList)
{
    const auto a = preset ("a.vkpreset", "A").getFullPathName();
    preset ("b.vkpreset", "B");
    const auto c = preset ("c.vkpreset", "C").getFullPathName();
    const auto elsewhere = (rig.files / "elsewhere/x.vkpreset").getFullPathName();

    struct Case
    {
        const char* what;
        juce::String current;
        int rememberedIndex;
        bool next;
        const char* expectedName;   // "Before": nothing loaded
    };

    // Presets a, b and c are scanned, "elsewhere" lies outside the list, and rememberedIndex is
    // the handler's index before the click. From the last or first preset the step wraps around.
    // With no current path nothing loads, even though index 1 is remembered. A path outside the
    // list with index 5, past the three entries, loads nothing. The same path with nothing
    // remembered steps back to C.
    const Case cases[] = {
        { "last, next wraps to the first", c, -1, true, "A" },
        { "first, previous wraps to the last", a, -1, false, "C" },
        { "no current preset", "", 1, true, "Before" },
        { "previous from a position of a longer list", elsewhere, 5, false, "Before" },
        { "nothing remembered, previous", elsewhere, -1, false, "C" },
    };

    for (const auto& k : cases)
    {
        p.setPresetName ("Before");
        p.setCurPresetPath (k.current);
        rig.presetHandler.currentPresetIndex = k.rememberedIndex;

        rig.actions->presetArrowClicked (k.next);

        EXPECT_EQ (p.getPresetName(), juce::String (k.expectedName)) << k.what;

        // When nothing loads, the current path must also stay as it was, not only the name.
        if (juce::String (k.expectedName) == "Before")
        {
            EXPECT_EQ (p.getCurPresetPath(), k.current) << k.what;
        }
    }

    EXPECT_TRUE (rig.messages.shown.empty());
    EXPECT_TRUE (rig.menus.empty());
}

TEST_F (MenuActions, IdsThatNameNoItemDoNothing)
{
    preset ("only.vkpreset", "Only");
    // The menu is built with one preset, so ID 1 would name it while 2 names nothing. The other
    // IDs in the loop are ones expected to carry no item.
    rig.presetHandler.buildPresetMenu (p.presetLocation.toString());
    p.setPresetName ("Before");
    // Snapshots everything an item could change: parameter values, the settings file text and the
    // container's skin. Each is compared after all the IDs have run.
    const auto values = rig.allValues();
    const auto settings = VkUserFiles::getSettingsFile().loadFileAsString();
    const auto skin = rig.container->skinNumber();

    for (int id : { 0, -1, 2, 100000000, 100000004, 100000005, 100000011, 100000012, 100000020 })
        rig.actions->handleMenuResult (id);

    EXPECT_EQ (rig.allValues(), values);
    EXPECT_EQ (p.getPresetName(), "Before");
    EXPECT_EQ (p.getCurPresetPath(), "");
    EXPECT_EQ (VkUserFiles::getSettingsFile().loadFileAsString(), settings);
    EXPECT_EQ (rig.window.getBounds(), juce::Rectangle<int> (10, 20, 1252, 760));
    EXPECT_EQ (rig.container->skinNumber(), skin);
    EXPECT_TRUE (rig.dialogs.asked.empty());
    EXPECT_TRUE (rig.messages.shown.empty());
    EXPECT_TRUE (rig.started.empty());
}

TEST_F (MenuActions, FileItemsAndButtonsOpenTheirDialogs)
{
    struct Case
    {
        const char* what;
        std::function<void()> act;
        ScriptedFileDialogs::Kind kind;
        const char* title;
    };

    auto& actions = *rig.actions;
    const Case cases[] = {
        { "Save without a current preset", [&] { actions.handleMenuResult (Handler::saveItemId); },
          ScriptedFileDialogs::Kind::save, "save preset as..." },
        { "Save as...", [&] { actions.handleMenuResult (Handler::saveAsItemId); },
          ScriptedFileDialogs::Kind::save, "save preset as..." },
        { "savePresetAs", [&] { actions.savePresetAs(); }, ScriptedFileDialogs::Kind::save, "save preset as..." },
        { "Set Preset Folder Location", [&] { actions.handleMenuResult (Handler::setPresetFolderItemId); },
          ScriptedFileDialogs::Kind::folder, "select Preset Folder of VK-Brindle" },
        { "custom scale Save", [&] { actions.saveCustomScale(); },
          ScriptedFileDialogs::Kind::save, "save custom scale as..." },
        { "custom scale Load", [&] { actions.loadCustomScale(); },
          ScriptedFileDialogs::Kind::open, "choose a custom scale preset" },
    };

    // Each case must open exactly one dialog of its kind and title. Cancelling it leaves no
    // request waiting into the next case.
    for (const auto& k : cases)
    {
        rig.dialogs.asked.clear();
        k.act();
        ASSERT_EQ (rig.dialogs.asked.size(), 1u) << k.what;
        EXPECT_EQ (rig.dialogs.asked[0].kind, k.kind) << k.what;
        EXPECT_EQ (rig.dialogs.asked[0].request.title, k.title) << k.what;
        rig.dialogs.cancel();
    }

    // The chosen folder becomes the preset folder the button scans.
    preset ("P/in-p.vkpreset", "InP");
    // Once the folder dialog is answered with P, P becomes the preset location, so the next scan
    // lists only in-p and ID 1 loads it.
    actions.handleMenuResult (Handler::setPresetFolderItemId);
    rig.dialogs.choose (rig.files / "P");
    EXPECT_EQ (p.presetLocation.toString(), (rig.files / "P").getFullPathName());
    actions.presetButtonClicked (rig.presetButton);
    rig.answerMenu (1);
    EXPECT_EQ (p.getPresetName(), "InP");
}

TEST_F (MenuActions, InitialisingLeavesNoPresetToStepFromOrSaveOver)
{
    const auto current = preset ("current.vkpreset", "Current");
    preset ("other.vkpreset", "Other");
    // Parameter 4 and the MIDI channel are moved off their values first, so initialising can be
    // seen to reset the one and keep the other.
    rig.set (4, 0.9f);
    rig.set (ParamDefinitionTable::midiChannelIndex, 0.4f);
    const auto channel = rig.value (ParamDefinitionTable::midiChannelIndex);
    p.setCurPresetPath (current.getFullPathName());

    rig.actions->handleMenuResult (Handler::initialiseItemId);
    // Initialising sets parameter 4 to 0.5 and parameter 5 to 0.79, leaves the MIDI channel alone,
    // names the preset "init*" and clears the current path.
    EXPECT_FLOAT_EQ (rig.value (4), 0.5f);
    EXPECT_FLOAT_EQ (rig.value (5), 0.79f);
    EXPECT_EQ (rig.value (ParamDefinitionTable::midiChannelIndex), channel);
    EXPECT_EQ (p.getPresetName(), "init*");
    EXPECT_EQ (p.getCurPresetPath(), "");

    // With no current path, neither arrow loads anything.
    rig.actions->presetArrowClicked (true);
    rig.actions->presetArrowClicked (false);
    EXPECT_EQ (p.getPresetName(), "init*");

    // Save without a current path asks through a dialog, left waiting here, and does not overwrite
    // the former preset file.
    rig.actions->handleMenuResult (Handler::saveItemId);
    EXPECT_TRUE (rig.dialogs.isWaiting());
    EXPECT_EQ (current.loadFileAsString(), "<VKBRINDLE presetName=\"Current\"/>");
}

TEST_F (MenuActions, ASkinRecoloursTheContainerAndIsStoredEveryTimeItIsChosen)
{
    // The skin chosen is the item ID minus firstSkinItemId: firstSkinItemId + 1 gives skin 1, and
    // lastSkinItemId gives 4.
    const int dark = Handler::firstSkinItemId + 1;

    for (int round = 0; round < 2; ++round)
    {
        // The stored value is reset to "4" each round. The second round picks skin 1, which is
        // already current, and must still write "1" again.
        setStoredSkin ("4");
        rig.actions->handleMenuResult (dark);
        EXPECT_EQ (rig.container->skinNumber(), 1) << round;
        EXPECT_EQ (p.skinColour, 1) << round;
        EXPECT_EQ (storedSkin(), "1") << round;
    }

    rig.actions->handleMenuResult (Handler::lastSkinItemId);
    EXPECT_EQ (rig.container->skinNumber(), 4);
    EXPECT_EQ (storedSkin(), "4");

    // Without a container nothing shows the skin, so nothing is stored.
    rig.container.reset();
    // With no container, the processor's skin stays at 4 and the stored "2" is not overwritten.
    setStoredSkin ("2");
    rig.actions->handleMenuResult (dark);
    EXPECT_EQ (p.skinColour, 4);
    EXPECT_EQ (storedSkin(), "2");
}

TEST_F (MenuActions, ResetWindowSizeKeepsThePosition)
{
    // Starting from 626 x 380 at (10, 20), the reset sets the size to 1126 x 684 and keeps the
    // top-left corner.
    rig.window.setBounds (10, 20, 626, 380);
    rig.actions->handleMenuResult (Handler::resetWindowSizeItemId);
    EXPECT_EQ (rig.window.getBounds(), juce::Rectangle<int> (10, 20, 1126, 684));
}

TEST_F (MenuActions, OpenPresetFolderStartsTheOpenerOnlyForAnExistingFolder)
{
    // An executable file that exists shows that the item refuses a path that exists but is not a
    // folder.
    const auto program = rig.files.write ("program.sh", "#!/bin/sh\n");
    program.setExecutePermission (true);

    struct Case { juce::String location; bool opens; };
    const Case cases[] = {
        { rig.files.folder.getFullPathName(), true },
        { program.getFullPathName(), false },
        { (rig.files / "missing").getFullPathName(), false },
        { "", false },
    };

    for (const auto& k : cases)
    {
        rig.started.clear();
        p.presetLocation = k.location;
        rig.actions->handleMenuResult (Handler::openPresetFolderItemId);

        // An accepted folder is passed to the opener as its command followed by the location.
        if (k.opens)
            EXPECT_EQ (rig.started, (std::vector<juce::StringArray> { { "xdg-open", k.location } }));
        else
            EXPECT_TRUE (rig.started.empty()) << k.location;
    }
}

TEST_F (MenuActions, LinkItemsOpenOnlyAnAddressTheyHave)
{
    for (int id : { Handler::websiteItemId, Handler::manualItemId, Handler::bugReportItemId })
    {
        rig.started.clear();
        rig.actions->handleMenuResult (id);

        // Each item's address comes from the handler, and an item with an empty address must start
        // nothing.
        const auto address = Handler::linkAddress (id);
        if (address.isEmpty())
            EXPECT_TRUE (rig.started.empty()) << id;
        else
            EXPECT_EQ (rig.started, (std::vector<juce::StringArray> { { "xdg-open", address } })) << id;
    }
}

TEST_F (MenuActions, AboutShowsThreeLinesOverTheEditor)
{
    rig.actions->handleMenuResult (Handler::aboutItemId);

    ASSERT_EQ (rig.messages.shown.size(), 1u);
    const auto& about = rig.messages.shown[0];
    EXPECT_EQ (about.title, "");
    // Unlike the missing-folder message, the about box is attached to the editor window.
    EXPECT_EQ (about.attachedTo, &rig.window);

    const auto lines = juce::StringArray::fromLines (about.message);
    ASSERT_EQ (lines.size(), 3);
    EXPECT_TRUE (lines[0].startsWith ("VK-Brindle by Velkor ")) << lines[0];
    // Integer division by 1000 gives 2 exactly when the first line's trailing number is from 2000
    // to 2999.
    EXPECT_EQ (lines[0].getTrailingIntValue() / 1000, 2) << lines[0];
    EXPECT_EQ (lines[1], " ");
    EXPECT_TRUE (lines[2].contains ("VST") && lines[2].contains ("trademark")) << lines[2];
}

TEST_F (MenuActions, ThePluginMenuOpensBesideItsButtonWhichIsThenSetBackToNormal)
{
    struct Case { int width, height, minWidth, itemHeight; };

    // The minimum width and item height follow the window: 287 and 31 at 1252 x 760, and 575 and
    // 63 at twice that size.
    for (const auto& k : { Case { 1252, 760, 287, 31 }, Case { 2504, 1520, 575, 63 } })
    {
        rig.window.setSize (k.width, k.height);
        // The button is put down before the click, so the test can see the action set it back to
        // normal once the menu is answered.
        rig.menuButton.setState (juce::Button::buttonDown);
        rig.actions->pluginMenuClicked (rig.menuButton);

        const auto& shown = rig.menus.back();
        EXPECT_EQ (shown.options.getTargetComponent(), &rig.menuButton);
        EXPECT_EQ (shown.options.getParentComponent(), &rig.window);
        EXPECT_EQ (shown.options.getMinimumWidth(), k.minWidth);
        EXPECT_EQ (shown.options.getStandardItemHeight(), k.itemHeight);
        EXPECT_EQ (shown.options.getMaximumNumColumns(), 16);

        juce::PopupMenu::MenuItemIterator first (shown.menu);
        ASSERT_TRUE (first.next());
        EXPECT_EQ (first.getItem().itemID, Handler::saveItemId);

        rig.answerMenu (0);
        EXPECT_EQ (rig.menuButton.getState(), juce::Button::buttonNormal);
    }

    rig.menuButton.setState (juce::Button::buttonDown);
    rig.actions->pluginMenuClicked (rig.menuButton);
    // Answering with a real item runs it as handleMenuResult would, here initialising.
    rig.answerMenu (Handler::initialiseItemId);
    EXPECT_EQ (p.getPresetName(), "init*");
    EXPECT_EQ (rig.menuButton.getState(), juce::Button::buttonNormal);
}

TEST_F (MenuActions, AnswersArrivingAfterTheEditorIsGoneDoNothing)
{
    preset ("a.vkpreset", "A");
    p.setPresetName ("Before");

    // Four answers are left pending: the preset menu, the plugin menu, the Save As dialog and the
    // custom scale Load dialog. Then the actions object is destroyed.
    rig.actions->presetButtonClicked (rig.presetButton);
    rig.actions->pluginMenuClicked (rig.menuButton);
    rig.actions->handleMenuResult (Handler::saveAsItemId);
    rig.actions->loadCustomScale();
    rig.actions.reset();

    // None of the late answers (a preset, initialise, a save name or a file to load) may change
    // the name or path, write a file or show a message.
    rig.menus[0].answer (1);
    rig.menus[1].answer (Handler::initialiseItemId);
    rig.dialogs.choose (rig.files / "Late");
    rig.dialogs.choose (rig.files / "a.vkpreset");

    EXPECT_EQ (p.getPresetName(), "Before");
    EXPECT_EQ (p.getCurPresetPath(), "");
    EXPECT_FALSE ((rig.files / "Late.vkpreset").exists());
    EXPECT_TRUE (rig.messages.shown.empty());
}

TEST_F (MenuActions, TheArrowsMovePastADamagedPresetAndAPipeInBothDirections)
{
    const auto a = preset ("a.vkpreset", "A").getFullPathName();
    // b is cut off so it does not parse, and Fifo is a named pipe rather than a regular file. Both
    // sit in the scanned list between readable presets.
    rig.files.write ("b.vkpreset", "<VKBRINDLE presetName=\"cut off");
    const auto c = preset ("c.vkpreset", "C").getFullPathName();
    ASSERT_EQ (::mkfifo ((rig.files / "Fifo.vkpreset").getFullPathName().toRawUTF8(), 0600), 0);
    const auto g = preset ("g.vkpreset", "G").getFullPathName();

    // Loading a directly makes it the current preset, where the walk starts.
    ASSERT_TRUE (rig.actions->presetFiles.loadPreset (a));

    struct Step
    {
        bool next;
        const char* refused;        // the file the message names, or "" when a preset loads
        const char* name;
        juce::String path;
    };

    // A refused file leaves the previous preset current and names itself in the message. The next
    // step still moves on from the refused file's place in the list, so forward from the pipe
    // reaches G and back from it reaches C.
    const Step steps[] = {
        { true, "b.vkpreset", "A", a },
        { true, "", "C", c },
        { true, "Fifo.vkpreset", "C", c },
        { false, "", "C", c },              // back from the pipe's place
        { true, "Fifo.vkpreset", "C", c },
        { true, "", "G", g },
        { true, "", "A", a },               // wraps
        { false, "", "G", g },              // wraps back
        { false, "Fifo.vkpreset", "G", g },
        { false, "", "C", c },
        { false, "b.vkpreset", "C", c },
        { false, "", "A", a },
        { true, "b.vkpreset", "A", a },
        { true, "", "C", c },               // on from the damaged file's place
    };

    for (size_t i = 0; i < std::size (steps); ++i)
    {
        const auto& step = steps[i];
        rig.messages.shown.clear();
        // Parameter 5 gets a changing value before each step, so a refusal that reset or reloaded
        // parameters would show up in the comparison.
        rig.set (5, 0.1f * (float) (i % 7));
        const auto values = rig.allValues();

        rig.actions->presetArrowClicked (step.next);

        EXPECT_EQ (p.getPresetName(), step.name) << "step " << i;
        EXPECT_EQ (p.getCurPresetPath(), step.path) << "step " << i;

        if (juce::String (step.refused).isEmpty())
        {
            EXPECT_TRUE (rig.messages.shown.empty()) << "step " << i;
            continue;
        }

        ASSERT_EQ (rig.messages.shown.size(), 1u) << "step " << i;
        EXPECT_EQ (rig.messages.shown[0].message,
                   "\"" + juce::String (step.refused) + "\" is not a preset that can be loaded.") << "step " << i;
        EXPECT_EQ (rig.allValues(), values) << "step " << i;
    }

    // Picked from the menu, the pipe is refused the same way and the arrows
    // still step from the current preset.
    rig.messages.shown.clear();
    rig.actions->presetButtonClicked (rig.presetButton);
    // Item IDs are the list position plus 1, so this picks the pipe's entry.
    rig.answerMenu (rig.presetHandler.presetPaths.indexOf ((rig.files / "Fifo.vkpreset").getFullPathName()) + 1);
    ASSERT_EQ (rig.messages.shown.size(), 1u);
    EXPECT_TRUE (rig.messages.shown[0].message.contains ("Fifo.vkpreset"));
    EXPECT_EQ (p.getCurPresetPath(), c);

    // Stepping back from c first reaches the damaged b, which is refused with a second message.
    // The next step back loads a.
    rig.actions->presetArrowClicked (false);
    EXPECT_EQ (rig.messages.shown.size(), 2u);
    rig.actions->presetArrowClicked (false);
    EXPECT_EQ (p.getCurPresetPath(), a);
}

TEST (MenuActionsFirstStart, SaveAsLandsInTheCreatedPresetFolderWhichThePresetMenuThenLists)
{
    // A first start for this user: no settings file, no preset folder and
    // none of the folders above it.
    VkUserFiles::getSettingsFile().deleteFile();
    // The folder two levels above the default preset folder is checked by name before it is
    // deleted recursively, so only the expected folder is removed.
    const auto dataFolder = VkUserFiles::getDefaultPresetFolder().getParentDirectory().getParentDirectory();
    ASSERT_EQ (dataFolder.getFileName(), "Velkor");
    dataFolder.deleteRecursively();

    MenuActionsRig rig;
    auto& p = rig.processor;
    // With no settings file, loading settings sets the preset location to the default folder,
    // which does not exist yet.
    p.loadSettings();
    const auto presets = VkUserFiles::getDefaultPresetFolder();
    ASSERT_EQ (p.presetLocation.toString(), presets.getFullPathName());
    ASSERT_FALSE (presets.exists());

    // Save As creates the preset folder and offers it as the dialog's start folder.
    rig.actions->handleMenuResult (VkBrindle_PluginMenuPresetHandler::saveAsItemId);
    ASSERT_EQ (rig.dialogs.asked.size(), 1u);
    const auto start = rig.dialogs.asked[0].request.startFolder;
    EXPECT_EQ (start, presets);
    EXPECT_TRUE (start.isDirectory());

    // The dialog shows the folder's content and an empty name; the user types one.
    rig.dialogs.choose (start.getChildFile ("Bass"));
    // The typed name, given without an extension, is saved as Bass.vkpreset and becomes the preset
    // name.
    EXPECT_TRUE (presets.getChildFile ("Bass.vkpreset").existsAsFile());
    EXPECT_EQ (p.getPresetName(), "Bass");

    // The new preset is then the first item of the preset menu.
    rig.actions->presetButtonClicked (rig.presetButton);
    ASSERT_EQ (rig.menus.size(), 1u);
    juce::PopupMenu::MenuItemIterator items (rig.menus[0].menu);
    ASSERT_TRUE (items.next());
    EXPECT_EQ (items.getItem().text, "Bass");

    // The custom scale's Save starts there too, once the folder is gone again.
    dataFolder.deleteRecursively();
    // With no last save folder, the custom scale Save starts in the default preset folder and
    // creates it again.
    p.lastSaveFolder = "";
    rig.actions->saveCustomScale();
    ASSERT_EQ (rig.dialogs.asked.size(), 2u);
    EXPECT_EQ (rig.dialogs.asked[1].request.startFolder, presets);
    EXPECT_TRUE (presets.isDirectory());
    rig.dialogs.cancel();

    // The per-user folder and the settings file are removed again, so later tests start without
    // them.
    dataFolder.deleteRecursively();
    VkUserFiles::getSettingsFile().deleteFile();
}
