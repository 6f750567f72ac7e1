/*
 * Shows row 1's root and scale menus under a one-octave keyboard that marks the scale's notes. The
 * constructor binds both menus to parameters and starts a 200 ms timer. On a change of selection,
 * the timer queues a deferred update, which clears the keyboard and presses one key per scale
 * offset. The keyboard takes no clicks, so only that update changes its keys.
 */
#include "gui/panels/VkBrindle_RootScalePanel.h"

#include "engine/ScaleTable.h"
#include "gui/panels/PanelMenuLook.h"

namespace
{
// Fully transparent: no hover highlight, key names, scroll buttons or shadow.
const juce::Colour invisible (0x00DDDDDDu);
} // namespace

VkBrindle_RootScalePanel::VkBrindle_RootScalePanel (juce::AudioProcessorValueTreeState& state)
{
    keyboard.setScrollButtonsVisible (false);
    // MIDI notes 0 to 11: one octave, with the scroll buttons hidden.
    keyboard.setAvailableRange (0, 11);
    keyboard.setBlackNoteLengthProportion (0.65f);
    keyboard.setInterceptsMouseClicks (false, false);

    using Keys = juce::MidiKeyboardComponent;
    // Start-up colours. applyColours later replaces the white, black, separator and key-down
    // colours, but the transparent ones stay.
    keyboard.setColour (Keys::whiteNoteColourId, juce::Colour (0xFFD1D1D1u));
    keyboard.setColour (Keys::blackNoteColourId, juce::Colour (0xFF121212u));
    keyboard.setColour (Keys::keySeparatorLineColourId, juce::Colour (0xFF121212u));
    keyboard.setColour (Keys::mouseOverKeyOverlayColourId, invisible);
    keyboard.setColour (Keys::keyDownOverlayColourId, juce::Colour (0xFFCC6699u));
    keyboard.setColour (Keys::textLabelColourId, invisible);
    keyboard.setColour (Keys::upDownButtonBackgroundColourId, invisible);
    keyboard.setColour (Keys::upDownButtonArrowColourId, invisible);
    keyboard.setColour (Keys::shadowColourId, invisible);
    addAndMakeVisible (keyboard);

    const char* parameterIDs[] = { "brindle_row1_root", "brindle_row1_scale" };

    for (int i = 0; i < 2; ++i)
    {
        auto& menu = menus[(size_t) i];
        PanelMenuLook::setUp (menu, VkBrindle_CLAF_FlatComboBox2);
        PanelMenuLook::colour (menu, palette);

        // Scale ids are index + 1, since id 0 means no selection. timerCallback subtracts the 1
        // again.
        if (i == rootMenu)
            PanelMenuLook::addNoteNames (menu);
        else
            for (int s = 0; s < ScaleTable::numScales; ++s)
                menu.addItem (ScaleTable::name (s), s + 1);

        // The menu's name and component id both carry its parameter ID.
        menu.setName (parameterIDs[i]);
        menu.setComponentID (parameterIDs[i]);
        menuAttachments[(size_t) i] = std::make_unique<ComboBinding> (state, parameterIDs[i], menu);
        addAndMakeVisible (menu);
    }

    startTimer (200);
    setOpaque (true);
}

VkBrindle_RootScalePanel::~VkBrindle_RootScalePanel()
{
    cancelPendingUpdate();
    stopTimer();
    menuAttachments[scaleMenu].reset();
    menuAttachments[rootMenu].reset();
}

void VkBrindle_RootScalePanel::timerCallback()
{
    // With nothing selected, getSelectedId gives 0, so the index is -1.
    const auto root = menus[rootMenu].getSelectedId() - 1;
    const auto scale = menus[scaleMenu].getSelectedId() - 1;

    // Only a change queues the keyboard update; an unchanged tick does nothing.
    if (root == shownRoot && scale == shownScale)
        return;

    shownRoot = root;
    shownScale = scale;
    cancelPendingUpdate();
    triggerAsyncUpdate();
}

void VkBrindle_RootScalePanel::handleAsyncUpdate()
{
    // Every key is released first, so no key from the previous scale stays down.
    keyboardState.allNotesOff (1);

    // A negative index leaves the keyboard empty. Otherwise each offset is added to the root and
    // folded into the octave: root 9 with offset 4 presses (9 + 4) % 12 = 1.
    if (shownScale < 0 || shownRoot < 0)
        return;

    // Several pitch classes may land on one note; it is simply held.
    for (auto offset : ScaleTable::row (shownScale))
        keyboardState.noteOn (1, (shownRoot + offset) % 12, 1.0f);
}

void VkBrindle_RootScalePanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (palette[1]));
}

void VkBrindle_RootScalePanel::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    // At least 1 pixel: with w = 300, round(39.9) = 40, so the keyboard is 7 × 40 + 1 = 281 wide.
    const auto keyWidth = juce::jmax (1, juce::roundToInt (0.133f * w));

    if (keyboard.getKeyWidth() != (float) keyWidth)
        keyboard.setKeyWidth ((float) keyWidth);

    // Seven white keys and one pixel: the whole octave without scrolling.
    const auto x0 = juce::roundToInt (0.02f * w);
    const auto y0 = juce::roundToInt (0.03f * h);
    const auto keyboardWidth = 7 * keyWidth + 1;
    const auto keyboardHeight = juce::roundToInt (0.56f * h);
    keyboard.setBounds (x0, y0, keyboardWidth, keyboardHeight);

    const auto bottom = juce::roundToInt (0.98f * h);
    // The menus start under the keyboard after a gap of at least 2 pixels, clamped to bottom so
    // their height stays zero or more.
    const auto top = juce::jmin (y0 + keyboardHeight + juce::jmax (2, juce::roundToInt (0.1f * h)), bottom);
    // The root menu takes 30% of the keyboard width: 281 gives (int) 84.3 = 84. The scale menu
    // runs from a gap of at least 1 pixel to the keyboard's right edge, and xs is clamped so its
    // width stays zero or more.
    const auto rootWidth = (int) (0.3f * (float) keyboardWidth);
    menus[rootMenu].setBounds (x0, top, rootWidth, bottom - top);

    const auto right = x0 + keyboardWidth;
    const auto xs = juce::jmin (x0 + rootWidth + juce::jmax (1, juce::roundToInt (0.02f * w)), right);
    menus[scaleMenu].setBounds (xs, top, right - xs, bottom - top);
}

void VkBrindle_RootScalePanel::applyColours()
{
    for (auto& menu : menus)
        PanelMenuLook::colour (menu, palette);

    using Keys = juce::MidiKeyboardComponent;
    // Four keyboard colours now come from the palette.
    keyboard.setColour (Keys::whiteNoteColourId, juce::Colour (palette[53]));
    keyboard.setColour (Keys::blackNoteColourId, juce::Colour (palette[54]));
    keyboard.setColour (Keys::keySeparatorLineColourId, juce::Colour (palette[55]));
    keyboard.setColour (Keys::keyDownOverlayColourId, juce::Colour (palette[56]));
}
