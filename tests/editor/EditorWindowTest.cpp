// The editor window on the real processor, without a display: what it opens
// with (size, skin), how corner drags are held, the corner handle's place,
// what the MIDI note and snapshot menus store, the undo polling and the
// window size it stores.

#include <gtest/gtest.h>

#include <cstdlib>

#include "EditorWindowRig.h"
#include "support/gui/HeadlessMouse.h"
#include "support/gui/MessagePump.h"

namespace
{
using Rect = juce::Rectangle<int>;

/** Within the corner drag's limits on the design ratio 1252 : 760, allowing
    the pixel that rounding either side may cost. */
::testing::AssertionResult isDragSize (int w, int h)
{
    if (w < 500 || w > 6260 || h < 304 || h > 3800)
        return ::testing::AssertionFailure() << w << " x " << h << " is outside 500 x 304 .. 6260 x 3800";

    if (std::llabs ((long long) w * 760 - (long long) h * 1252) > 1252 + 760)
        return ::testing::AssertionFailure() << w << " x " << h << " is off the ratio 1252 : 760";

    return ::testing::AssertionSuccess();
}

TEST (EditorWindow, OpensInTheStoredSkinOrTheDefaultOneAndLeavesTheStoredNumber)
{
    const struct { int stored, themeId; } cases[] = {
        { 0, 3000 }, { 3, 3003 }, { 4, 3004 }, { 5, 3000 }, { -1, 3000 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("skincolor " + std::to_string (c.stored));
        EditorWindowRig rig ("skincolor=\"" + juce::String (c.stored) + "\"");
        auto& editor = rig.open();

        EXPECT_EQ (editor.guiMain->colourThemeId, c.themeId);
        EXPECT_EQ (rig.processor->skinColour, c.stored);
        EXPECT_EQ (EditorWindowRig::setting ("skincolor"), juce::String (c.stored));
    }
}

TEST (EditorWindow, OpensAtTheStoredSizeEvenOutsideTheDragLimits)
{
    const struct { const char* stored; int w, h; } cases[] = {
        { "", 1126, 684 },
        { "window_width=\"400\" window_height=\"300\"", 400, 300 },
        { "window_width=\"2000\" window_height=\"500\"", 2000, 500 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.stored);
        EditorWindowRig rig (c.stored);
        auto& editor = rig.open();

        EXPECT_EQ (editor.getBounds(), Rect (0, 0, c.w, c.h));
        EXPECT_EQ (editor.guiMain->getBounds(), Rect (0, 0, c.w, c.h));
    }
}

TEST (EditorWindow, CornerHandleSitsInTheBottomRightCornerScaledWithTheWidth)
{
    const struct { int w, h; Rect handle; } cases[] = {
        { 1126, 684, { 1104, 662, 20, 20 } },
        { 1252, 760, { 1227, 735, 23, 23 } },
        { 500, 304, { 489, 293, 9, 9 } },
        { 2504, 1520, { 2457, 1473, 45, 45 } },
    };

    EditorWindowRig rig;
    auto& editor = rig.open();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::to_string (c.w) + " x " + std::to_string (c.h));
        editor.setSize (c.w, c.h);
        EXPECT_EQ (editor.resizer->getBounds(), c.handle);
        EXPECT_EQ (editor.guiMain->getBounds(), Rect (0, 0, c.w, c.h));
        // The handle lies on top of the container, so it takes the corner's clicks.
        EXPECT_EQ (editor.getIndexOfChildComponent (editor.resizer.get()), editor.getNumChildComponents() - 1);
    }
}

