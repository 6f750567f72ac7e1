/*
 * Tests the root and scale panel: two menus, one for root and one for scale, and a one-octave
 * keyboard whose held keys are the chosen scale moved to the chosen root and wrapped into 0 to 11.
 * The root and scale parameters are normalised as root / 12 and scale / 22. The panel polls them
 * on its timer and applies any change through an update that the message loop would otherwise run
 * later; here tick runs both at once. Further tests check the menus' item ids, how a root without
 * an item is shown, that no update is posted for a change undone within one tick, the keyboard's
 * layout and mouse handling, and the skin colours both set and drawn.
 */
#include <gtest/gtest.h>

#include "gui/panels/HeldKeys.h"
#include "gui/panels/VkBrindle_RootScalePanel.h"
#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
using RootScalePanel = BoundControlTest;
using Keys = juce::MidiKeyboardComponent;

// timerCallback notices a change and posts the update; handleUpdateNowIfNeeded runs it at once, so
// the checks that follow see the result without pumping messages.
void tick (VkBrindle_RootScalePanel& panel)
{
    panel.timerCallback();
    panel.handleUpdateNowIfNeeded();
}

// Turns plain indexes into normalised values: root 0 to 12 over 12, scale 0 to 22 over 22, so root
// 12 gives 1.0.
void showRootAndScale (PluginRig& rig, float root, float scale)
{
    rig.setWithoutHost ("brindle_row1_root", root / 12.0f);
    rig.setWithoutHost ("brindle_row1_scale", scale / 22.0f);
}

TEST_F (RootScalePanel, EveryScaleAtRootCHoldsItsNotes)
{
    VkBrindle_RootScalePanel panel (rig.state());

    // Listed in menu order, so entry s is the scale at index s.
    const struct { const char* name; const char* notes; } scales[] = {
        { "Chromatic", "0 1 2 3 4 5 6 7 8 9 10 11" }, { "Major", "0 2 4 5 7 9 11" },
        { "Natural Minor", "0 2 3 5 7 8 10" },        { "Harmonic Minor", "0 2 3 5 7 8 11" },
        { "Melodic Minor", "0 2 3 5 7 9 11" },        { "Dorian", "0 2 3 5 7 9 10" },
        { "Phrygian", "0 1 3 5 7 8 10" },             { "Lydian", "0 2 4 6 7 9 11" },
        { "Mixolydian", "0 2 4 5 7 9 10" },           { "Major Pentatonic", "0 2 4 7 9" },
        { "Minor Pentatonic", "0 3 5 7 10" },         { "Wholetone", "0 2 4 6 8 10" },
        { "Altered", "0 1 3 4 6 8 10" },              { "Blues", "0 3 5 6 7 10" },
        { "Flamenco", "0 1 4 5 7 8 11" },             { "Tritone", "0 1 4 6 7 10" },
        { "Gipsy", "0 2 3 6 7 8 10" },                { "Insen", "0 1 5 7 8 10" },
        { "Iwato", "0 1 5 6 10" },                    { "Ryukyu", "0 4 5 7 11" },
        { "Octatonic w-h", "0 2 3 5 6 8 9 11" },      { "Octatonic h-w", "0 1 3 4 6 7 9 10" },
        { "Ichikosucho", "0 2 4 5 6 7 9 11" },
    };

    ASSERT_EQ (panel.menus[1].getNumItems(), 23);

    for (int s = 0; s < 23; ++s)
    {
        showRootAndScale (rig, 0.0f, (float) s);
        tick (panel);
        EXPECT_EQ (panel.menus[1].getText(), scales[s].name) << s;
        // Item ids run one above the index, as a JUCE ComboBox keeps id 0 for nothing selected.
        EXPECT_EQ (panel.menus[1].getItemId (s), s + 1);
        EXPECT_EQ (heldKeys (panel.keyboardState), scales[s].notes) << scales[s].name;
    }
}

TEST_F (RootScalePanel, ScalesOnOtherRootsWrapIntoTheOneOctave)
{
    VkBrindle_RootScalePanel panel (rig.state());

    // Each note is the scale's offset plus the root, mod 12. D Major: 0 2 4 5 7 9 11 plus 2 gives
    // 2 4 6 7 9 11 13, and 13 wraps to 1. A Blues: 0 3 5 6 7 10 plus 9 gives 9 0 2 3 4 7. B
    // Wholetone: 0 2 4 6 8 10 plus 11 gives 11 1 3 5 7 9.
    const struct { float root, scale; const char* rootText; const char* notes; } cases[] = {
        { 2, 1, "D", "1 2 4 6 7 9 11" },              // D Major
        { 9, 13, "A", "0 2 3 4 7 9" },                // A Blues
        { 0, 9, "C", "0 2 4 7 9" },                   // C Major Pentatonic
        { 5, 0, "F", "0 1 2 3 4 5 6 7 8 9 10 11" },   // Chromatic, whatever the root
        { 11, 0, "B", "0 1 2 3 4 5 6 7 8 9 10 11" },
        { 11, 11, "B", "1 3 5 7 9 11" },              // B Wholetone
    };

    for (auto& c : cases)
    {
        showRootAndScale (rig, c.root, c.scale);
        tick (panel);
        EXPECT_EQ (panel.menus[0].getText(), c.rootText);
        EXPECT_EQ (heldKeys (panel.keyboardState), c.notes) << c.rootText << " " << c.scale;
    }
}

