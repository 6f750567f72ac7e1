/*
 * Tests how a combo box bound to a parameter shows the parameter's value and writes it back when
 * the user picks an item. A value selects the item at its rounded position counted from 0. Values
 * past the last item clear the selection. Picking item id n writes exactly n − 1 and reports one
 * gesture to the host.
 */
#include <gtest/gtest.h>

#include "gui/elements/ComboBinding.h"
#include "support/gui/BoundControlTest.h"

namespace
{
juce::StringArray noteNames()
{
    return { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
}

juce::StringArray controllerNames()
{
    juce::StringArray names;

    for (int n = 0; n < 128; ++n)
        names.add ("CC " + juce::String (n));

    return names;
}

struct RuleCase
{
    const char* id;
    juce::StringArray items;
    float value;         // in the parameter's own units
    // An empty string means the combo is expected to show no selection, so getText returns empty
    // rather than the "-" placeholder.
    const char* shown;   // "" = nothing selected
};

using ComboBindingRule = BoundControlTest;

TEST_F (ComboBindingRule, ValueSelectsTheItemAtItsRoundedPositionOrNone)
{
    const juce::StringArray rowSeq { "None", "Velo", "Gate", "Prob" };
    const juce::StringArray midi { "None", "Mod", "Pitch Bend", "Aftertouch" };

    // 2.4 rounds to 2, giving "D". The empty cases are all one past the last item: 12 of 12 notes,
    // 4 of 4 menu entries, 128 of 128 controllers. The row 2 menu case at 5 goes further still.
    const RuleCase cases[] = {
        { "brindle_row1_root", noteNames(), 6.0f, "F#" },
        { "brindle_row1_root", noteNames(), 2.4f, "D" },
        { "brindle_row1_root", noteNames(), 12.0f, "" },
        { "brindle_row2_targetmenu_seq", rowSeq, 3.0f, "Prob" },
        { "brindle_row2_targetmenu_seq", rowSeq, 5.0f, "" },
        { "brindle_row3_targetmenu_seq", rowSeq, 4.0f, "" },
        { "brindle_row2_targetmenu_midi", midi, 4.0f, "" },
        { "brindle_lfo1_targetmenu_cc", controllerNames(), 64.0f, "CC 64" },
        { "brindle_lfo1_targetmenu_cc", controllerNames(), 128.0f, "" },
    };

    for (auto& c : cases)
    {
        juce::ComboBox combo;
        combo.setTextWhenNothingSelected ("-");
        combo.addItemList (c.items, 1);
        ComboBinding binding (rig.state(), c.id, combo);
        auto& p = rig.parameter (c.id);

        // From a selected item, so "nothing" must really clear it.
        combo.setSelectedId (1, juce::dontSendNotification);
        // setWithoutHost takes a 0 to 1 value, so the plain value is normalised through the
        // parameter's own range first.
        rig.setWithoutHost (c.id, p.convertTo0to1 (c.value));

        const auto context = std::string (c.id) + " = " + std::to_string (c.value);
        EXPECT_EQ (combo.getText(), c.shown) << context;
        // Id 0 means nothing is selected. Checking it separately catches a combo that shows empty
        // text but still holds a selection.
        EXPECT_EQ (combo.getSelectedId() == 0, juce::String (c.shown).isEmpty()) << context;
    }
}

TEST_F (ComboBindingRule, PickWritesItemIdLessOneExactly)
{
    juce::ComboBox combo;
    combo.addItemList (noteNames(), 1);
    ComboBinding binding (rig.state(), "brindle_row1_root", combo);

    // Id 7 is the seventh note. The synchronous notification makes the binding write before the
    // next line reads the value.
    combo.setSelectedId (7, juce::sendNotificationSync);   // "F#"

    EXPECT_EQ (rig.value ("brindle_row1_root"), 6.0f);
    // The host must see exactly one gesture for this id, carrying the normalised value 0.5 that
    // stands for 6.
    EXPECT_EQ (host.events(), gesture ("brindle_row1_root", 0.5f));
}
} // namespace