TEST (EditorWindow, CornerDragsStayWithinTheLimitsAtTheDesignRatio)
{
    // From a size off the limits, drags towards sizes far beyond them.
    const struct { int dx, dy; } drags[] = {
        { -300, -200 },   // towards 100 x 100
        { 8600, 8700 },   // towards 9000 x 9000
        { 300, 0 },
        { 0, 250 },
        { 900, -100 },
    };

    EditorWindowRig rig;
    auto& editor = rig.open();

    for (const auto& d : drags)
    {
        SCOPED_TRACE (std::to_string (d.dx) + ", " + std::to_string (d.dy));
        editor.setSize (400, 300);   // as a stored size off the limits opens
        auto& handle = *editor.resizer;

        HeadlessMouse mouse (handle);
        const juce::Point<float> grip (4.0f, 4.0f);
        mouse.press (grip);
        mouse.dragTo (grip + juce::Point<float> ((float) d.dx / 2, (float) d.dy / 2));
        EXPECT_TRUE (isDragSize (editor.getWidth(), editor.getHeight()));
        mouse.dragTo (grip + juce::Point<float> ((float) d.dx, (float) d.dy));
        mouse.release();

        EXPECT_TRUE (isDragSize (editor.getWidth(), editor.getHeight()));
        EXPECT_EQ (editor.getPosition(), juce::Point<int> (0, 0));
        EXPECT_EQ (editor.guiMain->getBounds(), editor.getLocalBounds());
    }
}

TEST (EditorWindow, CornerDragReachesTheLimitsInBothDirections)
{
    EditorWindowRig rig;
    auto& editor = rig.open();

    // The height limit holds the smallest width one pixel above its own
    // limit: 304 at the design ratio is 500.8 wide.
    const struct { float dx, dy; Rect expected; } drags[] = {
        { -5000.0f, -5000.0f, { 0, 0, 501, 304 } },
        { 9000.0f, 9000.0f, { 0, 0, 6260, 3800 } },
    };

    for (const auto& d : drags)
    {
        HeadlessMouse mouse (*editor.resizer);
        mouse.press ({ 3.0f, 3.0f });
        mouse.dragTo ({ 3.0f + d.dx, 3.0f + d.dy });
        mouse.release();

        EXPECT_EQ (editor.getBounds(), d.expected);
    }
}

//==============================================================================
/** A menu built like the editor's: IDs firstId..lastId, nothing selected. */
std::unique_ptr<juce::ComboBox> menu (const juce::String& componentId, int lastId, int selectedId)
{
    auto box = std::make_unique<juce::ComboBox>();
    box->setComponentID (componentId);

    for (int id = 1; id <= lastId; ++id)
        box->addItem (juce::String (id), id);

    box->setSelectedId (selectedId, juce::dontSendNotification);
    return box;
}

struct StoredSettings
{
    int base, transposer, retrigger1, retrigger2, retrigger3, copy, paste;

    static StoredSettings of (const VkbrindleAudioProcessorEditor& editor, const VkbrindleAudioProcessor& p)
    {
        return { p.baseMidiNote.load(), p.transposerNote.load(), p.retriggerNotes[0].load(),
                 p.retriggerNotes[1].load(), p.retriggerNotes[2].load(), editor.copySourceSnapshot,
                 editor.pasteTargetSnapshot };
    }

    bool operator== (const StoredSettings& o) const
    {
        return base == o.base && transposer == o.transposer && retrigger1 == o.retrigger1
            && retrigger2 == o.retrigger2 && retrigger3 == o.retrigger3 && copy == o.copy && paste == o.paste;
    }
};

std::ostream& operator<< (std::ostream& os, const StoredSettings& s)
{
    return os << "{base " << s.base << ", transposer " << s.transposer << ", re-trigger " << s.retrigger1 << " "
              << s.retrigger2 << " " << s.retrigger3 << ", copy " << s.copy << ", paste " << s.paste << "}";
}

