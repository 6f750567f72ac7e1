#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** How the plug-in's popup menus draw themselves; the looks that draw menus
    forward to these, each with its own item style. Every colour comes from the
    look's own table: a colour set on a menu component is never read, so a
    look's owner styles its menus by setting colours on the look.
    Message thread. */
namespace PopupMenuDrawing
{
/** What differs between the menu looks. */
struct ItemStyle
{
    const char* typeface;        // item text face, bold style flag
    float heightFactor;          // item text height = heightFactor * item height
    float minHorizontalScale;    // squeeze before the ellipsis
    float disabledOpacity;       // text alpha of a disabled, unticked item
};

/** The window filled with the background colour; no outline. */
void fillBackground (juce::LookAndFeel& look, juce::Graphics& g);

/** Rounded window (corner 4) on the background colour with a 1-px light edge;
    nothing outside the corners. */
void fillRoundedBackground (juce::LookAndFeel& look, juce::Graphics& g, int width, int height);

/** One item: separator lines, or highlight, optional icon (no tick mark is
    ever drawn: the selected entry of a list looks like the others), sub-menu
    arrow, text and shortcut text. */
void drawItem (juce::LookAndFeel& look, const ItemStyle& style, juce::Graphics& g, const juce::Rectangle<int>& area,
               bool isSeparator, bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
               const juce::String& text, const juce::String& shortcutKeyText, const juce::Drawable* icon,
               const juce::Colour* textColour);

/** Section header: bold italic, bottom left, 12 px in. */
void drawSectionHeader (juce::LookAndFeel& look, juce::Graphics& g, const juce::Rectangle<int>& area,
                        const juce::String& sectionName);

/** Scroll strip of a menu taller than the screen: fading background and a
    half-transparent triangle. */
void drawScrollArrow (juce::LookAndFeel& look, juce::Graphics& g, int width, int height, bool isScrollUpArrow);

/** Item styles of the menu looks. */
inline constexpr ItemStyle comboListStyle { "Robot Medium", 0.65f, 0.01f, 0.3f };
inline constexpr ItemStyle headerMenuStyle { "Robot Regular", 0.62f, 0.01f, 0.3f };
inline constexpr ItemStyle shadedComboListStyle { "Robot Medium", 0.65f, 0.1f, 0.3f };
inline constexpr ItemStyle defaultMenuStyle { "Robot Medium", 0.65f, 0.1f, 1.0f };
} // namespace PopupMenuDrawing
