/*
 * Tests the two kinds of random/clear button pairs. The step pair only reports clicks by component
 * ID to a listener standing in for the editor, and changes no parameter. The lane pair binds its
 * two toggles to per-lane trigger parameters through attachments, so a click randomises or resets
 * all sixteen steps of that lane. Layout is checked against rounded fractions of the size, and
 * colours and the drawn caption against each skin's palette.
 */
#include <gtest/gtest.h>

#include <map>

#include "gui/elements/VkBrindle_GuiElement_RndRstButton.h"
#include "gui/elements/VkBrindle_RowControlPanel_RndRstButton.h"
#include "gui/elements/ButtonListenerRecorder.h"
#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/MessagePump.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

namespace
{
using RndRstButtons = BoundControlTest;

// Snapshots every ranged parameter's normalised value keyed by its ID, so two snapshots compare
// equal only if no parameter moved.
std::map<juce::String, float> allValues (PluginRig& rig)
{
    std::map<juce::String, float> values;

    for (auto* p : rig.processor().getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p))
            values[ranged->getParameterID()] = ranged->getValue();

    return values;
}

TEST_F (RndRstButtons, StepPairReportsEachClickByItsIdAndChangesNoParameter)
{
    for (int step : { 1, 7, 16 })
    {
        ButtonListenerRecorder editor;
        VkBrindle_GuiElement_RndRstButton pair (step, &editor);
        const auto prefix = "seqmode2_rndrststep_step" + juce::String (step);

        EXPECT_EQ (pair.rndButton.getComponentID(), prefix + "_rnd");
        EXPECT_EQ (pair.rstButton.getComponentID(), prefix + "_rst");
        EXPECT_EQ (pair.rndButton.getButtonText(), "R");
        EXPECT_EQ (pair.rstButton.getButtonText(), "C");

        for (auto* b : { &pair.rndButton, &pair.rstButton })
        {
            EXPECT_EQ (b->getName(), "RndRst Button") << "the look's normal size";
            EXPECT_FALSE (b->getClickingTogglesState());
        }

        const auto before = allValues (rig);

        // rnd is clicked twice to show that a repeat click on the same button is heard again;
        // heard is cleared first so each pass counts only its own report.
        for (auto* b : { &pair.rndButton, &pair.rstButton, &pair.rndButton })
        {
            editor.heard.clear();
            b->triggerClick();
            // Waits until a report arrives, then pumps a few more messages so that a duplicate
            // report would show in the size check.
            MessagePump::until ([&] { return ! editor.heard.empty(); }, 1000);
            MessagePump::run (5);
            ASSERT_EQ (editor.heard.size(), 1u) << b->getComponentID();
            EXPECT_EQ (editor.heard[0], b->getComponentID());
            EXPECT_FALSE (b->getToggleState());
        }

        EXPECT_EQ (allValues (rig), before) << "the editor does the work, not the buttons";
        EXPECT_TRUE (host.events().empty());
    }
}

TEST_F (RndRstButtons, StepPairSplitsItsWidthWithAGapAndKeepsItsColoursInEverySkin)
{
    VkBrindle_GuiElement_RndRstButton pair (3, nullptr);

    // bw = roundToInt (0.47 w): 18.8 -> 19, 15.51 -> 16, 37.6 -> 38, 0.47 -> 0.
    const struct { int w, h, bw; } sizes[] = { { 40, 21, 19 }, { 33, 18, 16 }, { 80, 42, 38 }, { 1, 5, 0 } };

    for (auto& s : sizes)
    {
        pair.setSize (s.w, s.h);
        // rst is right-aligned, so the gap is w - 2 bw: 2 px at 40 wide (x 19 and 20), and the
        // whole width at 1 wide, where both buttons are 0.
        EXPECT_EQ (pair.rndButton.getBounds(), juce::Rectangle<int> (0, 0, s.bw, s.h)) << s.w;
        EXPECT_EQ (pair.rstButton.getBounds(), juce::Rectangle<int> (s.w - s.bw, 0, s.bw, s.h)) << s.w;
    }

    // The four button colours are the same under every skin, so setColourTheme must leave them as
    // they are.
    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        pair.setColourTheme (skin);

        for (auto* b : { &pair.rndButton, &pair.rstButton })
        {
            EXPECT_EQ (b->findColour (juce::TextButton::buttonOnColourId).getARGB(), 0xFFCCCCCCu) << skin;
            EXPECT_EQ (b->findColour (juce::TextButton::buttonColourId).getARGB(), 0xFF323232u) << skin;
            EXPECT_EQ (b->findColour (juce::TextButton::textColourOnId).getARGB(), 0xFF121212u) << skin;
            EXPECT_EQ (b->findColour (juce::TextButton::textColourOffId).getARGB(), 0xFFAAAAAAu) << skin;
        }

        // The gap between the buttons shows the cell background of the skin.
        const auto image = OffscreenRender::component (pair, 40, 21);
        EXPECT_TRUE (PixelProbe::allMatch (image, { 19, 0, 2, 21 }, juce::Colour (PaletteTable::skin (skin)[69]))) << skin;
    }
}