TEST (EditorWindow, MenuPicksAreStoredAndNoteSettingsWrittenToTheSettingsFile)
{
    // Before each pick: base 36, transposer 60, no re-trigger notes, copy and paste 0.
    const StoredSettings before { 36, 60, -1, -1, -1, 0, 0 };

    const struct
    {
        const char* componentId;
        int lastItemId, pick;
        StoredSettings after;
        const char* attribute;   // written into the settings file, or nullptr
        const char* written;
    } cases[] = {
        { "miditransp_assignmenu", 9, 4, { 36, 48, -1, -1, -1, 0, 0 }, "midisettings_transpassignednote", "48" },
        { "miditransp_assignmenu", 9, 9, { 36, 108, -1, -1, -1, 0, 0 }, "midisettings_transpassignednote", "108" },
        { "basemidinote", 8, 8, { 96, 60, -1, -1, -1, 0, 0 }, "basemidinote", "96" },
        { "basemidinote", 8, 1, { 12, 60, -1, -1, -1, 0, 0 }, "basemidinote", "12" },
        { "midiReTrigger_assignedNote1", 129, 62, { 36, 60, 60, -1, -1, 0, 0 }, "midisettings_retriggernote1", "60" },
        { "midiReTrigger_assignedNote2", 129, 2, { 36, 60, -1, 0, -1, 0, 0 }, "midisettings_retriggernote2", "0" },
        { "midiReTrigger_assignedNote3", 129, 129, { 36, 60, -1, -1, 127, 0, 0 }, "midisettings_retriggernote3", "127" },
        // The note already held (as each menu reports once after the window opens): nothing written.
        { "midiReTrigger_assignedNote1", 129, 1, before, nullptr, nullptr },
        { "miditransp_assignmenu", 9, 5, before, nullptr, nullptr },
        { "basemidinote", 8, 3, before, nullptr, nullptr },
        { "copypaste_copy", 9, 1, { 36, 60, -1, -1, -1, -1, 0 }, nullptr, nullptr },
        { "copypaste_copy", 9, 2, { 36, 60, -1, -1, -1, 0, 0 }, nullptr, nullptr },
        { "copypaste_copy", 9, 9, { 36, 60, -1, -1, -1, 7, 0 }, nullptr, nullptr },
        { "copypaste_paste", 9, 1, { 36, 60, -1, -1, -1, 0, -1 }, nullptr, nullptr },
        { "copypaste_paste", 9, 5, { 36, 60, -1, -1, -1, 0, 3 }, nullptr, nullptr },
        // Nothing selected, or an ID the menu does not have: nothing stored, no file written.
        { "miditransp_assignmenu", 9, 0, before, nullptr, nullptr },
        { "miditransp_assignmenu", 12, 10, before, nullptr, nullptr },
        { "basemidinote", 8, 0, before, nullptr, nullptr },
        { "basemidinote", 12, 9, before, nullptr, nullptr },
        { "midiReTrigger_assignedNote2", 129, 0, before, nullptr, nullptr },
        { "midiReTrigger_assignedNote3", 140, 130, before, nullptr, nullptr },
        { "copypaste_copy", 9, 0, before, nullptr, nullptr },
        { "copypaste_paste", 12, 10, before, nullptr, nullptr },
        { "some_other_menu", 9, 4, before, nullptr, nullptr },
    };

    EditorWindowRig rig;
    auto& editor = rig.open();
    auto& p = *rig.processor;
    ASSERT_EQ (StoredSettings::of (editor, p), before);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.componentId) + " item " + juce::String (c.pick));
        p.baseMidiNote = before.base;
        p.transposerNote = before.transposer;
        for (auto& note : p.retriggerNotes)
            note = -1;
        editor.copySourceSnapshot = editor.pasteTargetSnapshot = 0;

        // Whatever writes the file now creates it anew.
        VkUserFiles::getSettingsFile().deleteFile();

        auto box = menu (c.componentId, c.lastItemId, c.pick);
        editor.comboBoxChanged (box.get());

        EXPECT_EQ (StoredSettings::of (editor, p), c.after);

        if (c.attribute != nullptr)
            EXPECT_EQ (EditorWindowRig::setting (c.attribute), juce::String (c.written));
        else
            EXPECT_FALSE (VkUserFiles::getSettingsFile().exists());
    }
}

