/*
 * Tests one LFO unit: its child layout at several sizes, child order, the painted frame, chevron
 * and background, the rate knob text following the sync toggle, repaint economy, the depth snap
 * band, double-click defaults, binding to its own LFO's parameters, skin colours, and a gallery
 * sheet of every skin. The tick helper stands in for the unit's timer. It lets a test step the
 * unit's periodic refresh deterministically instead of waiting on the message loop. Units are
 * built on the fixture rig's state, with an index that picks LFO1 or LFO2.
 */
#include <gtest/gtest.h>

#include <set>

#include "gui/elements/PaletteTable.h"
#include "gui/panels/RepaintRecorder.h"
#include "gui/panels/VkBrindle_LfoUnit.h"
#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/VkBrindle_CLAF_Common.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/HeadlessMouse.h"
#include "support/gui/ImageCompare.h"
#include "support/gui/MessagePump.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
using LfoUnit = BoundControlTest;

// Runs one timer period, then uses JUCE's AsyncUpdater hook to deliver synchronously any
// asynchronous update the callback triggered. Without the second call, that work would wait for
// the message loop.
void tick (VkBrindle_LfoUnit& unit)
{
    unit.timerCallback();
    unit.handleUpdateNowIfNeeded();
}

TEST_F (LfoUnit, ChildrenAtTheirDesignPlaces)
{
    VkBrindle_LfoUnit unit (rig.state(), 0);

    // knobYH carries the y and height shared by all three knobs, and knobX gives each knob's own
    // x.
    const struct
    {
        int w, h;
        juce::Rectangle<int> title;
        int knobX[3];
        juce::Rectangle<int> knobYH, toggle, target, depth, depthCaption;
    } cases[] = {
        { 620, 100, { 16, 9, 55, 24 }, { 99, 180, 261 }, { 0, 8, 62, 84 }, { 9, 44, 68, 42 }, { 378, 2, 166, 97 },
          { 553, 9, 53, 53 }, { 553, 65, 53, 21 } },
        // 33.5 off the bottom gives 34, 4.5 off the top 4 (halves to even)
        { 310, 50, { 8, 4, 28, 12 }, { 50, 90, 130 }, { 0, 4, 31, 42 }, { 4, 22, 34, 21 }, { 189, 1, 83, 49 },
          { 277, 4, 26, 26 }, { 277, 32, 26, 10 } },
        { 600, 150, { 15, 14, 54, 36 }, { 96, 174, 252 }, { 0, 12, 60, 126 }, { 8, 66, 66, 63 }, { 366, 3, 161, 145 },
          { 535, 13, 80, 80 }, { 535, 97, 80, 32 } },
    };

    // The 310x50 expectations are the 620x100 ones halved with ties to even. For example, knob x
    // 99 and 261 become 49.5 and 130.5, which round to 50 and 130.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.w) + "x" + juce::String (c.h));
        unit.setSize (c.w, c.h);
        EXPECT_EQ (unit.titleLabel.getBounds(), c.title);

        // Index 0 is the rate knob, as the sync test later shows.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ (unit.knobUnits[i]->getBounds(), c.knobYH.withX (c.knobX[i])) << i;

        EXPECT_EQ (unit.rateSyncButton.getBounds(), c.toggle);
        EXPECT_EQ (unit.targetParamPanel->getBounds(), c.target);
        EXPECT_EQ (unit.depthSlider.getBounds(), c.depth);
        EXPECT_EQ (unit.depthLabel.getBounds(), c.depthCaption);
    }

    // The frame spans x 92 to 330, which covers the three knobs from x 99 to 323. The chevron
    // starts at 341, past the frame and before the routing panel at 378.
    EXPECT_EQ (VkBrindle_LfoUnit::knobFrameArea (620, 100), juce::Rectangle<int> (92, 8, 238, 84));
    EXPECT_EQ (VkBrindle_LfoUnit::chevronArea (620, 100), juce::Rectangle<int> (341, 22, 33, 56));
    // At a size this small the chevron area is empty, so there is nowhere to draw the chevron.
    EXPECT_TRUE (VkBrindle_LfoUnit::chevronArea (20, 10).isEmpty());
}

