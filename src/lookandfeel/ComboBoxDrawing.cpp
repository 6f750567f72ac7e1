/*
 * Shared combo-box pieces: arrowColour dims a box colour when the box is disabled, and
 * fillSmallArrow uses it to draw a downward triangle.
 */
#include "lookandfeel/ComboBoxDrawing.h"

namespace ComboBoxDrawing
{
juce::Colour arrowColour (const juce::ComboBox& box, int colourId)
{
    return box.findColour (colourId).withMultipliedAlpha (box.isEnabled() ? 1.0f : 0.3f);
}

void fillSmallArrow (juce::Graphics& g, const juce::ComboBox& box, int bx, int by, int bw, int bh)
{
    const auto x = (float) bx, y = (float) by, w = (float) bw, h = (float) bh;

    juce::Path arrow;
    // Tip at the centre, 0.65 down; the flat top runs from 0.7 to 0.3 of the width, 0.45 down.
    arrow.addTriangle (x + 0.5f * w, y + 0.65f * h, x + 0.7f * w, y + 0.45f * h, x + 0.3f * w, y + 0.45f * h);

    g.setColour (arrowColour (box, juce::ComboBox::textColourId));
    g.fillPath (arrow);
}
} // namespace ComboBoxDrawing
