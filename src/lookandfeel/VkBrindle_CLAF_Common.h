#pragma once

#include <array>
#include <mutex>

#include <juce_gui_basics/juce_gui_basics.h>

#include "resources/EmbeddedFontTable.h"

/** Base of every look of the editor: resolves typeface names to the embedded
    fonts, draws tooltips, and sets the look's own colour defaults.

    The framework asks only its default look for typefaces, so the resolution
    takes effect through the look that is installed as the default (with the
    default sans-serif name "Robot Bold").

    Message thread, except getTypefaceForFont, which the framework's typeface
    cache may call from any thread (it is guarded here). */
class VkBrindle_CLAF_Common : public juce::LookAndFeel_V3
{
public:
    VkBrindle_CLAF_Common();
    ~VkBrindle_CLAF_Common() override;

    /** The embedded typeface whose key equals the font's typeface name ("Robot
        Bold" for any other name); style flags take no part. Each key's typeface
        is made once per look and kept, so the framework's small cache can evict
        it without the font being parsed again. */
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;

    /** Box of the tip text: 14 px wider, 6 px taller than its layout; opens right
        and below the pointer unless the pointer is past the area's centre; kept
        inside parentArea (cut to its size when larger). */
    juce::Rectangle<int> getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                           juce::Rectangle<int> parentArea) override;

    /** Fixed light-grey fill, centred text in this look's own tooltip text colour
        (a colour set on the tooltip window is not read), no outline. */
    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;

    /** Tip text centred in bold 13 px, balanced lines no wider than 400 px. */
    static juce::TextLayout layoutTooltipText (const juce::String& text, juce::Colour colour);

    static constexpr juce::uint32 tooltipBackground = 0xFFCFCFCF;

    /** Note names for the looks that show notes; empty unless a subclass fills it. */
    juce::StringArray noteNames;

protected:
    /** Sets the first count of this look's own colour defaults again, in their order. */
    void setOwnColours (int count);

private:
    std::array<juce::Typeface::Ptr, EmbeddedFontTable::numKeys> typefaces;
    std::mutex typefaceMutex;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_CLAF_Common)
};
