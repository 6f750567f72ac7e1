/*
 * Computes the row panels' shared rectangles from the panel's width and height and paints the
 * frame beneath their children. Every function is stateless: callers pass the size (and the
 * palette for painting) each time, so results follow any resize at once.
 */
#include "gui/panels/RowPanelFrame.h"

#include "gui/elements/LayoutMath.h"
#include "lookandfeel/LookHelpers.h"

namespace RowPanelFrame
{
juce::Rectangle<int> stepArea (int w, int h)
{
    auto area = juce::Rectangle<int> (w, h);
    area.removeFromLeft (LayoutMath::scaled (w, 0.1908f));

    const auto centreX = area.getX() + area.getWidth() / 2;
    const auto centreY = area.getY() + area.getHeight() / 2;
    // Scaling about the area's own centre shrinks it by the same amount on each side; the result
    // is the whole-pixel rectangle enclosing the scaled corners, so odd sizes may keep a pixel
    // more than the exact fraction.
    return area.transformedBy (juce::AffineTransform::scale (0.98f, 0.945f, (float) centreX, (float) centreY));
}

juce::Rectangle<int> captionColumn (int w, int h)
{
    auto area = juce::Rectangle<int> (w, h);
    // What remains is about 0.19 w wide, the same width as the vertical line's x in paint, so the
    // caption column ends at that line.
    area.removeFromRight (LayoutMath::scaled (w, 0.81f));
    area.removeFromLeft (LayoutMath::scaled (w, 0.01f));
    return area;
}

juce::Rectangle<int> setAllButtonsArea (int w, int h, float bottomFraction, float topFraction)
{
    auto area = juce::Rectangle<int> (w, h);
    area.removeFromLeft (LayoutMath::scaled (w, 0.065f));
    area.removeFromRight (LayoutMath::scaled (w, 0.81f));
    area.removeFromBottom (LayoutMath::scaled (h, bottomFraction));
    area.removeFromTop (LayoutMath::scaled (h, topFraction));
    return area;
}

void paint (juce::Graphics& g, const PaletteTable::Palette& palette, int w, int h, int lineY, const Caption& caption)
{
    const auto lineX = LayoutMath::scaled (w, 0.19f);

    // Background first, so the lines and the caption are drawn over it.
    g.fillAll (juce::Colour (palette[1]));
    g.setColour (juce::Colour (palette[5]));
    g.fillRect (lineX, 0, 1, h);
    // The horizontal line runs only from x 0 to the vertical line, underlining the caption column
    // alone.
    g.fillRect (0, lineY, lineX, 1);

    g.setFont (LookHelpers::fontFor ("Robot Bold", (float) caption.fontHeight, true));
    g.setColour (juce::Colour (palette[26]));
    // At most one line; the text may be squeezed horizontally down to half its width before it is
    // cut.
    g.drawFittedText (caption.text, caption.box, caption.justification, 1, 0.5f);
}
} // namespace RowPanelFrame
