/*
 * Builds the MIDI settings page: a channel knob and lock toggle bound to parameters, the
 * transposer and re-trigger child panels, and a base-note menu tied to no parameter. The
 * constructor styles each control and adds it. resized places everything from fractions of the
 * page size. paint draws a fixed two-line storage note in the base-note column. applyColours
 * re-reads the palette on a skin change and passes the skin number to both child panels.
 */
#include "gui/panels/VkBrindle_MidiSettingPanel.h"

#include "gui/elements/LayoutMath.h"
#include "gui/elements/PanelColours.h"

namespace
{
// Fixed in every skin: the note is about where the setting is kept, not part of the theme.
const juce::Colour storageNoteColour (0xFFDDDDDDu);
} // namespace

VkBrindle_MidiSettingPanel::VkBrindle_MidiSettingPanel (juce::AudioProcessorValueTreeState& state,
                                                        juce::ComboBox::Listener* comboListener, int transposerNote,
                                                        const MidiReTriggerPanel::StoredNotes& reTriggerNotes,
                                                        int baseMidiNote)
{
    titleLabel.setText ("Midi", juce::dontSendNotification);
    titleLabel.setLookAndFeel (&VkBrindle_PanelLabel);
    titleLabel.setEditable (false);
    addAndMakeVisible (titleLabel);

    channelKnob.setLookAndFeel (&VkBrindle_CLAF_FlatNormalKnob);
    channelKnob.setArc (4.0840702f, 8.4823008f);
    channelKnob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    channelKnob.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (palette[41]));
    channelKnob.setColour (juce::Slider::textBoxTextColourId, juce::Colour (palette[42]));
    addAndMakeVisible (channelKnob);
    channelKnobAttachment = std::make_unique<SliderBinding> (state, "brindle_midi_midich", channelKnob);

    channelLabel.setText ("Out CH", juce::dontSendNotification);
    channelLabel.setLookAndFeel (&VkBrindle_CLAF_SimpleNameLabel);
    channelLabel.setEditable (false);
    addAndMakeVisible (channelLabel);

    lockButton.setButtonText ("Lock");
    // Clicking flips the toggle state, so the button holds the on/off value that its binding below
    // follows.
    lockButton.setClickingTogglesState (true);
    lockButton.setLookAndFeel (&VkCLAF_MidiLockButton);
    PanelColours::toggle (lockButton, palette);
    addAndMakeVisible (lockButton);
    lockButtonAttachment = std::make_unique<ButtonBinding> (state, "brindle_midichlock", lockButton);

    // The transposer gets the state and the re-trigger panel does not; both get the same combo
    // listener as the base-note menu.
    transposerPanel = std::make_unique<MidiTranspPanel> (state, comboListener, transposerNote);
    addAndMakeVisible (*transposerPanel);

    reTriggerPanel = std::make_unique<MidiReTriggerPanel> (comboListener, reTriggerNotes);
    addAndMakeVisible (*reTriggerPanel);

    baseNoteLabel.setText ("Base Midi Note", juce::dontSendNotification);
    baseNoteLabel.setLookAndFeel (&VkBrindle_CLAF_BaseMidiNoteLabel);
    baseNoteLabel.setEditable (false);
    baseNoteLabel.setColour (juce::Label::textColourId, juce::Colour (palette[6]));
    addAndMakeVisible (baseNoteLabel);

    baseNoteMenu.setName ("Base Midi Note");
    baseNoteMenu.setComponentID ("basemidinote");
    // The menu has no binding, so a pick leaves this page only through this listener, under the
    // component id set above.
    baseNoteMenu.addListener (comboListener);
    baseNoteMenu.setLookAndFeel (&VkBrindle_CLAF_FlatComboBox2);
    baseNoteMenu.setEditableText (false);
    baseNoteMenu.setJustificationType (juce::Justification::centredLeft);
    PanelColours::menu (baseNoteMenu, palette);

    // Item ids run from 1 to numBaseNotes and each label is 12 times its id: id 1 shows "12", id 8
    // shows "96". Ids start at 1 because a combo box keeps id 0 for no selection.
    for (int k = 1; k <= numBaseNotes; ++k)
        baseNoteMenu.addItem (juce::String (12 * k), k);

    // A note between two items shows the one below; the processor keeps using
    // the stored note until the user picks. Nothing is reported here.
    const auto baseItem = baseMidiNote / 12;
    // Integer division picks the item: 65 / 12 = 5 selects "60". 11 gives 0 and 108 gives 9, both
    // outside 1..8, so the menu opens with nothing selected.
    if (baseItem >= 1 && baseItem <= numBaseNotes)
        baseNoteMenu.setSelectedId (baseItem, juce::dontSendNotification);

    addAndMakeVisible (baseNoteMenu);

    // Opaque, because paint fills the whole area with the palette background.
    setOpaque (true);
}

VkBrindle_MidiSettingPanel::~VkBrindle_MidiSettingPanel()
{
    channelKnobAttachment.reset();
}

