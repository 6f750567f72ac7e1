/*
 * Writes a contact sheet of rendered tab panels, tab buttons, sliders and labels for people to
 * inspect, with no pixel checks of its own beyond the written file existing. Each look is attached
 * only inside its own block, which detaches it again before the block ends. The common look is
 * installed as the default for the whole test.
 */
#include <gtest/gtest.h>

#include "LabelLookCases.h"
#include "lookandfeel/VkBrindle_CLAF_FlatTabButton.h"
#include "lookandfeel/VkBrindle_CLAF_OctSlider.h"
#include "lookandfeel/VkBrindle_CLAF_SeqDirSlider.h"
#include "lookandfeel/VkBrindle_CLAF_TabButton.h"
#include "lookandfeel/VkBrindle_CLAF_TabPanel.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
using Bar = juce::TabbedButtonBar;

// A contact sheet for people to look at; the checks are in the looks' own tests.
TEST (TabsSlidersLabelsGallery, WritesTheSheet)
{
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };
    GallerySheet sheet ("tabs-sliders-labels", 4, 2);

    {
        VkBrindle_CLAF_TabPanel look;
        // Dark text for the front tab and light text for the back tabs, on tabs that are all the
        // same grey.
        look.setColour (Bar::frontTextColourId, juce::Colour (0xFF181818u));
        look.setColour (Bar::tabTextColourId, juce::Colour (0xFFC6C6C6u));

        juce::TabbedComponent tabs (Bar::TabsAtBottom);
        tabs.setLookAndFeel (&look);
        tabs.setTabBarDepth (30);
        for (auto name : { "SEQ Settings", "LFO", "Midi" })
            tabs.addTab (name, juce::Colour (0xFFB4B4B4u), new juce::Component(), true);
        tabs.setSize (300, 60);
        auto& bar = tabs.getTabbedButtonBar();

        // One image for each tab as the front tab.
        for (int front = 0; front < 3; ++front)
        {
            tabs.setCurrentTabIndex (front);
            sheet.add ("tabs, front " + juce::String (front), OffscreenRender::component (tabs));
        }

        // Tab 0 is made the front tab again, so the LFO tab drawn next is a back tab shown with
        // hover.
        tabs.setCurrentTabIndex (0);
        auto& lfo = *bar.getTabButton (1);
        sheet.add ("tab LFO hovered", OffscreenRender::call (lfo.getWidth(), 30, [&] (juce::Graphics& g)
                                                              { look.drawTabButton (lfo, g, true, false); }));
        // Disabling the whole component shows the disabled tab colours and the weaker strip.
        tabs.setEnabled (false);
        sheet.add ("tabs disabled", OffscreenRender::component (tabs));
        tabs.setLookAndFeel (nullptr);
    }

    {
        VkBrindle_CLAF_TabButton rounded;
        VkBrindle_CLAF_FlatTabButton flat;
        rounded.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
        flat.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
        flat.setColour (juce::TextButton::textColourOffId, juce::Colour (0xFF303030u));
        flat.setColour (juce::TextButton::buttonColourId, juce::Colour (0xFFB4B4B4u));
        flat.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xFF505050u));

        // 2 looks x 2 toggle states x 2 captions give eight button images.
        for (auto* look : { (juce::LookAndFeel*) &rounded, (juce::LookAndFeel*) &flat })
            for (const bool on : { false, true })
                for (auto text : { "Load", ">" })
                {
                    juce::TextButton button (text);
                    button.setLookAndFeel (look);
                    button.setToggleState (on, juce::dontSendNotification);
                    // The 60 x 24 button is drawn into a 25 px tall image, so the flat look's line
                    // on the row just below the button is visible.
                    button.setSize (60, 24);
                    sheet.add (juce::String (look == &flat ? "flat " : "rounded ") + (on ? "on " : "off ") + text,
                               OffscreenRender::call (60, 25, [&] (juce::Graphics& g)
                                                      { button.paintEntireComponent (g, true); }));
                    button.setLookAndFeel (nullptr);
                }
    }

    {
        VkBrindle_CLAF_OctSlider octave;
        juce::Slider slider (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
        slider.setLookAndFeel (&octave);
        // Range -1 to 5 with an interval of 0, so the values below are set exactly.
        slider.setRange (-1.0, 5.0, 0.0);
        for (const double value : { 0.0, 1.0, 2.0, 3.0, 4.0, 5.0 })
        {
            slider.setValue (value, juce::dontSendNotification);
            // Six 49 x 14 images, one for each value from 0 to 5.
            sheet.add ("octave " + juce::String (value, 0), OffscreenRender::component (slider, 49, 14));
        }
        slider.setLookAndFeel (nullptr);

        VkBrindle_CLAF_SeqDirSlider steps;
        slider.setLookAndFeel (&steps);
        // The same slider, still at value 5, is drawn once with the step-order look at 100 x 20.
        sheet.add ("step order 100x20", OffscreenRender::component (slider, 100, 20));
        slider.setLookAndFeel (nullptr);
    }

    for (const auto& c : LabelLookCases::cases())
    {
        auto look = c.make();
        // Each case's own text is shown with the label-colour setting.
        LabelLookCases::PreparedLabel prepared (*look, c, c.text, LabelLookCases::Setting::labelColour);
        sheet.add (juce::String (c.look) + " \"" + c.text + "\"", OffscreenRender::component (prepared.label));
    }

    // The sheet must exist as a file once written.
    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
