/*
 * Paints the tabs of a juce TabbedButtonBar as slanted, corner-rounded outlines whose closing side
 * runs past the edge that faces the content, so each tab seems to join the panel. drawTabButton
 * builds the outline with createTabButtonShape in active-area coordinates and shifts it into
 * place. It then casts a drop shadow from it, fills and strokes it through fillTabButtonShape, and
 * draws the caption with drawTabButtonText. captionColour picks the text colour from colours set
 * on the button or on this look. Behind the front tab the bar gets a short shaded strip and a dark
 * line along the content edge, and no other background.
 */
#include "lookandfeel/VkBrindle_CLAF_TabPanel.h"

#include "lookandfeel/LookHelpers.h"

namespace
{
// True for bars whose tabs are stacked down the left or right side; callers use it to decide which
// axis is the tab's depth.
bool isVertical (const juce::TabBarButton& button)
{
    return button.getTabbedButtonBar().isVertical();
}
} // namespace

void VkBrindle_CLAF_TabPanel::drawTabButton (juce::TabBarButton& button, juce::Graphics& g, bool isMouseOver,
                                             bool isMouseDown)
{
    juce::Path shape;
    // The shape comes back at the origin of the active area, so it must be translated before the
    // shadow and fill are drawn in button coordinates.
    createTabButtonShape (button, shape, isMouseOver, isMouseDown);

    const auto activeArea = button.getActiveArea();
    shape.applyTransform (juce::AffineTransform::translation ((float) activeArea.getX(), (float) activeArea.getY()));

    // The shadow, with radius 2 and offset one pixel down, is drawn first so the tab's fill then
    // paints over it.
    juce::DropShadow (juce::Colour (shadowColour), 2, { 0, 1 }).drawForPath (g, shape);

    fillTabButtonShape (button, g, shape, isMouseOver, isMouseDown);
    drawTabButtonText (button, g, isMouseOver, isMouseDown);
}

void VkBrindle_CLAF_TabPanel::createTabButtonShape (juce::TabBarButton& button, juce::Path& p, bool, bool)
{
    const auto activeArea = button.getActiveArea();
    const auto w = (float) activeArea.getWidth();
    const auto h = (float) activeArea.getHeight();
    // Depth is the tab's size across the bar: its width for side bars and its height for top and
    // bottom bars. The overlap is computed from it.
    const auto depth = isVertical (button) ? w : h;

    // The indent moves the two corners of the far edge along the tab's length, inward when
    // positive and outward when negative.
    const auto indent = (float) getTabButtonOverlap ((int) depth);
    const auto overhang = 4.0f;

    // The overhang points lie beyond the edge that faces the content, so the
    // rounded corners there fall outside the button.
    switch (button.getTabbedButtonBar().getOrientation())
    {
        case juce::TabbedButtonBar::TabsAtBottom:
            p.startNewSubPath (0.0f, 0.0f);
            p.lineTo (indent, h);
            p.lineTo (w - indent, h);
            p.lineTo (w, 0.0f);
            p.lineTo (w + overhang, -overhang);
            p.lineTo (-overhang, -overhang);
            break;

        case juce::TabbedButtonBar::TabsAtLeft:
            p.startNewSubPath (w, 0.0f);
            p.lineTo (0.0f, indent);
            p.lineTo (0.0f, h - indent);
            p.lineTo (w, h);
            p.lineTo (w + overhang, h + overhang);
            p.lineTo (w + overhang, -overhang);
            break;

        case juce::TabbedButtonBar::TabsAtRight:
            p.startNewSubPath (0.0f, 0.0f);
            p.lineTo (w, indent);
            p.lineTo (w, h - indent);
            p.lineTo (0.0f, h);
            p.lineTo (-overhang, h + overhang);
            p.lineTo (-overhang, -overhang);
            break;

        // Example with tabs on top, w 80 and h 24: the points run (0,24), (indent,0),
        // (80−indent,0), (80,24), (84,28), (−4,28). The closing edge therefore lies 4 px below the
        // button.
        case juce::TabbedButtonBar::TabsAtTop:
        default:
            p.startNewSubPath (0.0f, h);
            p.lineTo (indent, 0.0f);
            p.lineTo (w - indent, 0.0f);
            p.lineTo (w, h);
            p.lineTo (w + overhang, h + overhang);
            p.lineTo (-overhang, h + overhang);
            break;
    }

    p.closeSubPath();
    // Rounding replaces the path; with a 3 px radius the far corners are softened, and the corners
    // at the overhang fall outside the tab.
    p = p.createPathWithRoundedCorners (3.0f);
}

void VkBrindle_CLAF_TabPanel::fillTabButtonShape (juce::TabBarButton& button, juce::Graphics& g,
                                                  const juce::Path& path, bool, bool)
{
    const auto isFront = button.isFrontTab();

    // Back tabs ignore their own tab colour and all share the backTabFill grey.
    g.setColour (isFront ? button.getTabBackgroundColour() : juce::Colour (backTabFill));
    g.fillPath (path);

    const auto outlineId = isFront ? juce::TabbedButtonBar::frontOutlineColourId
                                   : juce::TabbedButtonBar::tabOutlineColourId;
    // A disabled button halves the outline's alpha; the front tab gets a 1 px stroke and back tabs
    // a 0.5 px one.
    g.setColour (button.findColour (outlineId).withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));
    g.strokePath (path, juce::PathStrokeType (isFront ? 1.0f : 0.5f));
}