TEST_F (LfoUnit, ChildrenStackInBuildOrder)
{
    VkBrindle_LfoUnit unit (rig.state(), 0);
    const juce::Component* expected[] = { unit.knobUnits[0], unit.knobUnits[1], unit.knobUnits[2],
                                          &unit.rateSyncButton, &unit.titleLabel, unit.targetParamPanel.get(),
                                          &unit.depthSlider, &unit.depthLabel };

    // Exactly eight children means the unit adds no hidden or extra components.
    ASSERT_EQ (unit.getNumChildComponents(), 8);

    for (int i = 0; i < 8; ++i)
    {
        // JUCE child indices follow the order of addChildComponent, so this pins the order in
        // which the unit adds its children, which is also their front-to-back stacking.
        EXPECT_EQ (unit.getChildComponent (i), expected[i]) << i;
        EXPECT_TRUE (unit.getChildComponent (i)->isVisible()) << i;
    }

    EXPECT_TRUE (unit.isOpaque());
}

TEST_F (LfoUnit, DarkFrameChevronAndBackground)
{
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };
    VkBrindle_LfoUnit unit (rig.state(), 0);
    // No skin is applied in this test, so the unit paints with the construction-column palette it
    // starts with.
    const auto words = PaletteTable::constructionColumn();
    const auto background = juce::Colour (words[1]);
    const auto image = OffscreenRender::component (unit, 620, 100);

    // The frame's alpha byte is exact: 0xEA over the panel's word 1.
    EXPECT_TRUE (PixelProbe::matches (image, 95, 50, background.overlaidWith (juce::Colour (0xEA181818u)), 1));
    // x 90 is just left of the frame, which starts at 92. x 331 is just right of the frame's last
    // column, 330.
    EXPECT_TRUE (PixelProbe::matches (image, 90, 50, background));
    EXPECT_TRUE (PixelProbe::matches (image, 331, 50, background));

    // Between the frame and the routing panel only the chevron is drawn.
    const juce::Rectangle<int> gap (331, 0, 47, 100);
    // inkBox is the bounding box of every pixel in the gap that differs from the background.
    // Requiring it to sit inside the chevron area rules out stray drawing anywhere else in the
    // gap.
    const auto ink = PixelProbe::inkBox (image, gap, background);
    EXPECT_FALSE (ink.isEmpty());
    EXPECT_TRUE (juce::Rectangle<int> (341, 22, 33, 56).contains (ink)) << ink.toString();
    const auto solid = ImageCompare::boxOfColour (image.getClippedImage (gap), juce::Colour (words[6]));
    EXPECT_FALSE (solid.isEmpty()) << "drawn in word 6";
    EXPECT_TRUE (ink.contains (solid.translated (gap.getX(), 0)));
    EXPECT_GT (PixelProbe::inkCount (image, gap, background), 150) << "a thick chevron, not a hairline";

    // Draws "W" into the chevron area with the given typeface at 32 points bold, centred, on one
    // line with a minimum scale of 0.5. A zero pixel difference therefore pins all of those
    // drawing settings.
    const auto chevronIn = [&] (const char* typeface) {
        return OffscreenRender::call (620, 100, [&] (juce::Graphics& g) {
            g.fillAll (background);
            g.setColour (juce::Colour (words[6]));
            g.setFont (LookHelpers::fontFor (typeface, 32.0f, true));
            g.drawFittedText ("W", { 341, 22, 33, 56 }, juce::Justification::centred, 1, 0.5f);
        });
    };
    const auto reference = chevronIn ("Arrows3");
    EXPECT_EQ (ImageCompare::differenceCount (image, reference, gap), 0);

    // The drawn symbol face, not a letter of the default face.
    const auto letter = chevronIn ("Robot Bold");
    // This control shows that the comparison can tell the two typefaces apart. Without it, a zero
    // difference would also pass if the symbol face fell back to the default face.
    EXPECT_GT (ImageCompare::differenceCount (letter, reference, gap), 0);
}

