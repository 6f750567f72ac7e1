/*
 * Renders the step row's controls onto a gallery sheet for people to look at: the knob at three
 * sizes and three values, the LED on and off, four display labels, and both number boxes enabled
 * and disabled. Each control gets a fresh look that is attached for its render and detached after
 * it. The only check is that the sheet's file was written.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VKBrindle_LookAndFeel_NumbBox.h"
#include "lookandfeel/VkBrindle_CLAF_Knob4.h"
#include "lookandfeel/VkBrindle_CLAF_NoteDispLabel2.h"
#include "lookandfeel/VkBrindle_CLAF_NumbBox2.h"
#include "lookandfeel/VkBrindle_StepLed.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
// The step row's controls on the panel grey the rows use, for people to look at.
juce::Image onPanel (juce::Component& c, int w, int h)
{
    // Rendered on its own first, then drawn over the panel grey, so translucent parts show as they
    // would on the panel.
    const auto control = OffscreenRender::component (c, w, h);
    return OffscreenRender::call (w, h, [&] (juce::Graphics& g) {
        g.fillAll (juce::Colour (0xFF5A5F66u));
        g.drawImageAt (control, 0, 0);
    });
}

TEST (StepRowGallery, WritesTheSheet)
{
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };
    GallerySheet sheet ("step-row", 6, 2);

    for (const auto size : { 40, 60, 100 })
        for (const auto pos : { 0.0, 0.5, 1.0 })
            for (const auto* name : { "7", "bal" })
            {
                // "bal" only at size 60: with three sizes and three values that makes 9 captioned
                // knobs and 3 uncaptioned, 12 in all.
                if (size != 60 && juce::String (name) == "bal")
                    continue;

                VkBrindle_CLAF_Knob4 look;
                juce::Slider knob (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
                knob.setLookAndFeel (&look);
                knob.setRange (0.0, 1.0);
                knob.setValue (pos, juce::dontSendNotification);
                knob.setRotaryParameters (1.25f * juce::MathConstants<float>::pi, 2.75f * juce::MathConstants<float>::pi, true);
                knob.setName (name);
                knob.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0xFFE0A030u));
                knob.setColour (juce::Slider::thumbColourId, juce::Colour (0xFF8C96A0u));
                knob.setColour (juce::Slider::textBoxTextColourId, juce::Colours::white);
                sheet.add ("knob " + juce::String (size) + " " + name + " @" + juce::String (pos, 1),
                           onPanel (knob, size, size));
                // Detached before the block ends and both the knob and its look go.
                knob.setLookAndFeel (nullptr);
            }

    for (const auto on : { true, false })
    {
        VkBrindle_StepLed look;
        juce::TextButton led;
        led.setLookAndFeel (&look);
        led.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xFFFF3020u));
        led.setColour (juce::TextButton::buttonColourId, juce::Colour (0xFF402020u));
        led.setToggleState (on, juce::dontSendNotification);
        sheet.add (on ? "LED on" : "LED off", onPanel (led, 20, 10));
        led.setLookAndFeel (nullptr);
    }

    // Two "noteDisp" and two "valDisp" labels, each with its own text.
    for (const auto& [name, text] : { std::pair { "noteDisp", "61" }, { "noteDisp", "-12" }, { "valDisp", "0.5" },
                                      { "valDisp", "1" } })
    {
        VkBrindle_CLAF_NoteDispLabel2 look;
        juce::Label display (name, text);
        display.setLookAndFeel (&look);
        display.setColour (juce::Label::textColourId, juce::Colour (0xFFFFB040u));
        sheet.add (juce::String (name) + " " + text, onPanel (display, 50, 16));
        display.setLookAndFeel (nullptr);
    }

    const auto addBox = [&] (juce::LookAndFeel& look, const juce::String& label, bool enabled) {
        // A parent lets the box be disabled through it, since a child of a disabled component is
        // not enabled either.
        juce::Component parent;
        juce::Label box ({}, "100");
        parent.addAndMakeVisible (box);
        box.setLookAndFeel (&look);
        box.setJustificationType (juce::Justification::centred);
        box.setColour (juce::Label::backgroundColourId, juce::Colour (0xFF1C1C1Cu));
        box.setColour (juce::Label::textColourId, juce::Colour (0xFFE8E8E8u));
        box.setColour (juce::Label::outlineColourId, juce::Colour (0xFFE0A030u));
        parent.setEnabled (enabled);
        sheet.add (label + (enabled ? "" : " disabled"), onPanel (box, 40, 16));
        box.setLookAndFeel (nullptr);
    };

    // Both box looks outlive every addBox call that attaches them.
    VKBrindle_LookAndFeel_NumbBox numberBox;
    VkBrindle_CLAF_NumbBox2 setAllBox;
    for (const auto enabled : { true, false })
    {
        addBox (numberBox, "step box", enabled);
        addBox (setAllBox, "set-all box", enabled);
    }

    // write returns the sheet's file, which must exist afterwards.
    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
