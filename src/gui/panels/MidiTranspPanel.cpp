/*
 * Shows the MIDI transposer: an on/off toggle bound to "brindle_midi_miditransp", a title and a
 * caption, a menu choosing which C is the centre key, and a small keyboard that only displays. The
 * keyboard follows the knob bound to "brindle_row1_tp". Each change of that knob queues an async
 * update, which clears the keyboard state's notes on channel 1 and lights the knob's note. The
 * centre-key menu is tied to no parameter and reports to the given combo listener. The constructor
 * selects the stored note asynchronously, so that listener hears it too.
 */
#include "gui/panels/MidiTranspPanel.h"

#include "gui/elements/LayoutMath.h"
#include "gui/elements/PanelColours.h"

namespace
{
constexpr auto transposeKnobId = "ctrlknob";
constexpr int keyboardChannel = 1;
} // namespace

MidiTranspPanel::MidiTranspPanel (juce::AudioProcessorValueTreeState& state, juce::ComboBox::Listener* comboListener,
                                  int transposerNote)
{
    onOffButton.setName ("Midi Transp OnOff");
    onOffButton.setLookAndFeel (&VkBrindle_CLAF_StepOnOff2);
    onOffButton.setClickingTogglesState (true);
    PanelColours::toggle (onOffButton, palette);
    addAndMakeVisible (onOffButton);
    onOffAttachment = std::make_unique<ButtonBinding> (state, "brindle_midi_miditransp", onOffButton);

    keyboard.setScrollButtonsVisible (false);
    keyboard.setAvailableRange (0, numKeyboardNotes - 1);
    keyboard.setBlackNoteLengthProportion (0.65f);
    // Clicks pass through the keyboard to the panel, so a key cannot be lit by hand.
    keyboard.setInterceptsMouseClicks (false, false);
    keyboard.setWantsKeyboardFocus (false);   // typed keys must not light notes either
    colourKeys();

    // No hover highlight, no key names, no shadow, no scroll buttons.
    const juce::Colour invisible (0x00DDDDDDu);
    for (auto id : { (int) juce::MidiKeyboardComponent::mouseOverKeyOverlayColourId,
                     (int) juce::MidiKeyboardComponent::textLabelColourId,
                     (int) juce::MidiKeyboardComponent::upDownButtonBackgroundColourId,
                     (int) juce::MidiKeyboardComponent::upDownButtonArrowColourId,
                     (int) juce::MidiKeyboardComponent::shadowColourId })
        keyboard.setColour (id, invisible);

    addAndMakeVisible (keyboard);

    for (auto [label, text] : { std::pair { &titleLabel, "Midi Transposer" },
                                std::pair { &centreLabel, "Center = MidiKey >" } })
    {
        addAndMakeVisible (*label);
        label->setText (text, juce::dontSendNotification);
        label->setLookAndFeel (&VkBrindle_MidiTranspLabel);
        label->setEditable (false);
        label->setJustificationType (juce::Justification::centredLeft);
    }

    // A look of the base no control here uses; it carries the menu colours a
    // skin-less panel would show.
    VkBrindle_CLAF_FlatComboBox.setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xFF404040u));
    VkBrindle_CLAF_FlatComboBox.setColour (juce::ComboBox::textColourId, juce::Colour (0xFFCFCFCFu));

    assignMenu.setName ("Midi Transp Midi Note Assign Menu");
    assignMenu.setComponentID ("miditransp_assignmenu");
    assignMenu.addListener (comboListener);
    assignMenu.setEditableText (false);
    assignMenu.setJustificationType (juce::Justification::centredLeft);
    assignMenu.setLookAndFeel (&VkBrindle_CLAF_FlatComboBox2);

    // Item k reads "C" followed by k - 1: item 1 is "C0" and item 5 is "C4".
    for (int k = 1; k <= numCentreNotes; ++k)
        assignMenu.addItem ("C" + juce::String (k - 1), k);

    addAndMakeVisible (assignMenu);
    selectCentreNote (transposerNote);

    transposeKnob.setName ("TP Child");
    // The panel listens to its own knob; sliderValueChanged checks the component ID, so any other
    // slider it hears is ignored.
    transposeKnob.addListener (this);
    transposeKnob.setComponentID (transposeKnobId);
    transposeKnobAttachment = std::make_unique<SliderBinding> (state, "brindle_row1_tp", transposeKnob);

    // The binding's first update tells no listener when the value equals the
    // slider's starting 0; this update shows the current key either way.
    triggerAsyncUpdate();

    setOpaque (true);
}

MidiTranspPanel::~MidiTranspPanel()
{
    // The bindings go before the listener is removed, while the button and the knob still exist.
    onOffAttachment.reset();
    transposeKnobAttachment.reset();
    transposeKnob.removeListener (this);
}

