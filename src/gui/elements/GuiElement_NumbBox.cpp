/*
 * Builds one step's number box: a transparent rotary slider bound to the step's velocity, gate or
 * probability parameter, under a label that shows that value as text. Each slider change reaches
 * sliderValueChanged, which schedules an async update. handleAsyncUpdate then reads the slider and
 * sets the label, so a burst of changes collapses into one text update. The kind fixed at
 * construction picks the parameter ID, tooltip and text format from one shared table.
 */
#include "gui/elements/GuiElement_NumbBox.h"

#include "gui/elements/NumberBoxParts.h"

namespace
{
// Marks a slider whose changes the box shows; the slider draws no text, so it
// is never seen.
const juce::String changeMarker ("ctrlknob");

struct KindTexts
{
    const char* lane;
    const char* tooltip;
    const char* prefix;
    const char* suffix;
    double scale;
};

const KindTexts& textsOf (int kind)
{
    static const KindTexts kinds[] = {
        { "velo", "Velocity Level", "V-", "", 127.0 },
        { "gate", "Gate Ratio", "G-", "%", 100.0 },
        { "prob", "Probability", "P-", "%", 100.0 },
    };

    // Any kind outside 0..2 reads the velocity row, matching the constructor's fallback for
    // boxKind.
    return kinds[kind >= 0 && kind <= 2 ? kind : 0];
}
} // namespace

GuiElement_NumbBox::GuiElement_NumbBox (int kind, int step, juce::AudioProcessorValueTreeState& state)
    : boxKind (kind >= 0 && kind <= 2 ? kind : velocity)
{
    dragSlider.addListener (this);
    dragSlider.setTextValueSuffix (changeMarker);

    // Only the box hears the slider's mouse, not the slider's own children.
    dragSlider.addMouseListener (this, false);

    dragSlider.setVelocityBasedMode (true);
    // Holding ctrl, alt or command swaps velocity mode for plain dragging while it is held.
    dragSlider.setVelocityModeParameters (1.0, 1, 0.07, true, juce::ModifierKeys::ctrlAltCommandModifiers);
    dragSlider.setTextBoxStyle (juce::Slider::NoTextBox, false, 80, 20);

    // Outline, fill and text get alpha 0, so only the label is seen over the box.
    for (auto id : { juce::Slider::rotarySliderOutlineColourId, juce::Slider::rotarySliderFillColourId,
                     juce::Slider::textBoxTextColourId })
        dragSlider.setColour (id, juce::Colour (0x00FFFFFFu));

    dragSlider.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);

    const auto id = parameterID (boxKind, step);
    dragSlider.setTooltip (textsOf (boxKind).tooltip);
    dragSlider.setComponentID (id);
    addAndMakeVisible (dragSlider);

    // The binding sets the slider's range and value. Its update notifies this box, added as a
    // listener above, which schedules the first label text.
    sliderAttachment = std::make_unique<SliderBinding> (state, id, dragSlider);

    numberLabel.setJustificationType (juce::Justification::centred);
    NumberBoxParts::colourLabel (numberLabel, palette);
    numberLabel.setEditable (false, false);
    numberLabel.setInterceptsMouseClicks (false, false);
    numberLabel.setLookAndFeel (&VKBrindle_LookAndFeel_NumbBox);
    addAndMakeVisible (numberLabel);

    triggerAsyncUpdate();
    setOpaque (true);
}

GuiElement_NumbBox::~GuiElement_NumbBox()
{
    // The binding is destroyed here, before the slider member, because a binding must go before
    // its control.
    sliderAttachment.reset();
    dragSlider.removeMouseListener (this);
    cancelPendingUpdate();
}

juce::String GuiElement_NumbBox::parameterID (int kind, int step)
{
    // For example, kind 1 and step 3 give brindle_row1_step3gate.
    return "brindle_row1_step" + juce::String (step) + textsOf (kind).lane;
}

juce::String GuiElement_NumbBox::textFor (int kind, double value)
{
    const auto& texts = textsOf (kind);
    // Gate 0.5 gives 50, so G-050%; velocity 1.0 gives 127, so V-127.
    return texts.prefix + NumberBoxParts::threeDigits (juce::roundToInt (value * texts.scale)) + texts.suffix;
}

void GuiElement_NumbBox::mouseEnter (const juce::MouseEvent&)
{
    NumberBoxParts::colourOutlineAndText (numberLabel, palette, 0.5f, 0.9f);
}

void GuiElement_NumbBox::mouseExit (const juce::MouseEvent&)
{
    NumberBoxParts::colourOutlineAndText (numberLabel, palette, 0.0f, 0.0f);
}

void GuiElement_NumbBox::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (palette[69]));
}

void GuiElement_NumbBox::resized()
{
    NumberBoxParts::layOut (numberLabel, dragSlider, getWidth(), getHeight());
}

void GuiElement_NumbBox::sliderValueChanged (juce::Slider* slider)
{
    // Cancelling before triggering keeps at most one update pending.
    if (slider != nullptr && slider->getTextValueSuffix() == changeMarker)
    {
        cancelPendingUpdate();
        triggerAsyncUpdate();
    }
}

void GuiElement_NumbBox::handleAsyncUpdate()
{
    numberLabel.setText (textFor (boxKind, dragSlider.getValue()), juce::dontSendNotification);
}

void GuiElement_NumbBox::applyColours()
{
    NumberBoxParts::colourLabel (numberLabel, palette);
}
