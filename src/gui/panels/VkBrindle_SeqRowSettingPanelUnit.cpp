/*
 * Builds and lays out one sequencer row's settings unit in the kind its row index selects. The
 * constructor adds the title and, for rows 2 and 3, the target panel, then calls buildRowOne or
 * buildValueRow. Every knob passes through addKnob, which keeps its parameter binding in
 * sliderAttachments, and every caption passes through addCaption. resized places the title and
 * then runs the layout of the same kind. lastCustomState is shared by the timer and layoutRowOne,
 * so a relayout shows the same scale panel as the last tick did.
 */
#include "gui/panels/VkBrindle_SeqRowSettingPanelUnit.h"

#include "gui/elements/ButtonStrip.h"
#include "gui/elements/LayoutMath.h"

namespace
{
using LayoutMath::scaled;

// The knobs' arc, in single precision as the looks draw it.
constexpr float arcStart = 1.3f * juce::MathConstants<float>::pi;
// The sweep is 2.7π − 1.3π = 1.4π radians, which is 252 degrees, and it is the same for every knob
// in the unit.
constexpr float arcEnd = 2.7f * juce::MathConstants<float>::pi;

/** The bounds with left, right, top and bottom taken off in that order, none
    taking more than is left. */
juce::Rectangle<int> inset (juce::Rectangle<int> area, int left, int right, int top, int bottom)
{
    // Each cut is limited to what remains. A strip 100 wide with left 30 and right 80 loses 30 and
    // then the remaining 70, ending 0 wide, never negative.
    area.removeFromLeft (left);
    area.removeFromRight (right);
    area.removeFromTop (top);
    area.removeFromBottom (bottom);
    return area;
}
} // namespace

VkBrindle_SeqRowSettingPanelUnit::VkBrindle_SeqRowSettingPanelUnit (juce::AudioProcessorValueTreeState& state,
                                                                    juce::Button::Listener* buttonListener,
                                                                    int row)
    : rowIndex (row)
{
    // 0 means Custom off, so until a tick finds the switch on, layoutRowOne shows only the root
    // and scale panel.
    lastCustomState = 0;

    titleLabel.setLookAndFeel (&VkBrindle_PanelLabel);
    titleLabel.setEditable (false);
    titleLabel.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (titleLabel);

    // Only rows 2 and 3 get a target panel; for row 1 the pointer stays null, which applyColours
    // checks.
    if (! isRowOne())
    {
        targetParamPanel = std::make_unique<VkBrindle_TargetParamPanel> (state, true, rowIndex);
        addAndMakeVisible (*targetParamPanel);
    }

    titleLabel.setText ("SEQ" + juce::String (rowIndex + 1), juce::dontSendNotification);

    if (isRowOne())
        buildRowOne (state, buttonListener);
    else
        buildValueRow (state);

    // The timer is started for both kinds, but its callback returns at once unless this is row 1.
    startTimer (timerIntervalMs);
    setOpaque (true);
}

void VkBrindle_SeqRowSettingPanelUnit::buildRowOne (juce::AudioProcessorValueTreeState& state,
                                                    juce::Button::Listener* buttonListener)
{
    // Both scale panels are made and added here. Which one is visible is decided by layoutRowOne
    // and the timer from lastCustomState.
    rootScalePanel = std::make_unique<VkBrindle_RootScalePanel> (state);
    addAndMakeVisible (*rootScalePanel);

    // The button listener goes only to the custom-scale panel; nothing else in the unit reports
    // clicks.
    customScalePanel = std::make_unique<VkBrindle_CustomScalePanel> (state, buttonListener);
    addAndMakeVisible (*customScalePanel);

    // Coloured by the first skin only, like the title.
    customScaleButton.setName ("Custom Scale");
    customScaleButton.setButtonText ("Custom");
    customScaleButton.setLookAndFeel (&VkBrindle_CLAF_SlaveButton);
    customScaleButton.setClickingTogglesState (true);
    addAndMakeVisible (customScaleButton);
    // Because of this binding the toggle state follows "brindle_customscale", and the timer reads
    // that state instead of listening to the button.
    customScaleAttachment = std::make_unique<ButtonBinding> (state, "brindle_customscale", customScaleButton);

    // Each snap knob gets its name here. addKnob then binds it under its parameter ID, which also
    // becomes its component ID.
    knobRangeKnob = std::make_unique<SnapKnobKnobRange> ("knobRange");
    addKnob (*knobRangeKnob, VkBrindle_CLAF_FlatNormalKnob, state, "brindle_row1_knobrange");

    globalOctaveKnob = std::make_unique<SnapKnobGoct> ("goct");
    addKnob (*globalOctaveKnob, VkBrindle_CLAF_LfoDepthKnob, state, "brindle_row1_goct");

    transposeKnob = std::make_unique<SnapKnobTp> ("tp");
    addKnob (*transposeKnob, VkBrindle_CLAF_LfoDepthKnob, state, "brindle_row1_tp");

    swingKnob.setName ("swing");
    addKnob (swingKnob, VkBrindle_CLAF_FlatNormalKnob, state, "brindle_swing_amount");

    swingPolarityButton.setName ("Swing Polarity");
    swingPolarityButton.setLookAndFeel (&VkBrindle_CLAF_PolarityButton);
    swingPolarityButton.setClickingTogglesState (true);
    ButtonStrip::colourButton (swingPolarityButton, palette, 43);
    addAndMakeVisible (swingPolarityButton);
    swingPolarityAttachment = std::make_unique<ButtonBinding> (state, "brindle_swing_polarity", swingPolarityButton);

    // There are five captions for five labels. Index 0 (rootScaleCaption) is left-justified over
    // the scale panels; indices 1 to 4 are centred and follow the knob order used by layoutRowOne.
    const char* captions[] = { "Root / Scale", "Knob Range", "Goct", "TP", "Swing" };

    for (int i = 0; i < (int) captionLabels.size(); ++i)
        addCaption (captionLabels[(size_t) i], "Param Labels", captions[i], VkBrindle_ParamNameLabel,
                    i == rootScaleCaption ? juce::Justification::left : juce::Justification::centred);
}

