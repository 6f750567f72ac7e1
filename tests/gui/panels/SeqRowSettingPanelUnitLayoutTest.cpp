/*
 * Pins the child layout and the build of the row setting unit. Index 0 builds root/scale and
 * custom scale panels with four knobs and two switches, while indices 1 and 2 build a target panel
 * with three value knobs. Bounds are checked at the page size and at a size whose fractions land
 * exactly on halves, where the expected values round half to even. describe, children and
 * collectIds turn the child order and the IDs at any depth into strings, so a wrong stacking order
 * or an extra bound control shows up as one readable difference.
 */
#include <gtest/gtest.h>

#include "gui/panels/VkBrindle_SeqRowSettingPanelUnit.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/ComponentSearch.h"

namespace
{
using RowSettingUnitLayout = BoundControlTest;
using Unit = VkBrindle_SeqRowSettingPanelUnit;
using R = juce::Rectangle<int>;

/** What a child is, for reading the stacking order: its component ID, or its
    kind and name or text. */
juce::String describe (juce::Component& c)
{
    // The ID is checked first, so parameter-bound controls are named by their parameter.
    if (c.getComponentID().isNotEmpty())
        return c.getComponentID();

    if (auto* label = dynamic_cast<juce::Label*> (&c))
        return "label " + label->getText();

    if (auto* button = dynamic_cast<juce::Button*> (&c))
        return "button " + button->getName();

    // The three child panel kinds carry no ID of their own, so they are named by type; anything
    // unrecognised becomes "?".
    if (dynamic_cast<VkBrindle_TargetParamPanel*> (&c) != nullptr)
        return "target panel";

    if (dynamic_cast<VkBrindle_RootScalePanel*> (&c) != nullptr)
        return "root and scale panel";

    if (dynamic_cast<VkBrindle_CustomScalePanel*> (&c) != nullptr)
        return "custom scale panel";

    return "?";
}

// Lists the direct children in child order, which is also stacking order: later entries are drawn
// on top.
juce::String children (Unit& unit)
{
    juce::StringArray described;

    for (auto* c : unit.getChildren())
        described.add (describe (*c));

    return described.joinIntoString (", ");
}

/** Every component ID at any depth below c. */
void collectIds (juce::Component& c, juce::StringArray& ids)
{
    // Depth-first, so each child's ID is added before the IDs inside it.
    for (auto* child : c.getChildren())
    {
        if (child->getComponentID().isNotEmpty())
            ids.add (child->getComponentID());

        collectIds (*child, ids);
    }
}

TEST_F (RowSettingUnitLayout, RowOneAtThePagesSizeAndAtASizeLandingOnHalves)
{
    // Index 0 is the unit the IDs call row1.
    Unit unit (rig.state(), nullptr, 0);

    // The four knobs and their captions repeat one pitch apart, so only the first of each is
    // listed and the others are shifted by i * pitch. At 494 wide, for example, the swing knob
    // lands at 54 + 3 * 65 = 249.
    const struct { int w, h; R title, knob0; int pitch; R polarity, caption0, rootCaption, custom, panels; } sizes[] = {
        { 494, 100, { 5, 3, 45, 23 }, { 54, 18, 51, 51 }, 65, { 257, 4, 35, 12 }, { 45, 69, 69, 24 },
          { 322, 0, 155, 26 }, { 420, 4, 59, 18 }, { 322, 27, 155, 68 } },
        // 3.5, 1.5, 38.5, 297.5, 339.5, 0.5 and 47.5 go to their even neighbours.
        { 350, 50, { 4, 2, 32, 11 }, { 38, 9, 36, 36 }, 46, { 181, 2, 26, 9 }, { 32, 45, 49, 12 },
          { 228, 0, 113, 13 }, { 298, 2, 42, 9 }, { 228, 14, 113, 34 } },
    };

    for (auto& s : sizes)
    {
        unit.setSize (s.w, s.h);
        EXPECT_EQ (unit.titleLabel.getBounds(), s.title) << s.w;

        const juce::String ids[] = { "brindle_row1_knobrange", "brindle_row1_goct", "brindle_row1_tp",
                                     "brindle_swing_amount" };
        const juce::String captions[] = { "Knob Range", "Goct", "TP", "Swing" };

        for (int i = 0; i < 4; ++i)
        {
            auto* knob = ComponentSearch::findById (unit, ids[i]);
            ASSERT_NE (knob, nullptr) << ids[i];
            EXPECT_EQ (knob->getBounds(), s.knob0.translated (i * s.pitch, 0)) << s.w << " " << ids[i];

            // captionLabels[0] is the Root / Scale caption, so the knob captions start at index 1.
            auto& caption = unit.captionLabels[(size_t) (1 + i)];
            EXPECT_EQ (caption.getText(), captions[i]);
            EXPECT_EQ (caption.getBounds(), s.caption0.translated (i * s.pitch, 0)) << s.w << " " << captions[i];
        }

        EXPECT_EQ (unit.swingPolarityButton.getBounds(), s.polarity) << s.w;
        EXPECT_EQ (unit.captionLabels[0].getBounds(), s.rootCaption) << s.w;
        EXPECT_EQ (unit.customScaleButton.getBounds(), s.custom) << s.w;
        // Both scale panels take the same bounds, and the custom switch decides which one is
        // visible.
        EXPECT_EQ (unit.rootScalePanel->getBounds(), s.panels) << s.w;
        EXPECT_EQ (unit.customScalePanel->getBounds(), s.panels) << s.w;
    }
}

TEST_F (RowSettingUnitLayout, ValueRowsAtThePagesSizeAndAtASizeLandingOnHalves)
{
    const struct { int w, h; R title, random, minimum, range, target, rnd, minmax; int captionY, captionH; } sizes[] = {
        { 368, 100, { 8, 3, 40, 23 }, { 56, 31, 44, 44 }, { 113, 31, 44, 44 }, { 162, 31, 44, 44 },
          { 217, 1, 150, 98 }, { 59, 13, 40, 14 }, { 121, 13, 81, 14 }, 73, 21 },
        // 304.5, 15.5, 206.5, 0.5, 6.5, 38.5, 115.5, 36.5 and 10.5 go to their even neighbours.
        { 350, 50, { 7, 2, 39, 11 }, { 53, 16, 42, 42 }, { 108, 16, 42, 42 }, { 155, 16, 42, 42 },
          { 206, 0, 143, 50 }, { 56, 6, 38, 7 }, { 116, 6, 77, 7 }, 36, 10 },
    };

    // Indices 1 and 2 build the same layout under their own prefix, so index 1 uses
    // "brindle_row2".
    for (int row : { 1, 2 })
    {
        Unit unit (rig.state(), nullptr, row);
        const auto prefix = "brindle_row" + juce::String (row + 1);

        for (auto& s : sizes)
        {
            unit.setSize (s.w, s.h);
            EXPECT_EQ (unit.titleLabel.getBounds(), s.title) << s.w;

            const struct { const char* id; R bounds; const char* caption; } knobs[] = {
                { "_rndrange", s.random, "Range" }, { "_outputmin", s.minimum, "Min" },
                { "_outputrange", s.range, "Range" },
            };

            for (int i = 0; i < 3; ++i)
            {
                auto* knob = ComponentSearch::findById (unit, prefix + knobs[i].id);
                ASSERT_NE (knob, nullptr) << prefix << knobs[i].id;
                EXPECT_EQ (knob->getBounds(), knobs[i].bounds) << s.w << " " << knobs[i].id;

                // knobCaptionLabels follow knob order, and each takes its knob's x and width at a
                // shared y and height.
                auto& caption = unit.knobCaptionLabels[(size_t) i];
                EXPECT_EQ (caption.getText(), knobs[i].caption);
                EXPECT_EQ (caption.getBounds(), R (knobs[i].bounds.getX(), s.captionY, knobs[i].bounds.getWidth(),
                                                   s.captionH)) << s.w << " " << knobs[i].id;
            }

            EXPECT_EQ (unit.targetParamPanel->getBounds(), s.target) << s.w;
            EXPECT_EQ (unit.captionLabels[0].getBounds(), s.rnd) << s.w;
            EXPECT_EQ (unit.captionLabels[1].getBounds(), s.minmax) << s.w;
        }
    }
}

TEST_F (RowSettingUnitLayout, TinySizesKeepEveryBoundPositiveAndTheScalePanelsEightWide)
{
    // Sizes of 10 and 3 pixels are far below any real one, yet each child's position and size must
    // still come out non-negative.
    for (int row : { 0, 1, 2 })
    {
        Unit unit (rig.state(), nullptr, row);

        for (int size : { 10, 3 })
        {
            unit.setSize (size, size);

            for (auto* c : unit.getChildren())
            {
                const auto b = c->getBounds();
                EXPECT_TRUE (b.getX() >= 0 && b.getY() >= 0 && b.getWidth() >= 0 && b.getHeight() >= 0)
                    << "row " << row + 1 << " at " << size << ": " << describe (*c) << " " << b.toString();
            }

            // Row 1's scale panels stay 8 wide even in a 3-pixel unit, and the polarity button
            // stays at least 2 to the right of the swing knob.
            if (row == 0)
            {
                EXPECT_EQ (unit.rootScalePanel->getWidth(), 8) << size;
                EXPECT_EQ (unit.customScalePanel->getWidth(), 8) << size;
                EXPECT_GE (unit.swingPolarityButton.getX() - unit.swingKnob.getX(), 2) << size;
            }
        }
    }
}

TEST_F (RowSettingUnitLayout, EachKindBuildsOnlyItsOwnControlsInOrder)
{
    Unit rowOne (rig.state(), nullptr, 0);
    // Row 1's order is the title, the two scale panels, the Custom switch, four knobs, the
    // polarity switch and then five captions, so the Custom switch sits in front of the scale
    // panels.
    EXPECT_EQ (children (rowOne),
               "label SEQ1, root and scale panel, custom scale panel, button Custom Scale, brindle_row1_knobrange, "
               "brindle_row1_goct, brindle_row1_tp, brindle_swing_amount, button Swing Polarity, label Root / Scale, "
               "label Knob Range, label Goct, label TP, label Swing");
    EXPECT_EQ (rowOne.targetParamPanel, nullptr);

    juce::StringArray rowOneIds;
    collectIds (rowOne, rowOneIds);
    // Sorting makes the check independent of tree order. The root, scale, load, save and custom
    // root IDs come from inside the child panels.
    rowOneIds.sort (false);
    EXPECT_EQ (rowOneIds.joinIntoString (","),
               "brindle_row1_goct,brindle_row1_knobrange,brindle_row1_root,brindle_row1_scale,brindle_row1_tp,"
               "brindle_swing_amount,customScale_load,customScale_save,custom_root");

    for (int row : { 1, 2 })
    {
        Unit unit (rig.state(), nullptr, row);
        const auto n = juce::String (row + 1);
        const auto prefix = "brindle_row" + n;
        EXPECT_EQ (children (unit), "label SEQ" + n + ", target panel, label rnd, label minmax, " + prefix
                                        + "_outputmin, " + prefix + "_outputrange, " + prefix
                                        + "_rndrange, label Range, label Min, label Range");
        // Value rows leave row 1's knobs and panels unbuilt, as null pointers.
        EXPECT_EQ (unit.knobRangeKnob, nullptr);
        EXPECT_EQ (unit.globalOctaveKnob, nullptr);
        EXPECT_EQ (unit.transposeKnob, nullptr);
        EXPECT_EQ (unit.rootScalePanel, nullptr);
        EXPECT_EQ (unit.customScalePanel, nullptr);

        juce::StringArray ids;
        collectIds (unit, ids);
        ids.sort (false);
        // Only the three value knobs carry IDs on a value row.
        EXPECT_EQ (ids.joinIntoString (","), prefix + "_outputmin," + prefix + "_outputrange," + prefix + "_rndrange");

        // The target panel carries no IDs: it must be bound to this row's
        // target and to no other.
        ASSERT_NE (unit.targetParamPanel, nullptr);
        // Setting this row's target parameter must move the panel's main selector. It is then put
        // back to 0, so the next row starts from the same state.
        rig.setWithoutHost (prefix + "_targetmenu_main", 1.0f);
        EXPECT_EQ (unit.targetParamPanel->mainSelector->selectorSlider.getValue(),
                   rig.value (prefix + "_targetmenu_main")) << n;
        rig.setWithoutHost (prefix + "_targetmenu_main", 0.0f);
    }
}

TEST_F (RowSettingUnitLayout, KnobsShareOneStyleAndNothingCarriesATooltip)
{
    for (int row : { 0, 1, 2 })
    {
        Unit unit (rig.state(), nullptr, row);
        juce::StringArray knobNames;

        for (auto* c : unit.getChildren())
        {
            // A child passes if it is no tooltip client at all or if its tooltip is empty.
            EXPECT_TRUE (dynamic_cast<juce::TooltipClient*> (c) == nullptr
                         || dynamic_cast<juce::TooltipClient*> (c)->getTooltip().isEmpty()) << describe (*c);

            if (auto* knob = dynamic_cast<juce::Slider*> (c))
            {
                // Every knob shares one drag style, one arc and no text box. The arc angles are
                // compared exactly.
                const auto arc = knob->getRotaryParameters();
                EXPECT_EQ (knob->getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag) << describe (*c);
                EXPECT_EQ (arc.startAngleRadians, 4.0840702f) << describe (*c);
                EXPECT_EQ (arc.endAngleRadians, 8.4823008f) << describe (*c);
                // Every knob holds at its ends (see the drag test).
                EXPECT_TRUE (arc.stopAtEnd) << describe (*c);
                EXPECT_EQ (knob->getTextBoxPosition(), juce::Slider::NoTextBox) << describe (*c);
                knobNames.add (knob->getName());
            }
            else if (dynamic_cast<juce::Label*> (c) != nullptr || dynamic_cast<juce::Button*> (c) != nullptr)
            {
                // Labels and buttons directly under the unit carry no component ID, so only the
                // knobs are found by ID.
                EXPECT_TRUE (c->getComponentID().isEmpty()) << describe (*c);
            }
        }

        // The knob looks choose the value text by these names.
        EXPECT_EQ (knobNames.joinIntoString (","), row == 0 ? "knobRange,goct,tp,swing" : "min,range,range");
    }
}
} // namespace
