// Every kind of knob of the real editor, and the set-all box, by mouse: held
// at both ends of its range however far it is dragged or wheeled, every
// value it can show reachable on the way, the top one included, and turned
// the way the wheel was pushed, whichever axis reports it and whichever way
// the system's scrolling runs.

#include <cmath>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "EditorWindowRig.h"
#include "support/gui/HeadlessMouse.h"
#include "support/gui/MessagePump.h"

namespace knob_ends_test
{
// One notch of a mouse wheel as the framework reports it on Linux.
constexpr float wheelNotch = 50.0f / 256.0f;

struct KnobKind
{
    const char* what;
    const char* key;                            // component ID, or the name of a knob without one
    std::function<int (double value)> shown;    // the step a value shows; continuous knobs: 0 / 1 for min / max
    int topStep;
    bool wheelByWholeNumbers;                   // one notch moves exactly one whole number
    bool wheelPassesEveryStep;
};

int truncated (double v) { return (int) v; }
int atEnds (double v, double top) { return v <= 0.0 ? 0 : (v >= top ? 2 : 1); }

const KnobKind kinds[] = {
    { "row 1 step note (semitones at one octave)", "brindle_row1_step5note", [] (double v) { return (int) (v * 12.0); }, 12, false, false },
    { "row 2 step value", "brindle_row2_step5val", [] (double v) { return atEnds (v, 1.0); }, 2, false, false },
    { "row 3 step value", "brindle_row3_step16val", [] (double v) { return atEnds (v, 1.0); }, 2, false, false },
    { "row 1 velocity box", "brindle_row1_step2velo", [] (double v) { return juce::roundToInt (v * 127.0); }, 127, false, false },
    { "row 1 gate box", "brindle_row1_step2gate", [] (double v) { return juce::roundToInt (v * 100.0); }, 100, false, false },
    { "row 1 probability box", "brindle_row1_step2prob", [] (double v) { return juce::roundToInt (v * 100.0); }, 100, false, false },
    { "set-all box", "setallknob", [] (double v) { return juce::roundToInt (v * (double) 100.01f); }, 100, false, false },
    { "Knob Range", "brindle_row1_knobrange", truncated, 4, true, true },
    { "Goct", "brindle_row1_goct", truncated, 4, true, true },
    { "TP", "brindle_row1_tp", truncated, 24, true, true },
    { "Swing", "brindle_swing_amount", [] (double v) { return atEnds (v, 1.0); }, 2, false, false },
    { "row 2 RND Range", "brindle_row2_rndrange", [] (double v) { return atEnds (v, 1.0); }, 2, false, false },
    { "row 3 Out Min", "brindle_row3_outputmin", [] (double v) { return atEnds (v, 1.0); }, 2, false, false },
    { "row 2 Out Range", "brindle_row2_outputrange", [] (double v) { return atEnds (v, 1.0); }, 2, false, false },
    { "LFO 1 Rate", "brindle_lfo1_rate", [] (double v) { return atEnds (v, 1.0); }, 2, false, false },
    { "LFO 2 Phase", "brindle_lfo2_phase", [] (double v) { return atEnds (v, 1.0); }, 2, false, false },
    { "LFO 1 Shape", "brindle_lfo1_shape", [] (double v) { return (int) (5.0 * v); }, 5, false, true },
    { "LFO 2 Depth", "brindle_lfo2_depth", [] (double v) { return atEnds (v, 1.0); }, 2, false, false },
    { "Out CH", "ch", truncated, 15, true, true },
};

void PrintTo (const KnobKind& kind, std::ostream* out) { *out << kind.what; }

// One notch, as the framework's wheel details describe the way it was pushed:
// with natural scrolling (isReversed) the reported delta has the other sign,
// and a sideways wheel reports a positive deltaX for a push to the left.
// Pushed up or right, a knob turns up; the framework's own slider does so.
struct Notch
{
    const char* what;
    float deltaX, deltaY;
    bool reversed;
    int direction;
};

const Notch notches[] = {
    { "pushed up", 0.0f, wheelNotch, false, 1 },
    { "pushed down", 0.0f, -wheelNotch, false, -1 },
    { "pushed up, natural scrolling", 0.0f, -wheelNotch, true, 1 },
    { "pushed down, natural scrolling", 0.0f, wheelNotch, true, -1 },
    { "pushed right", -wheelNotch, 0.0f, false, 1 },
    { "pushed left", wheelNotch, 0.0f, false, -1 },
    { "pushed right, natural scrolling", wheelNotch, 0.0f, true, 1 },
    { "pushed left, natural scrolling", -wheelNotch, 0.0f, true, -1 },
    { "pushed left and a little up", wheelNotch, wheelNotch / 4.0f, false, -1 },
};

juce::Slider* findKnob (juce::Component& root, const juce::String& key)
{
    for (auto* child : root.getChildren())
    {
        if (auto* slider = dynamic_cast<juce::Slider*> (child))
            if (slider->getComponentID() == key || (slider->getComponentID().isEmpty() && slider->getName() == key))
                return slider;

        if (auto* found = findKnob (*child, key))
            return found;
    }

    return nullptr;
}

class KnobEnds : public ::testing::TestWithParam<KnobKind>
{
protected:
    void SetUp() override
    {
        auto& editor = rig.open();
        auto& page = *editor.guiMain->modePanel;

        // The settings tabs show one page at a time: look in every page.
        for (auto* root : std::initializer_list<juce::Component*> { &editor, page.rowSettingsPanel.get(),
                                                                    page.lfoPanel.get(), page.midiPanel.get() })
            if (knob == nullptr)
                knob = findKnob (*root, GetParam().key);

        ASSERT_NE (knob, nullptr) << GetParam().what;
        ASSERT_GT (knob->getWidth(), 0);
    }

