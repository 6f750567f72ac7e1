/*
 * While an InstalledLook exists, its look is JUCE's process-wide default, with a default
 * sans-serif typeface name and the editor's colours from the table below. Its destructor removes
 * the default and empties the typeface cache, but only when the default is still this look.
 */
#include "editor/VkSharedDefaultLook.h"

namespace
{
// One entry of the colour table: a JUCE colour ID and the ARGB value given to it.
struct LookColour
{
    int id;
    juce::uint32 argb;
};

// The editor's colours for everything the default look draws.
const LookColour editorColours[] = {
    { juce::Slider::rotarySliderOutlineColourId, 0xFFAAAAAA },
    { juce::Slider::rotarySliderFillColourId, 0xFF51A7F9 },
    { juce::AlertWindow::outlineColourId, 0xFF303030 },
    { juce::AlertWindow::textColourId, 0xFFDDDDDD },
    { juce::AlertWindow::backgroundColourId, 0xFF595959 },
    { juce::TextButton::buttonColourId, 0xFFCCCCCC },
    { juce::TextButton::buttonOnColourId, 0xFF323232 },
    { juce::TextButton::textColourOffId, 0xFF383838 },
    { juce::Label::textColourId, 0xEEFFFFFF },
    { juce::PopupMenu::backgroundColourId, 0xD0000000 },
    { juce::PopupMenu::textColourId, 0xFF9F9F9F },
    { juce::PopupMenu::highlightedBackgroundColourId, 0x77FF6666 },
    { juce::PopupMenu::highlightedTextColourId, 0xFFE5E5E5 },
    { juce::PopupMenu::headerTextColourId, 0xCCCCCCCC },
    { juce::ComboBox::backgroundColourId, 0xFF9F9F9F },
    { juce::ComboBox::arrowColourId, 0xFF454545 },
    { juce::ComboBox::textColourId, 0xFF363636 },
    { juce::ComboBox::buttonColourId, 0xFFCCCCCC },
};
} // namespace

VkSharedDefaultLook::InstalledLook::InstalledLook()
{
    juce::LookAndFeel::setDefaultLookAndFeel (&look);
    // The look became the default on the line before, so this sets the typeface name on the
    // installed look.
    juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypefaceName ("Robot Bold");

    for (const auto& c : editorColours)
        look.setColour (c.id, juce::Colour (c.argb));
}

VkSharedDefaultLook::InstalledLook::~InstalledLook()
{
    // Something else may have become the default meanwhile; that one stays.
    if (&juce::LookAndFeel::getDefaultLookAndFeel() == &look)
    {
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
        juce::Typeface::clearTypefaceCache();
    }
}
