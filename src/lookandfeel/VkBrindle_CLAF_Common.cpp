/*
 * Sets this look's colour defaults over the framework's V3 look, makes each embedded typeface once
 * and keeps it, and draws tooltips. The typeface cache is the only state shared across threads,
 * and a mutex guards it. Tooltip sizing and tooltip drawing both build their text with
 * layoutTooltipText, with the same font and the same 400 px line limit. Because of that, the box
 * from getTooltipBounds fits the text that drawTooltip paints later.
 */
#include "lookandfeel/VkBrindle_CLAF_Common.h"

#include <iterator>

namespace
{
// Set in this order, over the framework's V3 defaults.
constexpr struct { int id; juce::uint32 argb; } ownColours[] = {
    { juce::TreeView::selectedItemBackgroundColourId, 0x301111EE },
    { juce::TextButton::buttonColourId,               0xFFEEEEFF },
    { juce::TextButton::buttonOnColourId,             0xFF000000 },
    { juce::ComboBox::buttonColourId,                 0xFFEEEEFF },
    { juce::TextEditor::outlineColourId,              0x00000000 },
    { juce::TabbedButtonBar::tabOutlineColourId,      0x66000000 },
    { juce::TabbedComponent::outlineColourId,         0x66000000 },
    { juce::Slider::trackColourId,                    0xBBFFFFFF },
    { juce::Slider::thumbColourId,                    0xFFDDDDFF },
    { juce::BubbleComponent::backgroundColourId,      0xEEEEEEDD },
    { juce::ScrollBar::thumbColourId,                 0x21000000 },   // grey 0.8 made contrasting: black, alpha 0x21
    { juce::TooltipWindow::textColourId,              0xFF030303 },
};
} // namespace

VkBrindle_CLAF_Common::VkBrindle_CLAF_Common()
{
    // Applies every entry of the table, so no later call is needed for a full set.
    setOwnColours ((int) std::size (ownColours));
}

void VkBrindle_CLAF_Common::setOwnColours (int count)
{
    // The jmin keeps a count larger than the table inside the array, and a count of zero or less
    // sets nothing.
    for (int i = 0; i < juce::jmin (count, (int) std::size (ownColours)); ++i)
        setColour (ownColours[i].id, juce::Colour (ownColours[i].argb));
}

VkBrindle_CLAF_Common::~VkBrindle_CLAF_Common() = default;

juce::Typeface::Ptr VkBrindle_CLAF_Common::getTypefaceForFont (const juce::Font& font)
{
    // The index is cast straight to size_t and used to index typefaces, so it must lie in [0,
    // numKeys).
    const auto index = (size_t) EmbeddedFontTable::indexForName (font.getTypefaceName());

    // Taken before the slot is read, so two threads asking for the same key cannot both find it
    // empty and each make a typeface.
    const std::lock_guard<std::mutex> lock (typefaceMutex);
    auto& face = typefaces[index];

    // An empty slot means this key was never asked for. Once it is filled, every later call
    // returns the same Ptr without parsing again.
    if (face == nullptr)
        face = EmbeddedFontTable::createTypeface ((int) index);

    return face;
}

juce::TextLayout VkBrindle_CLAF_Common::layoutTooltipText (const juce::String& text, juce::Colour colour)
{
    juce::AttributedString s;
    s.setJustification (juce::Justification::centred);
    s.append (text, juce::Font (13.0f, juce::Font::bold), colour);

    juce::TextLayout layout;
    layout.createLayoutWithBalancedLineLengths (s, 400.0f);
    return layout;
}

juce::Rectangle<int> VkBrindle_CLAF_Common::getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                                              juce::Rectangle<int> parentArea)
{
    // Only the size of this layout is used, so the colour passed here has no effect.
    const auto layout = layoutTooltipText (tipText, juce::Colours::black);
    const auto w = (int) (layout.getWidth() + 14.0f);
    const auto h = (int) (layout.getHeight() + 6.0f);

    const auto cx = parentArea.getX() + parentArea.getWidth() / 2;
    const auto cy = parentArea.getY() + parentArea.getHeight() / 2;

    // Example: parentArea (0, 0, 800, 600) has its centre at (400, 300). For a 100 × 20 box with
    // the pointer at (500, 100), x = 500 − 112 = 388 (left of the pointer) and y = 106 (below it).
    auto x = screenPos.x > cx ? screenPos.x - (w + 12) : screenPos.x + 24;
    auto y = screenPos.y > cy ? screenPos.y - (h + 6) : screenPos.y + 6;

    // Spelt out rather than Rectangle::constrainedWithin, which asserts when
    // the tip is larger than the area.
    const auto width = juce::jmin (w, parentArea.getWidth());
    const auto height = juce::jmin (h, parentArea.getHeight());
    // A tip wider than the area is cut to the area's width and placed at its left edge. Otherwise
    // it is pulled back so that its right edge stays inside.
    x = x < parentArea.getX() ? parentArea.getX() : juce::jmin (x, parentArea.getRight() - width);
    y = y < parentArea.getY() ? parentArea.getY() : juce::jmin (y, parentArea.getBottom() - height);

    return { x, y, width, height };
}

void VkBrindle_CLAF_Common::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    // The fixed background covers the whole tip box, including the 14 × 6 px of margin added in
    // getTooltipBounds.
    g.fillAll (juce::Colour (tooltipBackground));

    // This look's own entry, never the window's.
    const auto textColour = juce::LookAndFeel::findColour (juce::TooltipWindow::textColourId);

    // The layout is drawn into the full width × height, and its centred justification splits the
    // added margin evenly on each side.
    layoutTooltipText (text, textColour).draw (g, juce::Rectangle<float> ((float) width, (float) height));
}