TEST_F (RootScalePanel, PicksWriteTheItemsValue)
{
    VkBrindle_RootScalePanel panel (rig.state());
    EXPECT_EQ (panel.menus[0].getComponentID(), "brindle_row1_root");
    EXPECT_EQ (panel.menus[1].getComponentID(), "brindle_row1_scale");
    EXPECT_EQ (panel.menus[0].getName(), "brindle_row1_root");

    // Item 7 is root 6; a pick writes the parameter and reaches the host as one gesture with the
    // normalised 6/12.
    panel.menus[0].setSelectedId (7, juce::sendNotificationSync);   // "F#"
    EXPECT_EQ (rig.value ("brindle_row1_root"), 6.0f);
    EXPECT_EQ (host.events(), gesture ("brindle_row1_root", 6.0f / 12.0f));

    panel.menus[1].setSelectedId (23, juce::sendNotificationSync);   // "Ichikosucho"
    EXPECT_EQ (rig.value ("brindle_row1_scale"), 22.0f);

    tick (panel);
    // Ichikosucho 0 2 4 5 6 7 9 11 plus 6, mod 12, gives 6 8 10 11 0 1 3 5, which is this list
    // when sorted.
    EXPECT_EQ (heldKeys (panel.keyboardState), "0 1 3 5 6 8 10 11") << "F# Ichikosucho";
}

TEST_F (RootScalePanel, RootWithoutAnItemEmptiesTheMenuAndDarkensTheKeyboard)
{
    VkBrindle_RootScalePanel panel (rig.state());
    showRootAndScale (rig, 2, 1);
    tick (panel);
    ASSERT_EQ (heldKeys (panel.keyboardState), "1 2 4 6 7 9 11");

    // Root 12 is normalised 1.0, and no root item has a value that high.
    showRootAndScale (rig, 12, 1);
    tick (panel);
    // With no item selected and an empty placeholder, the menu shows nothing, and no keys are
    // held.
    EXPECT_EQ (panel.menus[0].getSelectedId(), 0);
    EXPECT_EQ (panel.menus[0].getText(), "");
    EXPECT_EQ (panel.menus[0].getTextWhenNothingSelected(), "");
    EXPECT_EQ (heldKeys (panel.keyboardState), "");

    // A pick from the menu brings the keys back: C Major.
    panel.menus[0].setSelectedId (1, juce::sendNotificationSync);   // "C" picked again
    tick (panel);
    EXPECT_EQ (heldKeys (panel.keyboardState), "0 2 4 5 7 9 11");
}

TEST_F (RootScalePanel, ChangeAndReturnWithinOneTickPostsNothing)
{
    VkBrindle_RootScalePanel panel (rig.state());
    showRootAndScale (rig, 0, 1);
    tick (panel);
    // Starts from a state the panel has already applied, so nothing is waiting.
    ASSERT_FALSE (panel.isUpdatePending());

    showRootAndScale (rig, 0, 10);   // Minor Pentatonic ...
    showRootAndScale (rig, 0, 1);    // ... and back to Major before the next tick
    // The timer compares with what was last applied, so a change that is undone before it fires
    // posts no update.
    panel.timerCallback();
    EXPECT_FALSE (panel.isUpdatePending());
    EXPECT_EQ (heldKeys (panel.keyboardState), "0 2 4 5 7 9 11");

    showRootAndScale (rig, 0, 10);
    panel.timerCallback();
    // A change that is still there when the timer fires is posted, and held keys change only when
    // the update runs.
    EXPECT_TRUE (panel.isUpdatePending());
    panel.handleUpdateNowIfNeeded();
    EXPECT_EQ (heldKeys (panel.keyboardState), "0 3 5 7 10");
}

