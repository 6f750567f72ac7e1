/*
 * Tests the flat knob looks against the real mouse pointer, because the hover frame depends on the
 * framework's own mouse-over state. SetUp shows a 40 x 50 rotary slider without a text box inside
 * a parent on the desktop. Each test then moves the pointer onto the knob and draws with
 * RotaryRender into the upper 40 x 40 only. Pixel probes check that the frame follows the
 * component's full bounds, and that disabling leaves just the ring.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_FlatNormalKnob.h"
#include "lookandfeel/VkBrindle_CLAF_LfoDepthKnob.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/RotaryRender.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
using juce::Colour;

// Set on the knob itself, so the hover frame colour can be checked as this colour at alpha 0xB3.
const Colour outline (0xFF4A7A9Au);

// Flat knobs under the real pointer: the frame follows the framework's own
// mouse-over state and lies on the component's edge.
class FlatKnobOnScreen : public OnScreenFixture
{
protected:
    VkBrindle_CLAF_FlatNormalKnob normal;
    VkBrindle_CLAF_LfoDepthKnob depth;
    ScopedDefaultLook installed { normal };
    juce::Component parent;
    juce::Slider knob;

    void SetUp() override
    {
        OnScreenFixture::SetUp();
        knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
        knob.setRange (0.0, 1.0);
        knob.setName ("range");
        knob.setValue (0.5, juce::dontSendNotification);
        knob.setColour (juce::Slider::rotarySliderOutlineColourId, outline);
        knob.setColour (juce::Slider::textBoxTextColourId, juce::Colours::white);
        parent.setSize (40, 50);
        knob.setBounds (0, 0, 40, 50);
        parent.addAndMakeVisible (knob);
        showOnDesktop (parent);
    }
};

TEST_F (FlatKnobOnScreen, HoverFramesTheWholeComponentAtAlphaB3)
{
    const auto frame = outline.withAlpha ((juce::uint8) 0xB3);
    moveTo (knob, { 20, 20 });
    // ASSERT stops the test if the pointer did not land on the knob, since the pixel checks would
    // then test the wrong state.
    ASSERT_TRUE (knob.isMouseOverOrDragging());

    for (auto* look : { (juce::LookAndFeel*) &normal, (juce::LookAndFeel*) &depth })
    {
        // Drawn in the upper 40 x 40, as beside a text box; the frame still
        // runs round all 40 x 50.
        const auto image = RotaryRender::draw (*look, knob, { 0, 0, 40, 40 }, 0.5f);
        // Frame pixels are probed on the left edge, down at y 45 on both sides, and at the bottom
        // and top middle. Points below the 40 px drawing area prove that the frame runs round all
        // 40 x 50.
        EXPECT_TRUE (PixelProbe::matches (image, 0, 20, frame, 1));
        EXPECT_TRUE (PixelProbe::matches (image, 0, 45, frame, 1));
        EXPECT_TRUE (PixelProbe::matches (image, 39, 45, frame, 1));
        EXPECT_TRUE (PixelProbe::matches (image, 20, 49, frame, 1));
        EXPECT_TRUE (PixelProbe::matches (image, 20, 0, frame, 1));
        // One pixel inside the frame is clear, so the frame is a single pixel wide.
        EXPECT_TRUE (PixelProbe::matches (image, 1, 45, juce::Colours::transparentBlack));
    }

    moveAway();
    ASSERT_FALSE (knob.isMouseOverOrDragging());
    // Once the pointer leaves, the left edge has no frame.
    EXPECT_TRUE (PixelProbe::matches (RotaryRender::draw (normal, knob, { 0, 0, 40, 40 }, 0.5f), 0, 20,
                                      juce::Colours::transparentBlack));
}

TEST_F (FlatKnobOnScreen, DisabledKnobUnderThePointerShowsOnlyItsRing)
{
    // The parent is disabled rather than the knob, so the knob is disabled through its parent.
    parent.setEnabled (false);
    moveTo (knob, { 20, 20 });
    ASSERT_TRUE (knob.isMouseOverOrDragging());

    for (auto* look : { (juce::LookAndFeel*) &normal, (juce::LookAndFeel*) &depth })
    {
        const auto image = RotaryRender::draw (*look, knob, { 0, 0, 40, 40 }, 0.5f);
        // Only the ring is drawn, inset 2 px within the 40 x 40 area, with no frame on the edges.
        EXPECT_EQ (PixelProbe::inkBox (image), juce::Rectangle<int> (2, 2, 36, 36));   // no frame
        EXPECT_EQ (PixelProbe::inkCount (image, { 9, 9, 22, 22 }), 0);                   // no pointer, no text
    }
}
} // namespace
