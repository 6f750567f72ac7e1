/*
 * Shared layout and colour helpers for the number boxes, applied to the label and slider each box
 * owns.
 */
#include "gui/elements/NumberBoxParts.h"

namespace NumberBoxParts
{
void layOut (juce::Label& label, juce::Slider& slider, int w, int h)
{
    label.setBounds (0, 0, w, h);
    // For a 60 x 20 box the slider spans -30,-10 to 90,30.
    slider.setBounds (-(w / 2), -(h / 2), 2 * w, 2 * h);
}

void colourOutlineAndText (juce::Label& label, const PaletteTable::Palette& palette, float outlineBrightening,
                           float textBrightening)
{
    // Brightening by 0 leaves a colour exactly as it is.
    label.setColour (juce::Label::outlineColourId, juce::Colour (palette[21]).brighter (outlineBrightening));
    label.setColour (juce::Label::textColourId, juce::Colour (palette[19]).brighter (textBrightening));
}

void colourLabel (juce::Label& label, const PaletteTable::Palette& palette)
{
    label.setColour (juce::Label::backgroundColourId, juce::Colour (palette[20]));
    // Sets outline and text to their unbrightened colours, as after the pointer leaves.
    colourOutlineAndText (label, palette, 0.0f, 0.0f);
}

juce::String threeDigits (int n)
{
    return juce::String (n).paddedLeft ('0', 3);
}
} // namespace NumberBoxParts