TEST_F (LfoUnit, RateKnobTextFollowsTheSyncToggle)
{
    // Index 1 builds the LFO2 unit, so only the brindle_lfo2 parameters should move it.
    VkBrindle_LfoUnit unit (rig.state(), 1);
    unit.setSize (620, 100);
    auto& rateKnob = unit.knobUnits[0]->knob;

    // The suffix stays empty until the first tick, so only the timer path sets the rate knob's
    // text.
    EXPECT_EQ (rateKnob.getTextValueSuffix(), "");
    tick (unit);
    EXPECT_EQ (rateKnob.getTextValueSuffix(), "rate");

    // Whatever changes the parameter: here the system's own way, no host.
    rig.setWithoutHost ("brindle_lfo2_ratesync", 1.0f);
    // The unit's own timer must pick up the change while messages are pumped for up to 250.
    EXPECT_TRUE (MessagePump::until ([&] { return rateKnob.getTextValueSuffix() == "ratesync"; }, 250));
    rig.setWithoutHost ("brindle_lfo2_ratesync", 0.0f);
    EXPECT_TRUE (MessagePump::until ([&] { return rateKnob.getTextValueSuffix() == "rate"; }, 250));

    // LFO1's setting is not this unit's.
    rig.setWithoutHost ("brindle_lfo1_ratesync", 1.0f);
    // Messages are pumped for the full period so the timer gets its chances. The suffix must still
    // read "rate" afterwards.
    MessagePump::run (250);
    EXPECT_EQ (rateKnob.getTextValueSuffix(), "rate");

    // A click on the toggle writes the parameter; the next tick follows it.
    HeadlessMouse mouse (unit.rateSyncButton);
    // The point (30, 20) lies inside the toggle's 68x42 bounds at 620x100.
    mouse.press ({ 30.0f, 20.0f });
    mouse.release();
    // The click writes the parameter at once, before any tick. The suffix only changes on the tick
    // that follows.
    EXPECT_EQ (rig.value ("brindle_lfo2_ratesync"), 1.0f);
    tick (unit);
    EXPECT_EQ (rateKnob.getTextValueSuffix(), "ratesync");
    // Only the rate knob, index 0, ever gets a suffix. The second knob stays empty.
    EXPECT_EQ (unit.knobUnits[1]->knob.getTextValueSuffix(), "");
}

TEST_F (LfoUnit, TickWithoutChangeRepaintsNothing)
{
    VkBrindle_LfoUnit unit (rig.state(), 0);
    unit.setSize (620, 100);
    unit.setVisible (true);
    tick (unit);

    // The JUCE component takes ownership of a cached image. Repaint requests on the unit and its
    // children land in the recorder's areas and whole-repaint counts.
    auto* recorder = new RepaintRecorder();
    unit.setCachedComponentImage (recorder);
    recorder->clear();   // installing it asks for one repaint
    const auto repaints = [&] { return (int) recorder->areas.size() + recorder->wholeRepaints; };

    // Two ticks with nothing changed must request no repaint, so a tick compares against
    // remembered state instead of repainting blindly.
    tick (unit);
    tick (unit);
    EXPECT_EQ (repaints(), 0);

    // With dontSendNotification no listener hears this change, and the recorder is cleared
    // afterwards. A repaint after the next tick can therefore only come from the tick noticing the
    // toggle state.
    unit.rateSyncButton.setToggleState (true, juce::dontSendNotification);
    recorder->clear();
    tick (unit);
    EXPECT_GT (repaints(), 0) << "a change repaints the rate knob";

    recorder->clear();
    // The tick after the change sees nothing new, which shows that the remembered state was
    // updated.
    tick (unit);
    EXPECT_EQ (repaints(), 0);

    // Replacing the cached image with nullptr makes JUCE delete the recorder while the unit still
    // exists.
    unit.setCachedComponentImage (nullptr);
}

