/*
 * Tests the preset and plug-in menus built by VkBrindle_PluginMenuPresetHandler: how preset
 * folders turn into flat submenus, how stepping picks the next preset, the plug-in menu's items
 * and IDs, option sizes that scale with the editor, and the menu colours. describe flattens a
 * PopupMenu into one string, so a whole menu shape is compared in a single check. presetPaths is
 * checked next to the menu because item IDs run from 1 in menu order and ID n names presetPaths[n
 * - 1]. The stepping cases pin how the remembered currentPresetIndex and the current path together
 * choose the returned ID.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "editor/VkBrindle_PluginMenuPresetHandler.h"

namespace
{
/** The menu as text: "title[items]" for a submenu ("title[]!" when it shows
    inactive), "text:id" for an item, separators as "|". */
juce::String describe (const juce::PopupMenu& menu)
{
    juce::StringArray parts;

    // Submenus are described recursively and shown inline in brackets; a disabled item gets a
    // trailing "-" and a ticked one a "*".
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();

        if (item.isSeparator)
            parts.add ("|");
        else if (item.subMenu != nullptr)
            parts.add (item.text + "[" + describe (*item.subMenu) + "]"
                       + (item.subMenu->containsAnyActiveItems() ? "" : "!"));
        else
            parts.add (item.text + ":" + juce::String (item.itemID) + (item.isEnabled ? "" : "-")
                       + (item.isTicked ? "*" : ""));
    }

    return parts.joinIntoString (" ");
}

struct PresetMenu : public ::testing::Test
{
    VkBrindle_PluginMenuPresetHandler handler;
    TempFolder presets;

    // Lists the temp folder by its full path.
    juce::String build() { return describe (handler.buildPresetMenu (presets.folder.getFullPathName())); }
};
} // namespace

TEST_F (PresetMenu, EveryFolderAtAnyDepthIsATopLevelSubmenuBeforeTheFoldersOwnPresets)
{
    presets.write ("P/x.vkpreset");
    presets.write ("P/Q/y.vkpreset");
    presets.write ("R/z.vkpreset");
    presets.write ("w.vkpreset");

    // Q sits inside P on disk but appears as a top-level sibling, and P holds only its own preset;
    // loose top-level presets follow all the folder submenus.
    EXPECT_EQ (build(), "P[x:1] Q[y:2] R[z:3] w:4");

    const juce::StringArray expected { (presets / "P/x.vkpreset").getFullPathName(),
                                       (presets / "P/Q/y.vkpreset").getFullPathName(),
                                       (presets / "R/z.vkpreset").getFullPathName(),
                                       (presets / "w.vkpreset").getFullPathName() };
    EXPECT_EQ (handler.presetPaths, expected);
}

TEST_F (PresetMenu, HiddenNamesLetterCaseSortingAndEmptyFolders)
{
    // The expected text below also pins the order: "ab" before "a_b", and names sorted without
    // regard to case ("a.txt" before "Lead", "Empty" after "a_b").
    presets.write (".h/a.vkpreset");          // hidden folder: left out with what it holds
    presets.write (".h/Deep/b.vkpreset");
    presets.write (".w2.vkpreset");           // hidden preset at the top: left out
    presets.write ("P/.hid.vkpreset");        // hidden preset in a subfolder: listed
    presets.write ("Lead.VKPRESET");
    presets.write ("notes.txt");
    presets.write ("a.txt.vkpreset");
    presets.write ("a_b/two.vkpreset");
    presets.write ("ab/one.vkpreset");
    (presets / "Empty").createDirectory();
    (presets / "Folder.vkpreset").createDirectory();

    // "Lead.VKPRESET" still counts as a preset, only the final extension is dropped ("a.txt"),
    // notes.txt is left out, and both the empty folder and a folder named like a preset appear as
    // inactive submenus.
    EXPECT_EQ (build(), "ab[one:1] a_b[two:2] Empty[]! Folder.vkpreset[]! P[.hid:3] a.txt:4 Lead:5");
}

