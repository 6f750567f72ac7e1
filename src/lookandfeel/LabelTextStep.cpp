/*
 * Supplies the one text step the label looks share. draw sets a bold font from the row's typeface
 * and height, sets the row's colour and fits the text into the row's area. The two helpers give
 * callers values to put into a Row.
 */
#include "lookandfeel/LabelTextStep.h"

#include "lookandfeel/LookHelpers.h"

namespace LabelTextStep
{
void draw (juce::Graphics& g, const Row& row)
{
    g.setFont (LookHelpers::fontFor (row.typeface, row.height, true));
    g.setColour (row.colour);
    g.drawFittedText (row.text, row.area, row.justification, row.maxLines, row.minHorizontalScale);
}

juce::Colour textColour (const juce::Label& label)
{
    return label.findColour (juce::Label::textColourId, false);
}

juce::Rectangle<int> areaInsideBorder (const juce::Label& label)
{
    const auto border = label.getBorderSize();
    // A 100 x 20 label with a 2-px border on every side gives (2, 2, 96, 16); a label 3 px wide
    // gives width 0.
    return { border.getLeft(), border.getTop(),
             juce::jmax (0, label.getWidth() - border.getLeftAndRight()),
             juce::jmax (0, label.getHeight() - border.getTopAndBottom()) };
}
} // namespace LabelTextStep