    void setTo (double value)
    {
        knob->setValue (value, juce::sendNotificationSync);
        MessagePump::run (5);
    }

    // The set-all box's step is 0.01 in single precision: its top is 100 of
    // those, a hair under 1.
    double tolerance() const { return 1.0e-6 * (knob->getMaximum() - knob->getMinimum()); }

    juce::Point<float> centre() const { return knob->getLocalBounds().getCentre().toFloat(); }

    void wheel (float delta)
    {
        juce::MouseWheelDetails details {};
        details.deltaY = delta;
        wheel (details);
    }

    void wheel (const juce::MouseWheelDetails& details)
    {
        HeadlessMouse mouse (*knob);
        mouse.wheel (centre(), details);
        juce::Thread::sleep (2);   // the slider ignores a second wheel event with the same time
    }

    /** Drags by pixels (positive: up and right) in moves of stepPixels,
        returning every value shown on the way. */
    std::vector<double> drag (int pixels, int stepPixels)
    {
        std::vector<double> seen;
        HeadlessMouse mouse (*knob);
        const auto start = centre();
        mouse.press (start);

        for (int moved = stepPixels; moved <= std::abs (pixels); moved += stepPixels)
        {
            const auto signedMove = (float) (pixels < 0 ? -moved : moved);
            mouse.dragTo (start + juce::Point<float> (signedMove / 2.0f, -signedMove / 2.0f));
            seen.push_back (knob->getValue());
        }

        mouse.release();
        return seen;
    }