// Only captionLabels 0 and 1 are set up here; labels 2 to 4 and the row-1 knobs are never added in
// this kind.
void VkBrindle_SeqRowSettingPanelUnit::buildValueRow (juce::AudioProcessorValueTreeState& state)
{
    // The look draws "RND" and "Output" for these two by their texts.
    addCaption (captionLabels[rndGroupCaption], "Param Labels", "rnd", VkBrindle_CLAF_OutputMinMaxLabel,
                juce::Justification::centredLeft);
    addCaption (captionLabels[minMaxGroupCaption], "Param Labels", "minmax", VkBrindle_CLAF_OutputMinMaxLabel,
                juce::Justification::centredLeft);

    // Index 1 gives "brindle_row2", so that row's random-range knob binds to
    // "brindle_row2_rndrange".
    const auto prefix = "brindle_row" + juce::String (rowIndex + 1);
    // The table order decides the order in which bindings are made, not the layout. knob holds the
    // outputKnobs slot, and two of the knobs share the name "range".
    const struct { int knob; const char* name; const char* parameter; } outputs[] = {
        { outputMinimum, "min", "_outputmin" },
        { outputRange, "range", "_outputrange" },
        { randomRange, "range", "_rndrange" },
    };

    for (auto& o : outputs)
    {
        auto& knob = outputKnobs[(size_t) o.knob];
        knob.setName (o.name);
        addKnob (knob, VkBrindle_CLAF_FlatNormalKnob, state, prefix + o.parameter);
    }

    // The caption order is random range, minimum, output range. This matches the captionedKnobs
    // order in layoutValueRow, not the outputKnobs slot order.
    const char* captions[] = { "Range", "Min", "Range" };

    for (int i = 0; i < (int) knobCaptionLabels.size(); ++i)
        addCaption (knobCaptionLabels[(size_t) i], {}, captions[i], VkBrindle_ParamNameLabel,
                    juce::Justification::centred);
}

void VkBrindle_SeqRowSettingPanelUnit::addKnob (RotaryKnob& knob, juce::LookAndFeel& look,
                                                juce::AudioProcessorValueTreeState& state, const juce::String& id)
{
    // The knob is fully set up and shown before its binding is made, and the binding then lives in
    // sliderAttachments until the destructor.
    knob.setLookAndFeel (&look);
    knob.setArc (arcStart, arcEnd);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    knob.setComponentID (id);
    colourKnob (knob);
    addAndMakeVisible (knob);
    sliderAttachments.push_back (std::make_unique<SliderBinding> (state, id, knob));
}

void VkBrindle_SeqRowSettingPanelUnit::addCaption (juce::Label& label, const juce::String& name,
                                                   const juce::String& text, juce::LookAndFeel& look,
                                                   juce::Justification justification)
{
    // The text colour is palette entry 6, which applyColours sets again. Clicks pass through the
    // label to whatever lies under it.
    label.setName (name);
    label.setText (text, juce::dontSendNotification);
    label.setLookAndFeel (&look);
    label.setEditable (false);
    label.setJustificationType (justification);
    label.setColour (juce::Label::textColourId, juce::Colour (palette[6]));
    label.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (label);
}