juce::Colour VkBrindle_CLAF_TabPanel::captionColour (const juce::TabBarButton& button) const
{
    const auto specified = [&] (int id) { return button.isColourSpecified (id) || isColourSpecified (id); };

    // Order: the front tab's text colour when it is set on the button or this look, then the
    // shared tab text colour, then a colour of full contrast against the tab's background.
    if (button.isFrontTab() && specified (juce::TabbedButtonBar::frontTextColourId))
        return button.findColour (juce::TabbedButtonBar::frontTextColourId);

    if (specified (juce::TabbedButtonBar::tabTextColourId))
        return button.findColour (juce::TabbedButtonBar::tabTextColourId);

    return button.getTabBackgroundColour().contrasting (1.0f);
}

void VkBrindle_CLAF_TabPanel::drawTabButtonText (juce::TabBarButton& button, juce::Graphics& g, bool isMouseOver,
                                                 bool isMouseDown)
{
    const auto area = button.getTextArea().toFloat();
    // Length runs along the tab and depth across it; for side bars the two are swapped to match
    // the rotated drawing.
    auto length = area.getWidth();
    auto depth = area.getHeight();

    if (isVertical (button))
        std::swap (length, depth);

    const auto text = button.getButtonText().trim();

    // The first tab's long caption would be squashed at the others' size.
    auto font = LookHelpers::fontFor ("Robot Bold", (text == "SEQ Settings" ? 0.35f : 0.52f) * depth, true);
    // The underline marks the tab that holds keyboard focus.
    font.setUnderline (button.hasKeyboardFocus (false));

    juce::AffineTransform t;

    switch (button.getTabbedButtonBar().getOrientation())
    {
        case juce::TabbedButtonBar::TabsAtLeft:
            // Left tabs turn a quarter turn anticlockwise and move the origin to the text area's
            // bottom-left, so the caption reads bottom to top. Right tabs turn the other way from
            // the top-right corner.
            t = t.rotated (juce::MathConstants<float>::pi * -0.5f).translated (area.getX(), area.getBottom());
            break;
        case juce::TabbedButtonBar::TabsAtRight:
            t = t.rotated (juce::MathConstants<float>::pi * 0.5f).translated (area.getRight(), area.getY());
            break;
        case juce::TabbedButtonBar::TabsAtTop:
        case juce::TabbedButtonBar::TabsAtBottom:
            t = t.translated (area.getX(), area.getY());
            break;
        default:
            break;
    }

    // Enabled tabs draw at full strength while hovered or pressed and at 0.8 otherwise; a disabled
    // button draws its caption at 0.3.
    const auto alpha = button.isEnabled() ? ((isMouseOver || isMouseDown) ? 1.0f : 0.8f) : 0.3f;

    g.setColour (captionColour (button).withMultipliedAlpha (alpha));
    g.setFont (font);
    g.addTransform (t);
    // The text fills a length-by-depth box at the transformed origin. Depth 24 allows 24 / 12 = 2
    // lines and any depth under 24 allows one; text may be squeezed to half width before it is cut
    // short.
    g.drawFittedText (text, 0, 0, (int) length, (int) depth, juce::Justification::centred,
                      juce::jmax (1, ((int) depth) / 12), 0.5f);
}

// Left empty so the bar paints no background of its own.
void VkBrindle_CLAF_TabPanel::drawTabbedButtonBarBackground (juce::TabbedButtonBar&, juce::Graphics&)
{
}

void VkBrindle_CLAF_TabPanel::drawTabAreaBehindFrontButton (juce::TabbedButtonBar& bar, juce::Graphics& g, int w,
                                                            int h)
{
    // The strip starts darker when the bar is enabled.
    const auto startAlpha = bar.isEnabled() ? stripStartAlpha : disabledStripStartAlpha;
    juce::ColourGradient gradient (juce::Colours::black.withAlpha (startAlpha), 0.0f, 0.0f,
                                   juce::Colours::transparentBlack, 0.0f, 0.0f, false);
    juce::Rectangle<int> shadowRect, line;
    const auto shadowSize = 0.2f;

    switch (bar.getOrientation())
    {
        // Tabs on top with h 30: the gradient fades from y 30 to y 24, the strip covers y 24 to 30
        // and the line sits at y 29.
        case juce::TabbedButtonBar::TabsAtTop:
            gradient.point1.y = (float) h;
            gradient.point2.y = (float) h * (1.0f - shadowSize);
            shadowRect.setBounds (0, (int) gradient.point2.y, w, h - (int) gradient.point2.y);
            line.setBounds (0, h - 1, w, 1);
            break;

        case juce::TabbedButtonBar::TabsAtBottom:
            // Here point1 stays at y 0, the content edge, so the fade runs from 0 to a fifth of h.
            gradient.point2.y = (float) h * shadowSize;
            shadowRect.setBounds (0, 0, w, (int) gradient.point2.y);
            line.setBounds (0, 0, w, 1);
            break;

        case juce::TabbedButtonBar::TabsAtLeft:
            gradient.point1.x = (float) w;
            gradient.point2.x = (float) w * (1.0f - shadowSize);
            shadowRect.setBounds ((int) gradient.point2.x, 0, w - (int) gradient.point2.x, h);
            line.setBounds (w - 1, 0, 1, h);
            break;

        case juce::TabbedButtonBar::TabsAtRight:
            gradient.point2.x = (float) w * shadowSize;
            shadowRect.setBounds (0, 0, (int) gradient.point2.x, h);
            line.setBounds (0, 0, 1, h);
            break;

        // Any other orientation leaves both rectangles empty.
        default:
            break;
    }

    g.setGradientFill (gradient);
    g.fillRect (LookHelpers::reducedClamped (shadowRect, -2, -2));

    // The edge line is drawn after the strip so it sits on top of the shading.
    g.setColour (juce::Colour (contentEdgeLine));
    g.fillRect (line);
}
