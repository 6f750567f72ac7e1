/*
 * Draws popup menus for the looks that forward to it, taking every colour from the look passed in.
 * drawItem is the main path. A separator goes to the private two-line drawer. Any other item first
 * gets its highlight fill, its text colour and any dimming of that colour. Then icon, sub-menu
 * arrow, item text and shortcut are laid out inside a 1-px inset, and the arrow's width narrows
 * the text area. ItemStyle carries what differs between looks; the look's menu font only sizes the
 * arrow and the shortcut.
 */
#include "lookandfeel/PopupMenuDrawing.h"

#include "lookandfeel/LookHelpers.h"

namespace PopupMenuDrawing
{
namespace
{
constexpr juce::uint32 separatorUpper = 0x33000000;
constexpr juce::uint32 separatorLower = 0x44000000;
constexpr juce::uint32 roundedEdge = 0xFFDDDDDD;
constexpr float roundedCorner = 4.0f;

// The look's own entry, never a menu component's.
juce::Colour lookColour (juce::LookAndFeel& look, int colourId)
{
    return look.findColour (colourId);
}

void drawSeparator (juce::Graphics& g, const juce::Rectangle<int>& area)
{
    // The strip is inset 5 px on each side, so a row narrower than 10 px gets width 0 and draws
    // nothing.
    const juce::Rectangle<int> strip (area.getX() + 5, area.getY(), juce::jmax (0, area.getWidth() - 10),
                                      juce::jmax (0, area.getHeight()));
    // The two lines straddle the middle: a 10-px separator gives row = y + 4, so the lines fill
    // rows 4 and 5. Heights 0 to 3 clamp to the top row.
    const auto row = strip.getY() + juce::jmax (0, strip.getHeight() / 2 - 1);

    g.setColour (juce::Colour (separatorUpper));
    g.fillRect (strip.getX(), row, strip.getWidth(), 1);
    g.setColour (juce::Colour (separatorLower));
    g.fillRect (strip.getX(), row + 1, strip.getWidth(), 1);
}
} // namespace

void fillBackground (juce::LookAndFeel& look, juce::Graphics& g)
{
    g.fillAll (lookColour (look, juce::PopupMenu::backgroundColourId));
}

void fillRoundedBackground (juce::LookAndFeel& look, juce::Graphics& g, int width, int height)
{
    const juce::Rectangle<float> bounds ((float) width, (float) height);

    g.setColour (lookColour (look, juce::PopupMenu::backgroundColourId));
    g.fillRoundedRectangle (bounds, roundedCorner);
    // The line lies wholly inside the window (a line centred on the window's
    // edge would show only half as a blend and spill past the corners).
    g.setColour (juce::Colour (roundedEdge));
    g.drawRoundedRectangle (bounds.reduced (0.5f), roundedCorner, 1.0f);
}

void drawItem (juce::LookAndFeel& look, const ItemStyle& style, juce::Graphics& g, const juce::Rectangle<int>& area,
               bool isSeparator, bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
               const juce::String& text, const juce::String& shortcutKeyText, const juce::Drawable* icon,
               const juce::Colour* textColour)
{
    using namespace juce;

    if (isSeparator)
    {
        drawSeparator (g, area);
        return;
    }

    const auto w = area.getWidth(), h = area.getHeight();
    // This 1-px-inset rectangle holds the highlight, the arrow and the text; the clamps keep it
    // from going negative on items under 2 px.
    const auto innerW = jmax (0, w - 2), innerH = jmax (0, h - 2);
    const Rectangle<int> inner (area.getX() + 1, area.getY() + 1, innerW, innerH);

    Colour colour;

    if (isHighlighted)
    {
        // The fill stays at full strength even for a disabled item; only what
        // is drawn on it is dimmed.
        g.setColour (lookColour (look, PopupMenu::highlightedBackgroundColourId));
        g.fillRect (inner);
        colour = lookColour (look, PopupMenu::highlightedTextColourId);
    }
    else
    {
        colour = textColour != nullptr ? *textColour : lookColour (look, PopupMenu::textColourId);
    }

    // A ticked entry (a list's current choice) stays legible even when disabled.
    if (! isActive && ! isTicked)
        colour = LookHelpers::withAlphaFraction (colour, style.disabledOpacity);

    // The colour is set once and serves the arrow and both texts; the icon draws in its own
    // colours. A disabledOpacity of 0.3 gives alpha 0x4C, and defaultMenuStyle's 1.0 gives 255.
    g.setColour (colour);

    auto menuFont = look.getPopupMenuFont();

    // The shortcut font is capped at h / 0.7 before its 0.75 factor, so a 14-px item allows at
    // most 20 px.
    if (menuFont.getHeight() > (float) h / 0.7f)
        menuFont.setHeight ((float) h / 0.7f);

    // The icon column is 1.25 times the inner height, capped at the inner width (innerH 20 gives
    // 25). The text starts after this column even when there is no icon.
    const auto iconW = jmin (innerW, (innerH * 5) / 4);

    if (icon != nullptr)
    {
        // The icon gets half the column less 6 px, placed 4 px in from the item's corner;
        // onlyReduceInSize keeps a small drawable at its own size.
        const Rectangle<float> iconArea ((float) area.getX() + 4.0f, (float) area.getY() + 4.0f,
                                         (float) jmax (0, iconW - 6) * 0.5f, (float) jmax (0, innerH - 6));
        icon->drawWithin (g, iconArea, RectanglePlacement::centred | RectanglePlacement::onlyReduceInSize, 1.0f);
    }

    int arrowW = 0;

    if (hasSubMenu)
    {
        // Taken from the look's font again, not from the capped menuFont. The width is truncated
        // to whole pixels and limited to what the icon column leaves.
        const auto arrowH = 0.6f * look.getPopupMenuFont().getAscent();
        arrowW = jmin (innerW - iconW, (int) arrowH);

        const auto x = (float) (inner.getRight() - arrowW);
        const auto centreY = (float) (inner.getY() + innerH / 2);

        Path arrow;
        // The tip sits arrowH * 0.6 right of the base, which lies at the inner right edge minus
        // arrowW, so the triangle stays inside the reserved width.
        arrow.addTriangle (x, centreY - arrowH * 0.5f, x, centreY + arrowH * 0.5f, x + arrowH * 0.6f, centreY);
        g.fillPath (arrow);
    }

    // For w = 100, innerW 98, iconW 25 and no arrow, spare is 73 and the right margin is trunc (5)
    // = 5. The text area is then 68 wide, starting at x + 26, and 2 px down when innerH is 20.
    const auto spare = innerW - iconW - arrowW;
    const auto top = (int) (0.1f * (float) innerH);
    const Rectangle<int> textArea (inner.getX() + iconW, area.getY() + top,
                                   spare - jmin (spare, (int) (0.05f * (float) w)), innerH - top);

    // The item text height follows the item, not the menu font: 0.65 * 22 = 14.3 px in the default
    // style.
    g.setFont (LookHelpers::fontFor (style.typeface, style.heightFactor * (float) h, true));
    g.drawFittedText (text, textArea, Justification::centredLeft, 1, style.minHorizontalScale);

    if (shortcutKeyText.isNotEmpty())
    {
        auto shortcutFont = menuFont.withHeight (menuFont.getHeight() * 0.75f);
        shortcutFont.setHorizontalScale (0.95f);
        g.setFont (shortcutFont);
        // The item text and the shortcut draw into the same area, so only their justification
        // separates them.
        g.drawText (shortcutKeyText, textArea, Justification::centredRight, true);
    }
}

void drawSectionHeader (juce::LookAndFeel& look, juce::Graphics& g, const juce::Rectangle<int>& area,
                        const juce::String& sectionName)
{
    g.setColour (lookColour (look, juce::PopupMenu::headerTextColourId));
    // The face is fixed here rather than taken from an ItemStyle, so all looks' headers match; a
    // 20-px row gives a 14-px font.
    g.setFont (juce::Font ("Robot Medium", 0.7f * (float) area.getHeight(), juce::Font::bold | juce::Font::italic));
    // After the 12-px left inset the width shrinks by 16, leaving 4 px on the right.
    g.drawFittedText (sectionName, area.getX() + 12, area.getY(), area.getWidth() - 16, area.getHeight(),
                      juce::Justification::bottomLeft, 1);
}

void drawScrollArrow (juce::LookAndFeel& look, juce::Graphics& g, int width, int height, bool isScrollUpArrow)
{
    using namespace juce;

    const auto background = lookColour (look, PopupMenu::backgroundColourId);

    // A vertical gradient: the full background at mid-height fading to transparent at the bottom
    // edge for an up arrow, or at the top edge for a down arrow.
    g.setGradientFill (ColourGradient (background, 0.0f, (float) height * 0.5f,
                                       LookHelpers::withAlphaByte (background, 0), 0.0f,
                                       isScrollUpArrow ? (float) height : 0.0f, false));
    // A 1-px margin is left unfilled on every side.
    g.fillRect (1, 1, width - 2, height - 2);

    const auto centreX = (float) width * 0.5f;
    const auto halfWidth = (float) height * 0.3f;
    // An up arrow has its base at 0.6 h and its tip at 0.3 h; a down arrow swaps them. The
    // half-width is 0.3 h whatever the strip's width.
    const auto baseY = (float) height * (isScrollUpArrow ? 0.6f : 0.3f);
    const auto tipY = (float) height * (isScrollUpArrow ? 0.3f : 0.6f);

    Path arrow;
    arrow.addTriangle (centreX - halfWidth, baseY, centreX + halfWidth, baseY, centreX, tipY);

    // Half transparent as 0x7F: the float form rounds up to 0x80.
    g.setColour (LookHelpers::withAlphaByte (lookColour (look, PopupMenu::textColourId), 0x7F));
    g.fillPath (arrow);
}
} // namespace PopupMenuDrawing
