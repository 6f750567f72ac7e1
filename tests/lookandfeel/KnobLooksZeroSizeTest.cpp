/*
 * Checks that drawRotarySlider with zero width and height leaves a 16 x 16 off-screen image
 * without ink. It runs seven name and suffix pairs spread over the four looks. Each case builds a
 * zero-sized slider carrying the name and suffix, calls the look directly at (8, 8) and counts
 * inked pixels with PixelProbe.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_FlatNormalKnob.h"
#include "lookandfeel/VkBrindle_CLAF_KnobWithNameLabel.h"
#include "lookandfeel/VkBrindle_CLAF_LfoDepthKnob.h"
#include "lookandfeel/VkBrindle_CLAF_LfoKnob2.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
// Sizes clamp at zero: a knob with no room draws nothing at all, whatever
// name and suffix ask for icons, texts, captions or marks.
TEST (KnobLooksZeroSize, DrawNothing)
{
    VkBrindle_CLAF_LfoKnob2 lfo;
    VkBrindle_CLAF_FlatNormalKnob normal;
    VkBrindle_CLAF_LfoDepthKnob depth;
    VkBrindle_CLAF_KnobWithNameLabel captioned;
    // Installs the lfo look as the default for the test's duration.
    ScopedDefaultLook installed { lfo };

    const struct { juce::LookAndFeel* look; const char* name; const char* suffix; } cases[] = {
        { &lfo, "Shape", "rate" }, { &lfo, "Phase", "ratesync" },
        { &normal, "range", "" }, { &depth, "lfo depth", "" },
        { &captioned, "Shape", "circle2" }, { &captioned, "Ftype", "circle1" }, { &captioned, "Cutoff", "circle2" },
    };

    for (const auto& c : cases)
    {
        juce::Slider knob (c.name);
        knob.setTextValueSuffix (c.suffix);
        // The slider itself is zero-sized too, so a look that measures the component rather than
        // the passed rectangle also gets no room.
        knob.setSize (0, 0);

        const auto image = OffscreenRender::call (16, 16, [&] (juce::Graphics& g) {
            // Start 1.25 pi and end 2.75 pi give 1.5 pi of travel; position 1.0 puts the value at
            // the end.
            c.look->drawRotarySlider (g, 8, 8, 0, 0, 1.0f, 1.25f * juce::MathConstants<float>::pi,
                                      2.75f * juce::MathConstants<float>::pi, knob);
        });

        // Streams name and suffix so a failure identifies the case.
        EXPECT_EQ (PixelProbe::inkCount (image), 0) << c.name << " " << c.suffix;
    }
}
} // namespace
