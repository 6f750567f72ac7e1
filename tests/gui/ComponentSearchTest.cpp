/*
 * Checks that a search finds controls by component id at any depth below the root in child order,
 * skips the root itself, and filters by type.
 */
#include <gtest/gtest.h>

#include "support/gui/ComponentSearch.h"

namespace
{
TEST (ComponentSearch, FindsControlsByIdAtAnyDepthInChildOrder)
{
    juce::Component top, panel, unit;
    juce::Slider knob, otherKnob;
    juce::TextButton button;
    top.setComponentID ("brindle_row1_tp");   // the root itself is not searched
    knob.setComponentID ("brindle_row1_tp");
    otherKnob.setComponentID ("brindle_row1_tp");
    button.setComponentID ("retrig_seq1");
    top.addChildComponent (panel);
    top.addChildComponent (otherKnob);
    panel.addChildComponent (unit);
    unit.addChildComponent (knob);
    unit.addChildComponent (button);

    // knob is found first: panel, its ancestor, was added to top before otherKnob, so knob is
    // reached earlier.
    EXPECT_EQ (ComponentSearch::findById (top, "brindle_row1_tp"), &knob);
    EXPECT_EQ (ComponentSearch::findAllById (top, "brindle_row1_tp"), (juce::Array<juce::Component*> { &knob, &otherKnob }));
    EXPECT_EQ (ComponentSearch::findAs<juce::Button> (top, "retrig_seq1"), &button);
    // The id matches, but the control is a button, so asking for a Slider must give null.
    EXPECT_EQ (ComponentSearch::findAs<juce::Slider> (top, "retrig_seq1"), nullptr);
    EXPECT_EQ (ComponentSearch::findById (top, "missing"), nullptr);
}
} // namespace