VkBrindle_SeqRowSettingPanelUnit::~VkBrindle_SeqRowSettingPanelUnit()
{
    // The timer is stopped first so no tick can touch the scale panels while they are being reset.
    stopTimer();

    swingPolarityAttachment.reset();
    customScaleAttachment.reset();

    // Bindings are removed newest first, and all of them go before the knobs and panels they are
    // attached to are destroyed.
    while (! sliderAttachments.empty())
        sliderAttachments.pop_back();

    rootScalePanel.reset();
    customScalePanel.reset();
    targetParamPanel.reset();
}

void VkBrindle_SeqRowSettingPanelUnit::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (palette[1]));
}

void VkBrindle_SeqRowSettingPanelUnit::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    // Row 1's title takes 1% off the left and 89.8% off the right; rows 2 and 3 take 2.1% and 87%.
    // Both kinds keep the band from 3% to 26% of the height.
    titleLabel.setBounds (inset (getLocalBounds(), scaled (w, isRowOne() ? 0.01f : 0.021f),
                                 scaled (w, isRowOne() ? 0.898f : 0.87f), scaled (h, 0.03f), scaled (h, 0.74f)));

    if (isRowOne())
        layoutRowOne();
    else
        layoutValueRow();
}

void VkBrindle_SeqRowSettingPanelUnit::layoutRowOne()
{
    const auto w = getWidth();
    const auto h = getHeight();
    // Four knobs sit in one line, each knobSize square and one pitch apart, and a caption wider
    // than its knob is centred under each one.
    const auto knobSize = scaled (w, 0.103f);
    const auto pitch = knobSize + scaled (w, 0.028f);
    const auto x0 = scaled (w, 0.11f);
    const auto knobY = scaled (h, 0.18f);
    const auto captionWidth = scaled (w, 0.14f);
    const auto captionHeight = scaled (h, 0.24f);

    // The order is the same as captions 1 to 4 and as knobs(), so index i pairs a knob with its
    // caption.
    juce::Slider* rowKnobs[] = { knobRangeKnob.get(), globalOctaveKnob.get(), transposeKnob.get(), &swingKnob };

    for (int i = 0; i < 4; ++i)
    {
        const auto x = x0 + i * pitch;
        rowKnobs[i]->setBounds (x, knobY, knobSize, knobSize);
        captionLabels[(size_t) (firstKnobCaption + i)].setBounds (x + knobSize / 2 - captionWidth / 2,
                                                                  knobY + knobSize, captionWidth, captionHeight);
    }

    // The polarity switch sits above the swing knob, the fourth one at x0 + 3 × pitch, and is
    // inset by 16% of the knob on each side, at least 2 px. A 100 px knob gives a margin of 16, a
    // width of 68 and a height of 25.
    const auto polarityMargin = juce::jmax ((int) (0.16f * (float) knobSize), 2);
    swingPolarityButton.setBounds (x0 + 3 * pitch + polarityMargin, scaled (h, 0.035f),
                                   juce::jmax (knobSize - 2 * polarityMargin, 0),
                                   (int) (0.25f * (float) juce::jmax (knobSize, 0)));

    // As wide as seven keys of at least one pixel, plus one.
    const auto panelX = scaled (w, 0.652f);
    const auto panelWidth = 7 * juce::jmax (scaled (w, 0.045f), 1) + 1;
    const auto headY = scaled (h, 0.001f);
    const auto headHeight = scaled (h, 0.26f);
    captionLabels[rootScaleCaption].setBounds (panelX, headY, panelWidth, headHeight);

    // The switch sits on the caption's right end, so it must be in front of it.
    const auto switchHeight = (int) (0.7f * (float) headHeight);
    const auto switchRight = scaled (w, 0.97f);
    // The jmin keeps switchX at or left of switchRight, so the switch width is never negative.
    const auto switchX = juce::jmin (scaled (w, 0.85f), switchRight);
    customScaleButton.setBounds (switchX, headY + headHeight / 2 - switchHeight / 2, switchRight - switchX,
                                 switchHeight);
    customScaleButton.toFront (false);

    // A relayout reapplies the visibility from lastCustomState: 0 shows only the root and scale
    // panel, 1 shows only the custom-scale panel.
    rootScalePanel->setVisible (lastCustomState != 1);
    customScalePanel->setVisible (lastCustomState != 0);

    const auto panelBottom = scaled (h, 0.95f);
    // The panels start one gap (at least 1 px) under the caption but no lower than panelBottom, so
    // their height is zero or more. Both get the same bounds, and only one of them is shown at a
    // time.
    const auto panelY = juce::jmin (headY + headHeight + juce::jmax (scaled (h, 0.01f), 1), panelBottom);
    rootScalePanel->setBounds (panelX, panelY, panelWidth, panelBottom - panelY);
    customScalePanel->setBounds (panelX, panelY, panelWidth, panelBottom - panelY);
}

