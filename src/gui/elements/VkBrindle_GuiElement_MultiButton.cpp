/*
 * Builds the octave slider of one row-1 step at a fixed 49 by 14 design size. Each layout scales
 * it to the editor width, which it reads through a shared Value. SnapSlider turns every drag
 * position into one of the whole octaves 0..4.
 */
#include "gui/elements/VkBrindle_GuiElement_MultiButton.h"

#include <cmath>

VkBrindle_GuiElement_MultiButton::VkBrindle_GuiElement_MultiButton (int stepNumber,
                                                                    juce::AudioProcessorValueTreeState& state,
                                                                    const juce::Value& guiWidth)
{
    guiWidthValue.referTo (guiWidth);

    const auto parameterID = "brindle_row1_step" + juce::String (stepNumber) + "oct";
    selectorSlider.setComponentID (parameterID);
    selectorSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    selectorSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    selectorSlider.setTooltip ("Step Octave");
    selectorSlider.setLookAndFeel (&VkBrindle_CLAF_OctSlider);
    addAndMakeVisible (selectorSlider);

    sliderAttachment = std::make_unique<SliderBinding> (state, parameterID, selectorSlider);

    setOpaque (true);
}

VkBrindle_GuiElement_MultiButton::~VkBrindle_GuiElement_MultiButton()
{
    sliderAttachment.reset();
}

double VkBrindle_GuiElement_MultiButton::SnapSlider::snapValue (double attemptedValue, DragMode)
{
    // The cut points are float literals widened to double, so each is that number's float
    // rounding. Example: an attempted 1.7 snaps to 2, and 3.64 snaps to 4.
    if (attemptedValue < (double) 0.12f) return 0.0;
    if (attemptedValue < (double) 1.66f) return 1.0;
    if (attemptedValue < (double) 2.49f) return 2.0;
    if (attemptedValue < (double) 3.64f) return 3.0;
    return 4.0;
}

void VkBrindle_GuiElement_MultiButton::resized()
{
    selectorSlider.setBounds (0, 0, designWidth, designHeight);

    // Before the first layout the width may be 0: a zero scale has no inverse
    // for mouse positions, so the slider stays unscaled until a width arrives.
    const auto width = std::trunc (static_cast<double> (guiWidthValue.getValue()));
    // Example: a width of 626 against the reference 1252 gives scale 0.5, so the 49 by 14 slider
    // draws at 24.5 by 7.
    const auto scale = (float) width / referenceWidth;

    if (width >= 1.0 && std::isfinite (scale))
        selectorSlider.setTransform (juce::AffineTransform::scale (scale));
    else
        selectorSlider.setTransform ({});
}

void VkBrindle_GuiElement_MultiButton::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (palette[69]));
}
