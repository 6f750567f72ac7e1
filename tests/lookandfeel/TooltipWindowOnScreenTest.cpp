/*
 * Shows a juce::TooltipWindow on the real desktop with the common look attached. The test checks
 * that the window's screen bounds equal what the look's getTooltipBounds returns and that its
 * paint uses the look's colours. One pointer position is near the top left and one is 40 pixels in
 * from the bottom right of the user area, so placement near a screen edge is covered.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_Common.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
// The framework's tooltip window, given the look the way the editor gives it.
class TooltipWindowOnScreen : public OnScreenFixture
{
protected:
    VkBrindle_CLAF_Common look;
    ScopedDefaultLook installed { look };
};

TEST_F (TooltipWindowOnScreen, WindowGoesWhereTheLookPlacesItAndDrawsInTheLooksColours)
{
    juce::TooltipWindow window (nullptr, 700);
    window.setLookAndFeel (&look);
    // The reddish-pixel count below stays at zero only if this window colour never reaches the
    // paint.
    window.setColour (juce::TooltipWindow::textColourId, juce::Colours::red);   // not read

    const juce::String tip = "Copy the current snapshot";

    for (auto pointer : { juce::Point<int> (100, 100), userArea().getBottomRight() - juce::Point<int> (40, 40) })
    {
        window.displayTip (pointer, tip);
        // Messages are pumped so the tip is shown and placed before it is measured.
        pumpMessages (20);

        EXPECT_TRUE (window.isOnDesktop());
        EXPECT_EQ (window.getScreenBounds(), look.getTooltipBounds (tip, pointer, userArea())) << pointer.toString();

        const auto image = OffscreenRender::component (window);
        const juce::Colour grey (0xFFCFCFCFu);
        EXPECT_TRUE (PixelProbe::matches (image, 0, 0, grey));
        // The whole top row is the look's grey, and the ink box below must still find non-grey
        // pixels, namely the caption.
        EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 0, image.getWidth(), 1 }, grey));

        int reddish = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (const auto c = image.getPixelAt (x, y); c.getRed() > c.getGreen() + 16)
                    ++reddish;

        EXPECT_EQ (reddish, 0);
        EXPECT_FALSE (PixelProbe::inkBox (image, {}, grey).isEmpty());
    }

    window.hideTip();
    window.setLookAndFeel (nullptr);
}
} // namespace
