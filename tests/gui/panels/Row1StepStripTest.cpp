/*
 * Checks the strip of controls for one Row1 step: an octave selector, three number boxes, tie and
 * mute toggles and a rnd/rst unit, stacked top to bottom. controlsOf finds the seven controls by
 * ID as the editor does, so each test works on what that search returns. The tests check the row
 * layout at several sizes, the controls' IDs, texts and listener wiring, and that tie and mute
 * write their parameters and follow outside changes. They also check which parts a skin recolours,
 * and write a gallery at two sizes per skin.
 */
#include <gtest/gtest.h>

#include "gui/panels/VkBrindle_GuiElement_Row1_StepBehaveUnit.h"
#include "gui/elements/ButtonListenerRecorder.h"
#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/ColourCount.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/MessagePump.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"

// This file's own names, apart from those of the files compiled with it.
namespace row1_step_strip_test
{

namespace
{
using Row1StepStrip = BoundControlTest;
using Strip = VkBrindle_GuiElement_Row1_StepBehaveUnit;

// For example, stepId (12, "tie") gives "brindle_row1_step12tie".
juce::String stepId (int step, const char* lane)
{
    return "brindle_row1_step" + juce::String (step) + lane;
}

// The strip's seven controls as the editor finds them: by component ID.
std::array<juce::Component*, 7> controlsOf (Strip& strip, int step)
{
    // Where the ID sits on an inner child, the row control is that child's parent; an ID that is
    // not found gives nullptr.
    auto parentOf = [&] (const juce::String& id) -> juce::Component*
    {
        auto* c = ComponentSearch::findById (strip, id);
        return c != nullptr ? c->getParentComponent() : nullptr;
    };

    // The order is the strip's rows, top to bottom; only tie and mute carry their IDs themselves.
    return { parentOf (stepId (step, "oct")),
             parentOf (stepId (step, "velo")),
             parentOf (stepId (step, "gate")),
             parentOf (stepId (step, "prob")),
             ComponentSearch::findById (strip, stepId (step, "tie")),
             ComponentSearch::findById (strip, stepId (step, "mute")),
             parentOf ("seqmode2_rndrststep_step" + juce::String (step) + "_rnd") };
}

TEST_F (Row1StepStrip, StacksItsControlsFromFractionsOfItsHeight)
{
    juce::Value guiWidth (1252);
    // The strip is built with no button listener, as layout does not need one.
    Strip strip (7, rig.state(), nullptr, guiWidth);
    const auto controls = controlsOf (strip, 7);

    // A missing control stops the test before getBounds is called on null.
    for (auto* c : controls)
        ASSERT_NE (c, nullptr);

    EXPECT_EQ (controls[0], strip.octaveSelectors[0]);
    EXPECT_EQ (controls[6], strip.rndRstButton.get());

    // Row y and height, top to bottom. 50: 0.11 h = 5.5 goes to 6 and half a
    // gap of 1 to 0; 190: the gap 5 gives 1.3 g = 6.5 -> 6 and 0.5 g = 2.5 -> 2;
    // 5: no room left for the pair.
    const struct { int w, h; int rows[7][2]; } sizes[] = {
        { 40, 300, { { 0, 31 }, { 41, 36 }, { 85, 36 }, { 129, 36 }, { 178, 33 }, { 219, 33 }, { 262, 34 } } },
        { 40, 161, { { 0, 17 }, { 22, 19 }, { 45, 19 }, { 68, 19 }, { 93, 18 }, { 115, 18 }, { 138, 21 } } },
        { 80, 322, { { 0, 34 }, { 44, 39 }, { 91, 39 }, { 138, 39 }, { 190, 35 }, { 233, 35 }, { 278, 40 } } },
        { 36, 190, { { 0, 20 }, { 26, 23 }, { 54, 23 }, { 82, 23 }, { 113, 21 }, { 139, 21 }, { 166, 22 } } },
        { 33, 50, { { 0, 5 }, { 6, 6 }, { 13, 6 }, { 20, 6 }, { 28, 6 }, { 35, 6 }, { 42, 8 } } },
        { 10, 5, { { 0, 1 }, { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 }, { 6, 0 } } },
    };

    // Row k must sit at x 0, y rows[k][0], with height rows[k][1] and the strip's full width. At
    // 40 x 300 the last row ends at 262 + 34 = 296.
    for (auto& s : sizes)
    {
        strip.setSize (s.w, s.h);

        for (int k = 0; k < 7; ++k)
            EXPECT_EQ (controls[(size_t) k]->getBounds(), juce::Rectangle<int> (0, s.rows[k][0], s.w, s.rows[k][1]))
                << s.w << "x" << s.h << " row " << k;
    }
}

TEST_F (Row1StepStrip, BuildsTheStepsControlsWithTheirIdsAndTexts)
{
    juce::Value guiWidth (1252);

    // Both the first and the last step are built, each with its own recorder, so the IDs are not
    // fixed to one step number.
    for (int step : { 1, 16 })
    {
        ButtonListenerRecorder editor;
        Strip strip (step, rig.state(), &editor, guiWidth);
        const auto controls = controlsOf (strip, step);

        // Rows 1 to 3 are numberBoxes 0 to 2.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ (controls[(size_t) (1 + k)], strip.numberBoxes[k]) << step << " box " << k;

        EXPECT_EQ (controls[4], &strip.tieButton);
        EXPECT_EQ (controls[5], &strip.muteButton);
        EXPECT_EQ (strip.tieButton.getButtonText(), "Tie");
        EXPECT_EQ (strip.muteButton.getButtonText(), "Mute");

        for (auto* toggle : { &strip.tieButton, &strip.muteButton })
        {
            EXPECT_EQ (toggle->getName(), "Flat Button");
            EXPECT_TRUE (toggle->getClickingTogglesState());
            // Both toggles flip on click and share no radio group, so tie and mute switch
            // independently.
            EXPECT_EQ (toggle->getRadioGroupId(), 0);
        }

        for (auto* c : controls)
            EXPECT_TRUE (c != nullptr && c->isVisible());

        // The rst click inside the strip's rnd/rst unit must reach the listener given to the
        // strip, once, under the step-numbered "_rst" ID.
        strip.rndRstButton->rstButton.triggerClick();
        EXPECT_TRUE (MessagePump::until ([&] { return ! editor.heard.empty(); }, 1000));
        ASSERT_EQ (editor.heard.size(), 1u);
        EXPECT_EQ (editor.heard[0], "seqmode2_rndrststep_step" + juce::String (step) + "_rst") << "the strip's listener";
    }
}

TEST_F (Row1StepStrip, TieAndMuteWriteTheirParametersAndFollowChangesFromElsewhere)
{
    juce::Value guiWidth (1252);
    Strip strip (12, rig.state(), nullptr, guiWidth);

    const struct { juce::TextButton& toggle; const char* lane; } toggles[] = {
        { strip.tieButton, "tie" }, { strip.muteButton, "mute" },
    };

    for (auto& t : toggles)
    {
        const auto id = stepId (12, t.lane);
        // Each toggle starts from 0, and the host log is cleared, so the first click's gesture is
        // the only thing logged.
        rig.setWithoutHost (id, 0.0f);
        host.clear();

        t.toggle.triggerClick();
        MessagePump::until ([&] { return ! host.events().empty(); }, 1000);
        // The first click writes 1 as a single gesture; the second writes 0 and leaves the toggle
        // off.
        EXPECT_EQ (host.events(), gesture (id, 1.0f)) << t.lane;

        host.clear();
        t.toggle.triggerClick();
        MessagePump::until ([&] { return ! host.events().empty(); }, 1000);
        EXPECT_EQ (host.events(), gesture (id, 0.0f)) << t.lane;
        EXPECT_FALSE (t.toggle.getToggleState());

        // A snapshot recall, a lane reset or a host change sets it without a click.
        const struct { float value; bool on; } changes[] = { { 1.0f, true }, { 0.0f, false }, { 0.6f, true }, { 0.4f, false } };

        // Values above one half turn the toggle on and values below turn it off: 0.6 gives on and
        // 0.4 gives off.
        for (auto& c : changes)
        {
            rig.setWithoutHost (id, c.value);
            EXPECT_EQ (t.toggle.getToggleState(), c.on) << t.lane << " " << c.value;
        }
    }
}

TEST_F (Row1StepStrip, SkinReachesEverythingButTheToggleTexts)
{
    VKBrindle_CustomLookAndFeel fonts;
    ScopedDefaultLook installed { fonts };
    juce::Value guiWidth (1252);
    Strip strip (3, rig.state(), nullptr, guiWidth);
    strip.setSize (40, 300);

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        const auto p = PaletteTable::skin (skin);
        // Palette entry 69 is the colour expected in the strip's cell areas.
        const juce::Colour cell (p[69]);
        strip.setColourTheme (skin);

        const auto image = OffscreenRender::component (strip);
        // At 40 x 300 the selector row ends at 31 and the velo row starts at 41. The third probe
        // is a 2-pixel column at the middle of the rnd/rst row, from 262 to 296.
        EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 31, 40, 10 }, cell)) << skin << ": the strip under the selector";
        EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 16, 40, 15 }, cell)) << skin << ": the selector below its slider";
        EXPECT_TRUE (PixelProbe::allMatch (image, { 19, 262, 2, 34 }, cell)) << skin << ": between R and C";

        // Each number box's label background must equal palette entry 20.
        for (auto* box : strip.numberBoxes)
            EXPECT_EQ (box->numberLabel.findColour (juce::Label::backgroundColourId).getARGB(), p[20]) << skin;

        // Both states: texts dark on the white face, light on the dark one.
        for (bool on : { true, false })
        {
            rig.setWithoutHost (stepId (3, "tie"), on ? 1.0f : 0.0f);
            rig.setWithoutHost (stepId (3, "mute"), on ? 1.0f : 0.0f);
            const auto toggles = OffscreenRender::component (strip);
            // The ink colours are fixed and do not depend on the skin, matching the heading of
            // this test.
            const juce::Colour ink (on ? 0xFF121212u : 0xFFCCCCCCu);

            // The Tie row (178, height 33) and the Mute row (219, height 33) each need more than
            // 10 pixels of that ink.
            EXPECT_GT (ColourCount::of (toggles, ink, { 0, 178, 40, 33 }), 10) << skin << (on ? " on" : " off") << ": Tie";
            EXPECT_GT (ColourCount::of (toggles, ink, { 0, 219, 40, 33 }), 10) << skin << (on ? " on" : " off") << ": Mute";
        }
    }
}

