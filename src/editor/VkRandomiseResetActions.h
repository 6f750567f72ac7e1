#pragma once

#include <juce_core/juce_core.h>

#include "editor/VkParameterAccess.h"

class VkbrindleAudioProcessor;

/** The editor's step randomise and reset: all seven lanes of one row-1 step,
    and the sixteen values or on/off switches of row 2 or 3. Draws come from
    the editor's one generator, in step order and lane order, never reseeded
    here, so a seeded generator gives a repeatable result. Writes go through
    VkParameterAccess (host not told, undoable). Message thread. */
class VkRandomiseResetActions
{
public:
    static constexpr int randomise = 0;
    static constexpr int reset = 1;
    static constexpr int valueLane = 0;
    static constexpr int switchLane = 1;

    // Tie and mute come out on for about one step in five, switches off for
    // about one in five: a randomised row keeps playing most of its steps.
    static constexpr float tieMuteOnAbove = 0.8f;
    static constexpr float switchOnAbove = 0.2f;
    // A row's random range below 1 nudges each value by at most range x 0.7.
    static constexpr float relativeAmountFactor = 0.7f;

    /** random must outlive this object. */
    VkRandomiseResetActions (VkbrindleAudioProcessor& processor, juce::Random& random);

    /** stepIndex 0..15; mode 0 randomises, any other resets to the defaults.
        Another step index does nothing. */
    void randomizeOrResetStep (int stepIndex, int mode);

    /** row 2 or 3; lane 0 values, 1 switches; mode 0 randomises, any other
        resets. Any other row or lane does nothing. */
    void randomizeOrResetValueRow (int row, int lane, int mode);

private:
    void randomiseValues (int row);
    void randomiseSwitches (int row);
    void resetLane (int row, int lane);

    VkbrindleAudioProcessor& processor;
    VkParameterAccess parameters;
    juce::Random& random;
};