// Caption and lane name of each of the seven lanes; the lane name ends both trigger IDs.
const struct { const char* caption; const char* lane; } laneCases[] = {
    { "N", "note" }, { "O", "oct" }, { "V", "velo" }, { "G", "gate" }, { "P", "prob" }, { "T", "tie" }, { "M", "mute" },
};

TEST_F (RndRstButtons, LanePairBindsItsTogglesToTheLanesTriggers)
{
    for (auto& c : laneCases)
    {
        VkBrindle_RowControlPanel_RndRstButton lane (c.caption, c.lane, rig.state());
        EXPECT_EQ (lane.caption, c.caption);
        EXPECT_EQ (lane.rndButton.getComponentID(), juce::String ("rnd_seq1_") + c.lane);
        EXPECT_EQ (lane.rstButton.getComponentID(), juce::String ("rst_seq1_") + c.lane);
        EXPECT_EQ (lane.rndButton.getButtonText(), "R");
        EXPECT_EQ (lane.rstButton.getButtonText(), "C");
        ASSERT_NE (lane.rndAttachment, nullptr);
        ASSERT_NE (lane.rstAttachment, nullptr);
        // Each attachment must hold the very parameter named by its button's ID, so clicking the
        // toggle drives that trigger.
        EXPECT_EQ (lane.rndAttachment->getParameter(), &rig.parameter (lane.rndButton.getComponentID()));
        EXPECT_EQ (lane.rstAttachment->getParameter(), &rig.parameter (lane.rstButton.getComponentID()));
    }
}

// Plain ID of one step's parameter in a lane, e.g. step 7 in "oct" gives brindle_row1_step7oct.
juce::String stepId (int step, const char* lane)
{
    return "brindle_row1_step" + juce::String (step) + lane;
}

TEST_F (RndRstButtons, ResetOfTheOctaveLaneWorksOnEveryClick)
{
    VkBrindle_RowControlPanel_RndRstButton lane ("O", "oct", rig.state());

    for (int click = 1; click <= 2; ++click)
    {
        // Seeds the 16 octaves across the 0 to 4 range, shifted per click, so the reset has values
        // to change. For example, on click 1 step 3 starts at (4 % 5) / 4 = 1.0, the top.
        for (int step = 1; step <= 16; ++step)
            rig.setWithoutHost (stepId (step, "oct"), (float) ((step + click) % 5) / 4.0f);

        lane.rstButton.triggerClick();
        // Waits on steps 1 and 2 only; the loop below then demands all 16.
        MessagePump::until ([&] { return rig.value (stepId (1, "oct")) == 2.0f && rig.value (stepId (2, "oct")) == 2.0f; }, 1000);

        for (int step = 1; step <= 16; ++step)
            EXPECT_EQ (rig.value (stepId (step, "oct")), 2.0f) << "click " << click << ", step " << step;

        // Both the toggle and its trigger parameter must be back at off, since the second pass of
        // the loop clicks the same toggle again.
        EXPECT_FALSE (lane.rstButton.getToggleState()) << "click " << click << ": off again for the next one";
        EXPECT_EQ (rig.value ("rst_seq1_oct"), 0.0f);
    }
}

TEST_F (RndRstButtons, RandomTieLeavesEveryTieAtZeroOrOne)
{
    VkBrindle_RowControlPanel_RndRstButton lane ("T", "tie", rig.state());

    // 0.3 is neither result of a random tie, so any step still at 0.3 was not written.
    for (int step = 1; step <= 16; ++step)
        rig.setWithoutHost (stepId (step, "tie"), 0.3f);

    lane.rndButton.triggerClick();
    // Waits on step 16 alone, then requires every step to be exactly 0 or 1.
    MessagePump::until ([&] { return rig.value (stepId (16, "tie")) != 0.3f; }, 1000);

    for (int step = 1; step <= 16; ++step)
    {
        const auto v = rig.value (stepId (step, "tie"));
        EXPECT_TRUE (v == 0.0f || v == 1.0f) << step << ": " << v;
    }

    EXPECT_FALSE (lane.rndButton.getToggleState());
}