    EditorWindowRig rig;
    juce::Slider* knob = nullptr;
};

TEST_P (KnobEnds, DraggedFarPastEitherEndItStopsThereWithoutComingRoundFromTheOther)
{
    const auto& kind = GetParam();
    const auto bottom = knob->getMinimum(), top = knob->getMaximum();

    setTo (bottom);
    auto up = drag (700, 5);
    for (size_t i = 1; i < up.size(); ++i)
        ASSERT_GE (up[i], up[i - 1]) << kind.what << ": fell back during an upward drag at move " << i;
    EXPECT_NEAR (knob->getValue(), top, tolerance()) << kind.what;

    setTo (top);
    EXPECT_NEAR (drag (60, 2).back(), top, tolerance()) << kind.what << ": dragged up from the top";

    auto down = drag (-700, 5);
    for (size_t i = 1; i < down.size(); ++i)
        ASSERT_LE (down[i], down[i - 1]) << kind.what << ": jumped up during a downward drag at move " << i;
    EXPECT_NEAR (knob->getValue(), bottom, tolerance()) << kind.what;

    EXPECT_NEAR (drag (-60, 2).back(), bottom, tolerance()) << kind.what << ": dragged down from the bottom";
}

TEST_P (KnobEnds, DraggedPixelByPixelFromBottomToTopItShowsEveryStepTheTopOneIncluded)
{
    const auto& kind = GetParam();
    setTo (knob->getMinimum());

    std::set<int> shown { kind.shown (knob->getValue()) };
    for (auto v : drag (400, 1))
        shown.insert (kind.shown (v));

    for (int step = 0; step <= kind.topStep; ++step)
        EXPECT_TRUE (shown.count (step) == 1) << kind.what << ": never showed step " << step;
}

TEST_P (KnobEnds, TheWheelTurnsBothWaysFromEachEndAndStopsThere)
{
    const auto& kind = GetParam();
    const auto bottom = knob->getMinimum(), top = knob->getMaximum();

    setTo (bottom);
    wheel (-wheelNotch);
    EXPECT_EQ (knob->getValue(), bottom) << kind.what << ": wheel down at the bottom";
    wheel (wheelNotch);
    EXPECT_GT (knob->getValue(), bottom) << kind.what << ": wheel up from the bottom";
    if (kind.wheelByWholeNumbers)
    {
        EXPECT_EQ (knob->getValue(), bottom + 1.0) << kind.what;
    }

    setTo (top);
    wheel (wheelNotch);
    EXPECT_EQ (knob->getValue(), top) << kind.what << ": wheel up at the top";
    wheel (-wheelNotch);
    EXPECT_LT (knob->getValue(), top) << kind.what << ": wheel down from the top";
    if (kind.wheelByWholeNumbers)
    {
        EXPECT_EQ (knob->getValue(), top - 1.0) << kind.what;
    }
}

TEST_P (KnobEnds, WheeledFromBottomToTopItReachesTheTopAndPassesEveryStepOfASteppedKnob)
{
    const auto& kind = GetParam();
    setTo (knob->getMinimum());

    std::set<int> shown { kind.shown (knob->getValue()) };
    for (int notch = 0; notch < 200 && knob->getValue() < knob->getMaximum() - tolerance(); ++notch)
    {
        const auto before = knob->getValue();
        wheel (wheelNotch);
        ASSERT_GT (knob->getValue(), before) << kind.what << ": notch " << notch << " did not turn it up";
        if (kind.wheelByWholeNumbers)
        {
            ASSERT_EQ (knob->getValue(), before + 1.0) << kind.what;
        }
        shown.insert (kind.shown (knob->getValue()));
    }

    EXPECT_NEAR (knob->getValue(), knob->getMaximum(), tolerance()) << kind.what;

    if (kind.wheelPassesEveryStep)
    {
        for (int step = 0; step <= kind.topStep; ++step)
            EXPECT_TRUE (shown.count (step) == 1) << kind.what << ": the wheel skipped step " << step;
    }
}

TEST_P (KnobEnds, ANotchTurnsItTheWayTheWheelWasPushedWhicheverAxisAndScrollingDirection)
{
    const auto& kind = GetParam();
    const auto middle = (knob->getMinimum() + knob->getMaximum()) / 2.0;
    const auto start = kind.wheelByWholeNumbers ? std::floor (middle) : middle;

    for (const auto& notch : notches)
    {
        setTo (start);
        const auto before = knob->getValue();

        juce::MouseWheelDetails details {};
        details.deltaX = notch.deltaX;
        details.deltaY = notch.deltaY;
        details.isReversed = notch.reversed;
        wheel (details);

        const auto moved = knob->getValue() - before;
        if (kind.wheelByWholeNumbers)
        {
            EXPECT_EQ (moved, (double) notch.direction) << kind.what << ", " << notch.what;
        }
        else
        {
            EXPECT_GT (moved * notch.direction, 0.0) << kind.what << ", " << notch.what << ": moved by " << moved;
        }
    }
}

std::string kindName (const ::testing::TestParamInfo<KnobKind>& info)
{
    return "kind" + std::to_string (info.index);
}

INSTANTIATE_TEST_SUITE_P (EveryKnobKind, KnobEnds, ::testing::ValuesIn (kinds), kindName);
} // namespace knob_ends_test