void MidiTranspPanel::selectCentreNote (int transposerNote)
{
    // Only the C of octaves 0..8 has an item; any other note shows no text,
    // reports nothing and so stays stored as it is.
    if (transposerNote % 12 != 0)
        return;

    // Note 60 gives item 5, "C4"; note 0 gives item 0, which has no entry, so nothing is selected.
    const auto item = transposerNote / 12;

    if (item >= 1 && item <= numCentreNotes)
        assignMenu.setSelectedId (item, juce::sendNotificationAsync);
}

void MidiTranspPanel::sliderValueChanged (juce::Slider* slider)
{
    if (slider == nullptr || slider->getComponentID() != transposeKnobId)
        return;

    // Cancelling first leaves at most one update queued for a burst of changes.
    cancelPendingUpdate();
    triggerAsyncUpdate();
}

void MidiTranspPanel::handleAsyncUpdate()
{
    const auto note = (int) transposeKnob.getValue();

    // A negative knob value leaves the keys as they are.
    if (note < 0)
        return;

    // Switches notes 0..127 of the channel off as one block under the state's lock.
    keyboardState.allNotesOff (keyboardChannel);
    // Every other note on the channel was just released, so only the knob's key shows as down.
    keyboardState.noteOn (keyboardChannel, note, 1.0f);
}

void MidiTranspPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (palette[1]));
}

void MidiTranspPanel::resized()
{
    using LayoutMath::scaled;
    const auto w = getWidth();
    const auto h = getHeight();

    const auto rowY = juce::jmax (1, scaled (h, 0.02f));
    const auto rowHeight = scaled (h, 0.22f);
    const auto right = scaled (w, 0.99f);
    const auto titleEnd = scaled (w, 0.48f);
    const auto centreEnd = scaled (w, 0.85f);

    onOffButton.setBounds (scaled (w, 0.01f), rowY, scaled (w, 0.13f), rowHeight);
    const auto x0 = onOffButton.getX();

    // Each x is clamped to the end of its own region, so on a narrow panel a label's width shrinks
    // to 0 instead of turning negative.
    const auto titleX = juce::jmin (onOffButton.getRight() + juce::jmax (2, scaled (w, 0.014f)), titleEnd);
    titleLabel.setBounds (titleX, rowY, titleEnd - titleX, rowHeight);

    const auto centreX = juce::jmin (titleEnd + juce::jmax (2, scaled (w, 0.02f)), centreEnd);
    centreLabel.setBounds (centreX, rowY, centreEnd - centreX, rowHeight);

    const auto menuX = juce::jmin (centreEnd + juce::jmax (2, scaled (w, 0.015f)), right);
    assignMenu.setBounds (menuX, rowY, right - menuX, rowHeight);

    const auto keyWidth = juce::jmax (1, scaled (w, 0.063f));
    // setKeyWidth is called only when the width changes.
    if (keyboard.getKeyWidth() != (float) keyWidth)
        keyboard.setKeyWidth ((float) keyWidth);

    // 15 white keys for notes 0..24 and the last separator line.
    const auto keysTop = juce::jmin (scaled (h, 0.32f), scaled (h, 0.95f));
    const auto keysHeight = scaled (h, 0.95f) - keysTop;
    auto keysWidth = 15 * keyWidth + 1;

    // If the keys would run past right, they shrink to the room between x0 and right.
    if (x0 + keysWidth > right)
        keysWidth = right - juce::jmin (x0, right);

    // With a key width of 63, keysWidth is 15 * 63 + 1 = 946. For w 1000 and x0 10, centreX0 is 10
    // + 980 / 2 = 500, so the keys start at x 27.
    const auto centreX0 = x0 + juce::jmax (0, w - 2 * x0) / 2;
    keyboard.setBounds (centreX0 - keysWidth / 2, keysTop, keysWidth, keysHeight);
}

void MidiTranspPanel::applyColours()
{
    PanelColours::toggle (onOffButton, palette);

    PanelColours::menu (assignMenu, palette);

    titleLabel.setColour (juce::Label::textColourId, juce::Colour (palette[6]));
    centreLabel.setColour (juce::Label::textColourId, juce::Colour (palette[6]));

    // colourKeys sets the key colours from palette entries 53 to 56 and leaves the invisible
    // overlay colours set in the constructor untouched.
    colourKeys();
}

void MidiTranspPanel::colourKeys()
{
    keyboard.setColour (juce::MidiKeyboardComponent::whiteNoteColourId, juce::Colour (palette[53]));
    keyboard.setColour (juce::MidiKeyboardComponent::blackNoteColourId, juce::Colour (palette[54]));
    keyboard.setColour (juce::MidiKeyboardComponent::keySeparatorLineColourId, juce::Colour (palette[55]));
    keyboard.setColour (juce::MidiKeyboardComponent::keyDownOverlayColourId, juce::Colour (palette[56]));
}