TEST (EditorWindow, NoteMenuPicksKeepTheOtherStoredSettings)
{
    EditorWindowRig rig ("skincolor=\"2\" window_width=\"900\" window_height=\"547\" basemidinote=\"48\" "
                         "midisettings_transpassignednote=\"72\" midisettings_retriggernote1=\"5\" "
                         "midisettings_retriggernote2=\"6\" midisettings_retriggernote3=\"7\"");
    auto& editor = rig.open();

    auto box = menu ("midiReTrigger_assignedNote2", 129, 42);
    editor.comboBoxChanged (box.get());

    const struct { const char* attribute; const char* value; } expected[] = {
        { "skincolor", "2" }, { "window_width", "900" }, { "window_height", "547" }, { "basemidinote", "48" },
        { "midisettings_transpassignednote", "72" }, { "midisettings_retriggernote1", "5" },
        { "midisettings_retriggernote2", "40" }, { "midisettings_retriggernote3", "7" },
    };

    for (const auto& e : expected)
        EXPECT_EQ (EditorWindowRig::setting (e.attribute), juce::String (e.value)) << e.attribute;
}

//==============================================================================
TEST (EditorWindow, UndoAndRedoButtonsFollowTheUndoManager)
{
    EditorWindowRig rig;
    auto& editor = rig.open();
    auto& undo = editor.guiMain->undoButton;
    auto& redo = editor.guiMain->redoButton;
    const auto textColour = [] (juce::TextButton& b) { return b.findColour (juce::TextButton::textColourOffId); };

    MessagePump::run (600);
    EXPECT_FALSE (undo.isEnabled());
    EXPECT_FALSE (redo.isEnabled());

    // An edit as the host makes it: the processor closes the transaction
    // after a quiet moment, the next poll enables Undo.
    auto* knob = rig.processor->valueTreeState->getParameter ("brindle_row1_step3velo");
    knob->setValueNotifyingHost (0.2f);
    EXPECT_TRUE (MessagePump::until ([&] { return undo.isEnabled(); }, 600));
    EXPECT_EQ (textColour (undo), juce::Colour (0xFFCCCCCCu));
    EXPECT_FALSE (redo.isEnabled());
    EXPECT_EQ (textColour (redo), juce::Colour (0xFF282828u));

    while (rig.processor->undoManager->canUndo())
        rig.processor->undoManager->undo();

    EXPECT_TRUE (MessagePump::until ([&] { return redo.isEnabled(); }, 600));
    EXPECT_FALSE (undo.isEnabled());
    EXPECT_EQ (textColour (undo), juce::Colour (0xFF282828u));
    EXPECT_TRUE (redo.isEnabled());
    EXPECT_EQ (textColour (redo), juce::Colour (0xFFCCCCCCu));
}

TEST (EditorWindow, StoresTheWindowSizeWithinASecondOfAResize)
{
    EditorWindowRig rig;
    auto& editor = rig.open();
    editor.setSize (900, 547);

    const auto stored = [] {
        return EditorWindowRig::setting ("window_width") == "900" && EditorWindowRig::setting ("window_height") == "547";
    };

    EXPECT_TRUE (MessagePump::until (stored, 1100));
    EXPECT_EQ (rig.processor->windowWidth, 900);
    EXPECT_EQ (rig.processor->windowHeight, 547);

    // Checked every second, also without a change: a file that went missing
    // comes back with the size (a new file first holds the default).
    ASSERT_TRUE (VkUserFiles::getSettingsFile().deleteFile());
    EXPECT_TRUE (MessagePump::until (stored, 2100));

    // The next window of this processor opens at the stored size.
    rig.close();
    EXPECT_EQ (rig.open().getBounds(), Rect (0, 0, 900, 547));
}
} // namespace