void VkBrindle_MidiSettingPanel::paint (juce::Graphics& g)
{
    using LayoutMath::scaled;
    const auto w = getWidth();
    const auto h = getHeight();

    g.fillAll (juce::Colour (palette[1]));

    // The note box is at least 2 pixels tall, and the font is 37% of it cut to whole points: a box
    // of 62 gives (int) 22.94 = 22.
    const auto noteHeight = juce::jmax (2, scaled (h, 0.31f));
    g.setColour (storageNoteColour);
    g.setFont (juce::Font ("Robot Medium", (float) (int) (0.37f * (float) noteHeight), juce::Font::bold));
    // The text may wrap onto two lines or squeeze to 20% horizontal scale to fit a box about as
    // wide as the base-note menu.
    g.drawFittedText ("This setting is stored\nin global setting file", scaled (w, 0.14f), scaled (h, 0.62f),
                      scaled (w, 0.083f), noteHeight, juce::Justification::left, 2, 0.2f);
}

void VkBrindle_MidiSettingPanel::resized()
{
    using LayoutMath::scaled;
    const auto w = getWidth();
    const auto h = getHeight();

    // Title: a narrow strip at the top left.
    const auto titleLeft = juce::jmin (scaled (w, 0.008f), w);
    // titleRight and titleBottom are margins from the far edges, not coordinates. Each is clamped
    // to the space the opposite margin leaves, so width and height stay zero or more. With w =
    // 1000, margins of 8 and 947 leave a title 45 wide.
    const auto titleRight = juce::jmin (scaled (w, 0.947f), w - titleLeft);
    const auto titleTop = juce::jmin (scaled (h, 0.04f), h);
    const auto titleBottom = juce::jmin (scaled (h, 0.73f), h - titleTop);
    titleLabel.setBounds (titleLeft, titleTop, w - titleLeft - titleRight, h - titleTop - titleBottom);

    // Channel column: knob, caption, lock toggle.
    const auto columnX = scaled (w, 0.07f);
    // The knob is square, with a side of half the page height, and the caption and toggle below
    // reuse that width so the column lines up.
    const auto knobSide = scaled (h, 0.5f);
    channelKnob.setBounds (columnX, scaled (h, 0.07f), knobSide, knobSide);

    const auto captionY = scaled (h, 0.07f) + knobSide + scaled (h, 0.02f);
    channelLabel.setBounds (columnX, captionY, knobSide, scaled (h, 0.16f));

    const auto lockBottom = scaled (h, 0.95f);
    // The toggle starts under the caption after a gap of at least 1 pixel, but never below
    // lockBottom, so its height stays zero or more on a short page.
    const auto lockY = juce::jmin (captionY + scaled (h, 0.16f) + juce::jmax (1, scaled (h, 0.04f)), lockBottom);
    lockButton.setBounds (columnX, lockY, knobSide, lockBottom - lockY);

    // Base-note column: caption over menu; paint puts the storage note below.
    const auto baseX = scaled (w, 0.14f);
    const auto baseWidth = scaled (w, 0.08f);
    const auto baseRowHeight = juce::jmax (2, scaled (h, 0.22f));
    baseNoteLabel.setBounds (baseX, scaled (h, 0.05f), baseWidth, baseRowHeight);
    // The menu sits one row plus a gap of at least 2 pixels below the caption's top, with the same
    // row height.
    baseNoteMenu.setBounds (baseX, scaled (h, 0.05f) + baseRowHeight + juce::jmax (2, scaled (h, 0.04f)), baseWidth,
                            baseRowHeight);

    const auto transposerMargin = scaled (h, 0.05f);
    transposerPanel->setBounds (scaled (w, 0.25f), transposerMargin, scaled (w, 0.26f),
                                juce::jmax (0, h - 2 * transposerMargin));

    const auto reTriggerMargin = juce::jmax (2, scaled (h, 0.1f));
    // The re-trigger panel starts at the transposer's right edge plus a gap of at least 2 pixels,
    // and uses its own larger vertical margin.
    reTriggerPanel->setBounds (scaled (w, 0.25f) + scaled (w, 0.26f) + juce::jmax (2, scaled (w, 0.03f)),
                               reTriggerMargin, scaled (w, 0.18f), juce::jmax (0, h - 2 * reTriggerMargin));
}

void VkBrindle_MidiSettingPanel::applyColours()
{
    // The title and channel caption get a text colour only here; the other lines repeat the
    // constructor's colours from the new palette.
    titleLabel.setColour (juce::Label::textColourId, juce::Colour (palette[6]));
    channelLabel.setColour (juce::Label::textColourId, juce::Colour (palette[6]));
    channelKnob.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (palette[41]));
    channelKnob.setColour (juce::Slider::textBoxTextColourId, juce::Colour (palette[42]));
    PanelColours::menu (baseNoteMenu, palette);
    baseNoteLabel.setColour (juce::Label::textColourId, juce::Colour (palette[6]));

    transposerPanel->setColourTheme (skinNumber());
    reTriggerPanel->setColourTheme (skinNumber());

    PanelColours::toggle (lockButton, palette);
}