TEST_F (LfoUnit, DepthParksAtTheCentreOnlyStrictlyInsideTheBand)
{
    // A default-built SnapSlider is enough to exercise snapValue on its own.
    VkBrindle_LfoUnit::SnapSlider slider;
    // The table fits an exclusive band whose bounds are the floats 0.49f and 0.51f. As doubles,
    // 0.49f is about 0.4900000095, so 0.49 lies below it and stays, while 0.4900001 lies inside
    // and snaps. Likewise 0.51f is about 0.5099999905, so 0.51 stays and 0.5099999 snaps.
    const struct { double attempted, snapped; } cases[] = {
        { 0.495, 0.5 },
        { 0.49, 0.49 },
        { 0.51, 0.51 },
        { (double) 0.49f, (double) 0.49f },   // the bounds themselves stay
        { (double) 0.51f, (double) 0.51f },
        { 0.4900001, 0.5 },
        { 0.5099999, 0.5 },
        { 0.0, 0.0 },
        { 1.0, 1.0 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (slider.snapValue (c.attempted, juce::Slider::absoluteDrag), c.snapped) << c.attempted;
}

TEST_F (LfoUnit, DepthDragThroughTheBandLandsOnTheCentreButTheHostIsNotSnapped)
{
    VkBrindle_LfoUnit unit (rig.state(), 0);
    unit.setSize (620, 100);

    // A value set directly on the parameter stays at 0.495 on the slider, so snapping applies only
    // to values the slider produces itself.
    rig.setWithoutHost ("brindle_lfo1_depth", 0.495f);
    EXPECT_FLOAT_EQ ((float) unit.depthSlider.getValue(), 0.495f);
    EXPECT_FLOAT_EQ (rig.value ("brindle_lfo1_depth"), 0.495f);

    rig.setWithoutHost ("brindle_lfo1_depth", 0.4f);
    HeadlessMouse mouse (unit.depthSlider);
    // The press at (26, 50) lies inside the depth slider's 53x53 bounds. Each step after it drags
    // upward by one more pixel from there.
    mouse.press ({ 26.0f, 50.0f });
    bool centred = false;

    for (int dy = 1; dy <= 80; ++dy)
    {
        mouse.dragTo ({ 26.0f, 50.0f - (float) dy });
        const auto v = rig.value ("brindle_lfo1_depth");
        // No value may land inside the band except exactly 0.5. Any stray value is printed.
        EXPECT_FALSE (v > 0.49f && v < 0.51f && v != 0.5f) << v;
        centred = centred || v == 0.5f;
    }

    mouse.release();
    EXPECT_TRUE (centred);
    // Ending above 0.51 shows that the snap held the value at 0.5 only while the drag stayed
    // inside the band.
    EXPECT_GT (rig.value ("brindle_lfo1_depth"), 0.51f) << "the drag went on through the band";
}

TEST_F (LfoUnit, DoubleClickReturnsEachKnobToItsDefault)
{
    VkBrindle_LfoUnit unit (rig.state(), 1);
    unit.setSize (620, 100);
    // The double-click must write these defaults to the parameters of LFO2, the unit built here.
    const struct { const char* id; float byDefault; } cases[] = {
        { "brindle_lfo2_depth", 0.5f },
        { "brindle_lfo2_rate", 0.3f },
        { "brindle_lfo2_phase", 0.0f },
        { "brindle_lfo2_shape", 0.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        // Setting 0.8 first ensures that each default is a real change.
        rig.setWithoutHost (c.id, 0.8f);
        // The knob is found by its component ID, which is the parameter ID.
        auto* knob = ComponentSearch::findAs<juce::Slider> (unit, c.id);
        ASSERT_NE (knob, nullptr);
        EXPECT_FLOAT_EQ ((float) knob->getValue(), 0.8f);
        HeadlessMouse (*knob).doubleClick ({ 20.0f, 20.0f });
        EXPECT_FLOAT_EQ (rig.value (c.id), c.byDefault);
    }
}

TEST_F (LfoUnit, EachUnitBindsOnlyItsOwnLfo)
{
    for (int index : { 0, 1 })
    {
        const auto own = "brindle_lfo" + juce::String (index + 1) + "_";
        // The other LFO's number is 2 minus index, so index 0 pairs lfo1 with lfo2, and index 1
        // pairs lfo2 with lfo1.
        const auto other = "brindle_lfo" + juce::String (2 - index) + "_";
        SCOPED_TRACE (own);
        VkBrindle_LfoUnit unit (rig.state(), index);
        unit.setSize (620, 100);

        EXPECT_EQ (unit.titleLabel.getText(), index == 0 ? "LFO1" : "LFO2");

        std::set<juce::String> ids;
        // The lambda walks the whole child tree recursively, because some bound controls sit
        // inside nested components.
        std::function<void (juce::Component&)> collect = [&] (juce::Component& c) {
            for (auto* child : c.getChildren())
            {
                if (child->getComponentID().isNotEmpty())
                    ids.insert (child->getComponentID());
                collect (*child);
            }
        };
        collect (unit);
        const std::set<juce::String> expected { own + "depth", own + "phase", own + "rate", own + "ratesync",
                                                own + "shape" };
        // The set must equal exactly these five IDs, so no component anywhere in the tree carries
        // another non-empty ID, including any ID of the other LFO.
        EXPECT_EQ (ids, expected);

        const struct { const char* name; const char* suffix; } named[] = {
            { "Rate", "rate" }, { "Phase", "phase" }, { "Shape", "shape" }, { "lfo", "ratesync" },
            { "lfo depth", "depth" },
        };

        for (const auto& n : named)
            EXPECT_EQ (ComponentSearch::findById (unit, own + n.suffix)->getName(), n.name);

        // Each bound control follows its own LFO's parameter and not the other's.
        rig.setWithoutHost (own + "depth", 0.7f);
        rig.setWithoutHost (other + "depth", 0.2f);
        // The toggle reads on at 0.6 here and off at 0.4 below, while the other LFO's value moves
        // in the opposite direction.
        rig.setWithoutHost (own + "ratesync", 0.6f);
        rig.setWithoutHost (other + "ratesync", 0.0f);
        rig.setWithoutHost (own + "targetmenu_main", 0.75f);
        rig.setWithoutHost (other + "targetmenu_main", 0.25f);
        EXPECT_FLOAT_EQ ((float) unit.depthSlider.getValue(), 0.7f);
        EXPECT_TRUE (unit.rateSyncButton.getToggleState());
        // A main target value of 0.75 shows as selector value 3.
        EXPECT_EQ (unit.targetParamPanel->mainSelector->selectorSlider.getValue(), 3.0);

        rig.setWithoutHost (own + "ratesync", 0.4f);
        EXPECT_FALSE (unit.rateSyncButton.getToggleState());
    }
}

TEST_F (LfoUnit, SkinColoursTheLabelsKnobsAndToggle)
{
    VkBrindle_LfoUnit unit (rig.state(), 0);

    // Before any skin, neither label has its own text colour, so the installed look decides it.
    for (auto* label : { &unit.titleLabel, &unit.depthLabel })
        EXPECT_FALSE (label->isColourSpecified (juce::Label::textColourId)) << "the look's colour until a skin";

    unit.setColourTheme (3);
    const auto blue = PaletteTable::skin (3);
    const auto word = [&] (int i) { return juce::Colour (blue[(size_t) i]); };

    EXPECT_EQ (unit.titleLabel.findColour (juce::Label::textColourId), word (6));
    EXPECT_EQ (unit.depthLabel.findColour (juce::Label::textColourId), word (6));
    EXPECT_EQ (unit.depthSlider.findColour (juce::Slider::rotarySliderOutlineColourId), word (41));
    EXPECT_EQ (unit.depthSlider.findColour (juce::Slider::textBoxTextColourId), word (42));
    EXPECT_EQ (unit.rateSyncButton.findColour (juce::TextButton::buttonOnColourId), word (47));
    EXPECT_EQ (unit.rateSyncButton.findColour (juce::TextButton::buttonColourId), word (48));
    EXPECT_EQ (unit.rateSyncButton.findColour (juce::TextButton::textColourOnId), word (49));
    EXPECT_EQ (unit.rateSyncButton.findColour (juce::TextButton::textColourOffId), word (50));

    for (auto* knobUnit : unit.knobUnits)
    {
        // Every knob unit and the target panel get theme ID 3000 plus the skin, here 3003.
        EXPECT_EQ (knobUnit->colourThemeId, 3003);
        EXPECT_EQ (knobUnit->knob.findColour (juce::Slider::rotarySliderOutlineColourId), word (51));
        EXPECT_EQ (knobUnit->knob.findColour (juce::Slider::thumbColourId), word (52));
    }

    EXPECT_EQ (unit.targetParamPanel->colourThemeId, 3003);
    // The unit keeps a full copy of the skin's table as its palette.
    EXPECT_EQ (unit.palette, blue);
}

TEST_F (LfoUnit, GalleryInEverySkinWithSyncOffAndOn)
{
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };
    GallerySheet sheet ("lfo_unit_skins_sync", 2, 1);
    // Values away from the defaults make the knobs, depth and target visibly set in every picture.
    rig.setWithoutHost ("brindle_lfo1_rate", 0.45f);
    rig.setWithoutHost ("brindle_lfo1_shape", 0.4f);
    rig.setWithoutHost ("brindle_lfo1_depth", 0.8f);
    rig.setWithoutHost ("brindle_lfo1_targetmenu_main", 0.25f);

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        // A fresh unit for each skin means that no state from an earlier skin carries into its
        // pictures.
        VkBrindle_LfoUnit unit (rig.state(), 0);
        unit.setColourTheme (skin);
        unit.setSize (620, 100);
        MessagePump::run (130);   // the routing panel shows the menu of its target after its own tick

        for (float sync : { 0.0f, 1.0f })
        {
            rig.setWithoutHost ("brindle_lfo1_ratesync", sync);
            unit.setSize (620, 100);
            // The tick lets the rate knob's suffix follow the new sync value before the picture is
            // rendered.
            tick (unit);
            sheet.add (juce::String (PaletteTable::skinName (skin)) + (sync > 0.5f ? ", sync" : ", free"),
                       OffscreenRender::component (unit, 620, 100));
        }
    }

    // The sheet must actually reach disk for the check to pass.
    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
