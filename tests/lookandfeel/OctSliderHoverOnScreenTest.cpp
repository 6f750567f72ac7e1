#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_OctSlider.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/PixelProbe.h"

namespace
{
// Frames appear only while the real pointer is over the slider or drags it.
class OctSliderHoverOnScreen : public OnScreenFixture
{
protected:
    VkBrindle_CLAF_OctSlider look;
    juce::Slider slider { juce::Slider::LinearHorizontal, juce::Slider::NoTextBox };

    void SetUp() override
    {
        OnScreenFixture::SetUp();
        if (HasFatalFailure())
            return;

        slider.setLookAndFeel (&look);
        slider.setRange (0.0, 4.0, 1.0);
        slider.setValue (0.0);
        slider.setSize (49, 14);
        showOnDesktop (slider);
    }

    void TearDown() override
    {
        OnScreenFixture::TearDown();
        slider.setLookAndFeel (nullptr);
    }

    juce::Image snapshot() { return OffscreenRender::component (slider); }
};

TEST_F (OctSliderHoverOnScreen, FramesEveryCellInTheLitColourWhileHoveredOrDragged)
{
    // (0, 7) is the left edge of cell 0's frame, where no fill lies.
    const auto frame = juce::Colour (0xB3DDDDDDu);

    moveAway();
    ASSERT_FALSE (slider.isMouseOverOrDragging());
    auto image = snapshot();
    EXPECT_TRUE (PixelProbe::matches (image, 0, 7, juce::Colours::transparentBlack));
    EXPECT_TRUE (PixelProbe::matches (image, 4, 7, juce::Colour (0xFFDDDDDDu)));

    moveTo (slider, { 24, 7 });
    ASSERT_TRUE (slider.isMouseOverOrDragging());
    image = snapshot();
    // Left and right edges of each cell's frame, alone on their columns.
    for (const int x : { 0, 8, 10, 18, 20, 27, 29, 37, 39, 47 })
        EXPECT_TRUE (PixelProbe::matches (image, x, 7, frame, 1)) << "column " << x;
    EXPECT_TRUE (PixelProbe::matches (image, 9, 7, juce::Colours::transparentBlack));

    // Pressed and dragged off the slider: still framed.
    press (slider, { 24, 7 });
    moveTo (slider, { 24, 60 });
    ASSERT_FALSE (slider.isMouseOver());
    EXPECT_TRUE (PixelProbe::matches (snapshot(), 0, 7, frame, 1));
    release (slider, { 24, 60 });

    moveAway();
    EXPECT_TRUE (PixelProbe::matches (snapshot(), 0, 7, juce::Colours::transparentBlack));
}
} // namespace