TEST_F (Row1StepStrip, GalleryInEverySkinAtTwoSizes)
{
    VKBrindle_CustomLookAndFeel fonts;
    ScopedDefaultLook installed { fonts };
    juce::Value guiWidth (1252);
    GallerySheet sheet ("row1_step_strip", 10, 3);
    // Tie is set before any strip exists, so each new strip must pick the value up at
    // construction.
    rig.setWithoutHost (stepId (5, "tie"), 1.0f);

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        for (auto size : { juce::Point<int> (40, 161), juce::Point<int> (80, 322) })
        {
            // guiWidth scales with the strip: 1252 at 40 wide and 2504 at 80 wide.
            guiWidth = 1252 * size.x / 40;
            Strip strip (5, rig.state(), nullptr, guiWidth);
            strip.setColourTheme (skin);
            strip.setSize (size.x, size.y);

            // Pending async label updates are flushed, so the texts are set before they are read.
            for (auto* box : strip.numberBoxes)
                box->handleUpdateNowIfNeeded();

            // With the velo, gate and prob values left untouched, the labels read V-100, G-050%
            // and P-100%.
            EXPECT_EQ (strip.numberBoxes[0]->numberLabel.getText(), "V-100");
            EXPECT_EQ (strip.numberBoxes[1]->numberLabel.getText(), "G-050%");
            EXPECT_EQ (strip.numberBoxes[2]->numberLabel.getText(), "P-100%");
            EXPECT_TRUE (strip.tieButton.getToggleState());
            sheet.add (juce::String (PaletteTable::skinName (skin)) + " " + juce::String (size.x), OffscreenRender::component (strip));
        }
    }

    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
} // namespace row1_step_strip_test