TEST_F (RndRstButtons, LanePairStacksItsTogglesUnderTheCaption)
{
    VkBrindle_RowControlPanel_RndRstButton lane ("V", "velo", rig.state());

    // 0.35 h, 0.28 h and a 0.06 h gap: 63 -> 22, 18, 4; 100 -> 35, 28, 6; 10 -> 4, 3, 1.
    const struct { int w, h; juce::Rectangle<int> r, c, caption; } sizes[] = {
        { 26, 63, { 1, 22, 24, 18 }, { 1, 44, 24, 18 }, { 2, 0, 22, 16 } },
        { 40, 100, { 1, 35, 38, 28 }, { 1, 69, 38, 28 }, { 2, 0, 36, 25 } },
        { 1, 10, { 1, 4, 0, 3 }, { 1, 8, 0, 3 }, { 2, 0, 0, 2 } },
    };

    for (auto& s : sizes)
    {
        // rst sits below rnd plus the gap: 22 + 18 + 4 = 44 at height 63. Both toggles are inset
        // by 1 px on each side, giving width w - 2, which the 1 px case clamps to 0, as it does
        // the caption's w - 4.
        lane.setSize (s.w, s.h);
        EXPECT_EQ (lane.rndButton.getBounds(), s.r) << s.w << "x" << s.h;
        EXPECT_EQ (lane.rstButton.getBounds(), s.c) << s.w << "x" << s.h;
        EXPECT_EQ (VkBrindle_RowControlPanel_RndRstButton::captionArea (s.w, s.h), s.caption) << s.w << "x" << s.h;
    }
}

TEST_F (RndRstButtons, LanePairFollowsTheSkinAndDrawsItsCaptionCentredAtTheBottom)
{
    VKBrindle_CustomLookAndFeel fonts;
    // Installs the custom look as the default for this test's scope, so the rendered caption uses
    // that look's fonts.
    ScopedDefaultLook installed { fonts };
    VkBrindle_RowControlPanel_RndRstButton lane ("G", "gate", rig.state());
    GallerySheet sheet ("row1_lane_pair", 5, 4);

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        const auto p = PaletteTable::skin (skin);
        lane.setColourTheme (skin);

        for (auto* b : { &lane.rndButton, &lane.rstButton })
        {
            EXPECT_EQ (b->findColour (juce::TextButton::buttonOnColourId).getARGB(), p[10]) << skin;
            EXPECT_EQ (b->findColour (juce::TextButton::buttonColourId).getARGB(), p[11]) << skin;
            EXPECT_EQ (b->findColour (juce::TextButton::textColourOnId).getARGB(), p[12]) << skin;
            EXPECT_EQ (b->findColour (juce::TextButton::textColourOffId).getARGB(), p[13]) << skin;
        }

        const auto image = OffscreenRender::component (lane, 26, 63);
        // The caption "G" is bold at 0.2 of the height, on one line, centred at the bottom of the
        // caption area, in colour p[6].
        const ExpectedText expected { "G", LookHelpers::fontFor ("Robot Bold", 0.2f * 63.0f, true), { 2, 0, 22, 16 },
                                      juce::Justification::centredBottom, 1, 0.5f, juce::Colour (p[6]) };

        // Compared only in the top 22 rows, above the rnd toggle, against background p[1].
        EXPECT_TRUE (TextMatch::matches (image, expected, juce::Colour (p[1]), 2, { 0, 0, 26, 22 })) << skin;
        // Guards the match above against an empty caption: some ink in those rows must differ from
        // p[1].
        EXPECT_FALSE (PixelProbe::inkBox (image, { 0, 0, 26, 22 }, juce::Colour (p[1])).isEmpty()) << "a caption at all";
        // Rows 40 to 43 are the 4 px gap between rnd, which ends at 39, and rst, which starts at
        // 44.
        EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 40, 26, 4 }, juce::Colour (p[1]))) << skin << ": between the toggles";
        sheet.add (PaletteTable::skinName (skin), image);
    }

    // The sheet collects one render per skin and must reach disk.
    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