TEST_F (RootScalePanel, KeyboardShowsOneOctaveAndIgnoresTheMouse)
{
    VkBrindle_RootScalePanel panel (rig.state());

    EXPECT_EQ (panel.keyboard.getRangeStart(), 0);
    EXPECT_EQ (panel.keyboard.getRangeEnd(), 11);
    EXPECT_EQ (panel.keyboard.getBlackNoteLengthProportion(), 0.65f);

    // Both flags start true so that the check shows the call cleared them.
    bool self = true, children = true;
    panel.keyboard.getInterceptsMouseClicks (self, children);
    EXPECT_FALSE (self);
    EXPECT_FALSE (children);

    // 300 x 150 lands on halves (4.5 for the keyboard's top).
    const struct { int w, h, keyWidth; juce::Rectangle<int> keyboard, root, scale; } sizes[] = {
        { 360, 120, 48, { 7, 4, 337, 67 }, { 7, 83, 101, 35 }, { 115, 83, 229, 35 } },
        { 300, 150, 40, { 6, 4, 281, 84 }, { 6, 103, 84, 44 }, { 96, 103, 191, 44 } },
        { 250, 90, 33, { 5, 3, 232, 50 }, { 5, 62, 69, 26 }, { 79, 62, 158, 26 } },
        { 10, 6, 1, { 0, 0, 8, 3 }, { 0, 5, 2, 1 }, { 3, 5, 5, 1 } },
    };

    for (auto& s : sizes)
    {
        panel.setSize (s.w, s.h);
        EXPECT_EQ (panel.keyboard.getKeyWidth(), (float) s.keyWidth) << s.w;
        EXPECT_EQ (panel.keyboard.getBounds(), s.keyboard) << s.w;
        EXPECT_EQ (panel.menus[0].getBounds(), s.root) << s.w;
        EXPECT_EQ (panel.menus[1].getBounds(), s.scale) << s.w;
        EXPECT_EQ (panel.keyboard.getLowestVisibleKey(), 0) << s.w;
        // The last key's right edge must fall inside the keyboard, so the whole octave shows from
        // key 0.
        EXPECT_LE (panel.keyboard.getRectangleForKey (11).getRight(), (float) s.keyboard.getWidth())
            << "B must show without scrolling at " << s.w;
    }
}

TEST_F (RootScalePanel, SkinsRecolourKeysAndMenusButNotTheTransparentParts)
{
    VkBrindle_RootScalePanel panel (rig.state());

    // The colours before any skin is applied, to show that setColourTheme is what changes them.
    EXPECT_EQ (panel.keyboard.findColour (Keys::keyDownOverlayColourId).getARGB(), 0xFFCC6699u);
    EXPECT_EQ (panel.keyboard.findColour (Keys::whiteNoteColourId).getARGB(), 0xFFD1D1D1u);

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        panel.setColourTheme (skin);
        const auto p = PaletteTable::skin (skin);

        EXPECT_EQ (panel.keyboard.findColour (Keys::whiteNoteColourId).getARGB(), p[53]);
        EXPECT_EQ (panel.keyboard.findColour (Keys::blackNoteColourId).getARGB(), p[54]);
        EXPECT_EQ (panel.keyboard.findColour (Keys::keySeparatorLineColourId).getARGB(), p[55]);
        EXPECT_EQ (panel.keyboard.findColour (Keys::keyDownOverlayColourId).getARGB(), p[56]);

        // These parts use a colour whose alpha byte is zero in every skin, so they draw nothing.
        for (auto id : { (int) Keys::mouseOverKeyOverlayColourId, (int) Keys::textLabelColourId,
                         (int) Keys::upDownButtonBackgroundColourId, (int) Keys::upDownButtonArrowColourId,
                         (int) Keys::shadowColourId })
            EXPECT_EQ (panel.keyboard.findColour (id).getARGB(), 0x00DDDDDDu) << std::hex << id;

        for (auto& menu : panel.menus)
        {
            EXPECT_EQ (menu.findColour (juce::ComboBox::backgroundColourId).getARGB(), p[22]);
            EXPECT_EQ (menu.findColour (juce::ComboBox::outlineColourId).getARGB(), p[25]);
        }
    }
}

TEST_F (RootScalePanel, HeldKeysAreDrawnInTheSkinsHeldColour)
{
    // Installed as the default look for the test's scope, which sets the fonts the rendered images
    // use.
    VKBrindle_CustomLookAndFeel fonts;
    ScopedDefaultLook installed { fonts };
    GallerySheet sheet ("root_scale_panels", 2, 2);

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        // A new panel for each skin, so no colour is carried over from the skin before.
        VkBrindle_RootScalePanel panel (rig.state());
        panel.setColourTheme (skin);
        const auto p = PaletteTable::skin (skin);

        // D Major holds D and leaves C up; root 12 holds nothing.
        const struct { float root; const char* label; } states[] = { { 2, "D Major" }, { 12, "root 12" } };

        for (auto& st : states)
        {
            showRootAndScale (rig, st.root, 1);
            tick (panel);
            const auto image = OffscreenRender::component (panel, 360, 120);

            // Low on the white keys C (not in D Major) and D (held), below the black keys.
            const auto kb = panel.keyboard.getBounds();
            const auto lowY = kb.getBottom() - 5;
            // x + 24 and x + 72 are the middles of the 48 px white keys C and D; 5 px above the
            // bottom is below the black keys.
            const auto c = PixelProbe::at (image, kb.getX() + 24, lowY);
            const auto d = PixelProbe::at (image, kb.getX() + 48 + 24, lowY);
            EXPECT_EQ (c.getARGB(), p[53]) << skin << " " << st.label;
            // A held key is the white colour with the key-down overlay drawn over it; with nothing
            // held, D stays plain white.
            EXPECT_EQ (d.getARGB(), st.root < 12 ? juce::Colour (p[53]).overlaidWith (juce::Colour (p[56])).getARGB() : p[53])
                << skin << " " << st.label;
            sheet.add (juce::String (PaletteTable::skinName (skin)) + " " + st.label, image);
        }
    }

    // Every skin in both states has been added to the sheet, which is then written to a file.
    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