void VkBrindle_SeqRowSettingPanelUnit::layoutValueRow()
{
    const auto w = getWidth();
    const auto h = getHeight();
    // Random range goes on the left, then minimum and output range side by side 1.3% of the width
    // apart, all at 31% of the height.
    const auto knobSize = scaled (w, 0.12f);
    const auto knobY = scaled (h, 0.31f);
    const auto minimumX = scaled (w, 0.308f);

    outputKnobs[randomRange].setBounds (scaled (w, 0.152f), knobY, knobSize, knobSize);
    outputKnobs[outputMinimum].setBounds (minimumX, knobY, knobSize, knobSize);
    outputKnobs[outputRange].setBounds (minimumX + knobSize + scaled (w, 0.013f), knobY, knobSize, knobSize);

    // This layout runs only for rows 2 and 3, where the constructor made targetParamPanel. The
    // panel takes everything right of 59% of the width.
    targetParamPanel->setBounds (inset (getLocalBounds(), scaled (w, 0.59f), scaled (w, 0.004f), scaled (h, 0.01f),
                                        scaled (h, 0.01f)));

    // The "rnd" caption heads the random-range knob, and the wider "minmax" caption spans both the
    // minimum and output-range knobs.
    captionLabels[rndGroupCaption].setBounds (scaled (w, 0.16f), scaled (h, 0.13f), scaled (w, 0.11f),
                                              scaled (h, 0.14f));
    captionLabels[minMaxGroupCaption].setBounds (scaled (w, 0.33f), scaled (h, 0.13f), scaled (w, 0.22f),
                                                 scaled (h, 0.14f));

    // Each caption as wide as the random-range knob, centred under its own knob.
    const auto captionWidth = outputKnobs[randomRange].getWidth();
    const int captionedKnobs[] = { randomRange, outputMinimum, outputRange };

    for (int i = 0; i < 3; ++i)
    {
        const auto& knob = outputKnobs[(size_t) captionedKnobs[i]];
        knobCaptionLabels[(size_t) i].setBounds (knob.getX() + knob.getWidth() / 2 - captionWidth / 2,
                                                 scaled (h, 0.73f), captionWidth, scaled (h, 0.21f));
    }
}

void VkBrindle_SeqRowSettingPanelUnit::timerCallback()
{
    if (! isRowOne())
        return;

    // The callback reads the switch itself, which its binding keeps in step with the parameter.
    const auto state = customScaleButton.getToggleState() ? 1 : 0;

    if (state == lastCustomState)
        return;

    lastCustomState = state;
    // This follows the same rule as layoutRowOne: 0 shows root and scale, 1 shows custom scale.
    rootScalePanel->setVisible (state == 0);
    customScalePanel->setVisible (lastCustomState != 0);
}

std::vector<juce::Slider*> VkBrindle_SeqRowSettingPanelUnit::knobs()
{
    // Only this kind's knobs are returned, because for rows 2 and 3 the row-1 knob pointers are
    // null. Rows 2 and 3 return outputKnobs in slot order.
    if (isRowOne())
        return { knobRangeKnob.get(), globalOctaveKnob.get(), transposeKnob.get(), &swingKnob };

    return { &outputKnobs[0], &outputKnobs[1], &outputKnobs[2] };
}

void VkBrindle_SeqRowSettingPanelUnit::colourKnob (juce::Slider& knob)
{
    // The outline colour comes from palette entry 41 and the text colour from 42; the text colour
    // is set even though the knobs have no text box.
    knob.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (palette[41]));
    knob.setColour (juce::Slider::textBoxTextColourId, juce::Colour (palette[42]));
}

void VkBrindle_SeqRowSettingPanelUnit::applyColours()
{
    titleLabel.setColour (juce::Label::textColourId, juce::Colour (palette[6]));

    for (auto& label : captionLabels)
        label.setColour (juce::Label::textColourId, juce::Colour (palette[6]));

    for (auto& label : knobCaptionLabels)
        label.setColour (juce::Label::textColourId, juce::Colour (palette[6]));

    for (auto* knob : knobs())
        colourKnob (*knob);

    if (isRowOne())
    {
        ButtonStrip::colourButton (swingPolarityButton, palette, 43);
        ButtonStrip::colourButton (customScaleButton, palette, 15);
    }

    // Panels of the other kind are null and skipped: the target panel for row 1, and both scale
    // panels for rows 2 and 3.
    for (VkBrindle_GuiCommon* panel : { static_cast<VkBrindle_GuiCommon*> (targetParamPanel.get()),
                                        static_cast<VkBrindle_GuiCommon*> (rootScalePanel.get()),
                                        static_cast<VkBrindle_GuiCommon*> (customScalePanel.get()) })
        if (panel != nullptr)
            panel->setColourTheme (skinNumber());
}