TEST_F (PresetMenu, AnEmptyFolderTextGivesAnEmptyMenuAndList)
{
    presets.write ("w.vkpreset");
    handler.buildPresetMenu (presets.folder.getFullPathName());
    ASSERT_EQ (handler.presetPaths.size(), 1);

    // Empty folder text and a folder that doesn't exist both give an empty menu, and both clear
    // the one path left from the build just before.
    EXPECT_EQ (describe (handler.buildPresetMenu ({})), "");
    EXPECT_TRUE (handler.presetPaths.isEmpty());

    EXPECT_EQ (describe (handler.buildPresetMenu ((presets / "missing").getFullPathName())), "");
    EXPECT_TRUE (handler.presetPaths.isEmpty());
}

TEST_F (PresetMenu, LinkLoopsBelowTheFolderEndAndOtherLinksAreFollowed)
{
    presets.write ("P/x.vkpreset");
    presets.write ("Shared/s.vkpreset");
    ASSERT_TRUE ((presets / "P/Q").createDirectory().wasOk());
    // The link toTop is created in P and points at the preset folder itself; toP in P/Q points
    // back at P. Both lead upward, so both are left out.
    ASSERT_TRUE (presets.folder.createSymbolicLink (presets / "P/toTop", true));
    ASSERT_TRUE ((presets / "P").createSymbolicLink (presets / "P/Q/toP", true));
    // R is a link to Shared and is followed, so s.vkpreset is listed twice under two IDs: R sorts
    // before Shared and gets 2, Shared gets 3. Q shows as inactive because its only entry was a
    // loop.
    ASSERT_TRUE ((presets / "Shared").createSymbolicLink (presets / "R", true));

    EXPECT_EQ (build(), "P[x:1] Q[]! R[s:2] Shared[s:3]");
}

TEST (PresetStepping, WrapsAtBothEndsAndStepsFromTheRememberedPosition)
{
    TempFolder presets;
    const auto a = presets.write ("a.vkpreset").getFullPathName();
    const auto b = presets.write ("b.vkpreset").getFullPathName();
    const auto c = presets.write ("c.vkpreset").getFullPathName();
    const auto folder = presets.folder.getFullPathName();
    // Written in the temp folder's parent, so the file exists but is never among the listed
    // presets.
    const auto elsewhere = presets.write ("../outside.vkpreset").getFullPathName();

    struct Case
    {
        const char* what;
        int rememberedIndex;
        bool next;
        juce::String current;
        int expectedId;
        int expectedIndex;
    };

    // IDs are index + 1. With nothing remembered, a listed path steps from its own position and
    // wraps: c next gives 1, a previous gives 3. A path that isn't listed steps from the
    // remembered index, or from before the first preset, so next gives 1 and previous gives 3. No
    // current path returns 0 and keeps the index. Matching is case-sensitive.
    const Case cases[] = {
        { "last, next",                      -1, true,  c,         1, 0 },
        { "first, previous",                 -1, false, a,         3, 2 },
        { "middle, next",                    -1, true,  b,         3, 2 },
        { "no current preset",                1, true,  "",        0, 1 },
        { "unknown path, next from 1",        1, true,  elsewhere, 3, 2 },
        { "unknown path, previous from 1",    1, false, elsewhere, 1, 0 },
        { "nothing remembered, next",        -1, true,  elsewhere, 1, 0 },
        { "nothing remembered, previous",    -1, false, elsewhere, 3, 2 },
        { "letter case counts",              -1, true,  a.toUpperCase(), 1, 0 },
    };

    for (const auto& k : cases)
    {
        VkBrindle_PluginMenuPresetHandler handler;
        handler.currentPresetIndex = k.rememberedIndex;
        EXPECT_EQ (handler.stepPreset (k.next, k.current, folder), k.expectedId) << k.what;
        EXPECT_EQ (handler.currentPresetIndex, k.expectedIndex) << k.what;
    }

    juce::File (elsewhere).deleteFile();
}

