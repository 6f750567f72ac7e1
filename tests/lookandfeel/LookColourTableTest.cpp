/*
 * Checks that the shared base look installs its own colour table. Each listed id must hold its
 * given ARGB value, an unlisted id must match the framework's V3 look, and the look starts with no
 * note names.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_Common.h"
#include "support/gui/PixelProbe.h"

namespace
{
TEST (LookColourTable, BaseSetsItsOwnDefaults)
{
    using namespace juce;
    // The tooltip text value, 0xFF030303, is the same colour LookTooltipTest expects for the
    // darkest text pixel.
    const struct { int id; const char* name; uint32 argb; } entries[] = {
        { TreeView::selectedItemBackgroundColourId, "TreeView selected item", 0x301111EE },
        { TextButton::buttonColourId, "TextButton button", 0xFFEEEEFF },
        { TextButton::buttonOnColourId, "TextButton button on", 0xFF000000 },   // V3's own is 0xFF888888
        { ComboBox::buttonColourId, "ComboBox button", 0xFFEEEEFF },
        { TextEditor::outlineColourId, "TextEditor outline", 0x00000000 },
        { TabbedButtonBar::tabOutlineColourId, "tab outline", 0x66000000 },
        { TabbedComponent::outlineColourId, "TabbedComponent outline", 0x66000000 },
        { Slider::trackColourId, "Slider track", 0xBBFFFFFF },
        { Slider::thumbColourId, "Slider thumb", 0xFFDDDDFF },
        { BubbleComponent::backgroundColourId, "bubble background", 0xEEEEEEDD },
        { ScrollBar::thumbColourId, "ScrollBar thumb", 0x21000000 },
        { TooltipWindow::textColourId, "tooltip text", 0xFF030303 },
    };

    VkBrindle_CLAF_Common look;

    // Compared as hex strings, so a failure prints both values in readable ARGB.
    for (auto e : entries)
        EXPECT_EQ (PixelProbe::hex (look.findColour (e.id)), PixelProbe::hex (Colour (e.argb))) << e.name;

    // Entries not listed keep the framework's defaults.
    EXPECT_EQ (look.findColour (TextButton::textColourOffId), LookAndFeel_V3().findColour (TextButton::textColourOffId));
    EXPECT_TRUE (look.noteNames.isEmpty());
}
} // namespace