TEST (PresetStepping, ASinglePresetStepsToItselfAndAnEmptyFolderToNothing)
{
    TempFolder presets;
    const auto only = presets.write ("only.vkpreset").getFullPathName();
    VkBrindle_PluginMenuPresetHandler handler;

    // A single preset steps to itself both ways; once it is deleted, and when the folder text is
    // empty, stepping returns 0.
    EXPECT_EQ (handler.stepPreset (true, only, presets.folder.getFullPathName()), 1);
    EXPECT_EQ (handler.stepPreset (false, only, presets.folder.getFullPathName()), 1);

    juce::File (only).deleteFile();
    EXPECT_EQ (handler.stepPreset (true, only, presets.folder.getFullPathName()), 0);
    EXPECT_EQ (handler.stepPreset (true, only, {}), 0);
}

TEST (PluginMenu, ItemsIdsSeparatorsAndColourSubmenu)
{
    VkBrindle_PluginMenuPresetHandler handler;

    // Item IDs start at 100000001 and the colour items follow firstSkinItemId; the three web items
    // show disabled.
    EXPECT_EQ (describe (handler.buildPluginMenu()),
               "Save:100000001 Save as...:100000002 | Initialize All Param Values:100000003 | "
               "Color[Default:100000015 Dark:100000016 Brown:100000017 Blue:100000018 Green:100000019] | "
               "Set Preset Folder Location:100000006 Open Preset Folder:100000007 | "
               "Reset Window Size:100000014 | "
               "Visit Velkor:100000008- Go to Manual Page:100000009- Bug Report:100000010- | About:100000013");
}

TEST (PluginMenu, MenuOptionsFollowTheEditorSize)
{
    juce::Component top, button;
    top.addAndMakeVisible (button);

    struct Case { bool plugin; int w, h, minWidth, itemHeight, columns; };
    // The preset menu at 1252×760 gets width 225 and 8 columns; the plug-in menu gets 287 and 16.
    // Doubling the size gives width 575 and item height 63, against 31 before.
    const Case cases[] = {
        { false, 1252, 760, 225, 31, 8 },
        { true, 1252, 760, 287, 31, 16 },
        { true, 2504, 1520, 575, 63, 16 },
    };

    for (const auto& k : cases)
    {
        const auto options = k.plugin ? VkBrindle_PluginMenuPresetHandler::pluginMenuOptions (button, k.w, k.h)
                                      : VkBrindle_PluginMenuPresetHandler::presetMenuOptions (button, k.w, k.h);
        EXPECT_EQ (options.getMinimumWidth(), k.minWidth) << k.w;
        EXPECT_EQ (options.getStandardItemHeight(), k.itemHeight) << k.w;
        EXPECT_EQ (options.getMaximumNumColumns(), k.columns) << k.w;
        EXPECT_EQ (options.getTargetComponent(), &button);
        // The parent is the component the button sits in.
        EXPECT_EQ (options.getParentComponent(), &top);
    }
}

TEST (PluginMenu, MenuLookCarriesItsFiveColours)
{
    VkBrindle_PluginMenuPresetHandler handler;
    const auto& look = handler.menuLookAndFeel;

    // Compared as raw ARGB, so the alpha of each colour counts too.
    EXPECT_EQ (look.findColour (juce::PopupMenu::backgroundColourId).getARGB(), 0xFFDDDDDDu);
    EXPECT_EQ (look.findColour (juce::PopupMenu::textColourId).getARGB(), 0xFF272727u);
    EXPECT_EQ (look.findColour (juce::PopupMenu::highlightedBackgroundColourId).getARGB(), 0x77000000u);
    EXPECT_EQ (look.findColour (juce::PopupMenu::highlightedTextColourId).getARGB(), 0xFFEEEEEEu);
    EXPECT_EQ (look.findColour (juce::PopupMenu::headerTextColourId).getARGB(), 0xDD121212u);
}
