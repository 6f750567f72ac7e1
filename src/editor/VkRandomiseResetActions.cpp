/*
 * Randomises or resets row-1 steps and row-2/3 lanes by writing normalised values through
 * VkParameterAccess; rowStepIndex gets a row's table index for a step and lane from
 * ParamDefinitionTable. Draws come from the shared generator in a fixed order: one per lane or
 * step, and two per step for relative value moves.
 */
#include "editor/VkRandomiseResetActions.h"

#include <algorithm>

#include "processor/VkbrindleAudioProcessor.h"

namespace
{
constexpr int numSteps = ParamDefinitionTable::numSteps;
constexpr int tieLane = 5;

int rowStepIndex (int row, int step, int lane)
{
    return row == 2 ? ParamDefinitionTable::row2StepIndex (step, lane)
                    : ParamDefinitionTable::row3StepIndex (step, lane);
}
} // namespace

VkRandomiseResetActions::VkRandomiseResetActions (VkbrindleAudioProcessor& p, juce::Random& r)
    : processor (p), parameters (p), random (r)
{
}

void VkRandomiseResetActions::randomizeOrResetStep (int stepIndex, int mode)
{
    if (stepIndex < 0 || stepIndex >= numSteps)
        return;

    for (int lane = 0; lane < ParamDefinitionTable::row1LanesPerStep; ++lane)
    {
        // stepIndex counts from 0, but the table counts steps from 1.
        const auto index = ParamDefinitionTable::row1StepIndex (stepIndex + 1, lane);

        if (mode != randomise)
        {
            parameters.set (index, parameters.defaultOf (index));
            continue;
        }

        const auto r = random.nextFloat();
        // Lanes before the tie lane take the draw as it is; the tie lane and the lanes after it
        // are switched on only when the draw exceeds 0.8.
        parameters.set (index, lane < tieLane ? r : (r > tieMuteOnAbove ? 1.0f : 0.0f));
    }
}

void VkRandomiseResetActions::randomizeOrResetValueRow (int row, int lane, int mode)
{
    if ((row != 2 && row != 3) || (lane != valueLane && lane != switchLane))
        return;

    if (mode != randomise)
        resetLane (row, lane);
    else if (lane == valueLane)
        randomiseValues (row);
    else
        randomiseSwitches (row);
}

void VkRandomiseResetActions::resetLane (int row, int lane)
{
    // Step 1's default stands for the whole lane.
    const auto d = parameters.defaultOf (rowStepIndex (row, 1, lane));

    for (int step = 1; step <= numSteps; ++step)
        parameters.set (rowStepIndex (row, step, lane), d);
}

void VkRandomiseResetActions::randomiseSwitches (int row)
{
    for (int step = 1; step <= numSteps; ++step)
        parameters.set (rowStepIndex (row, step, switchLane), random.nextFloat() > switchOnAbove ? 1.0f : 0.0f);
}

void VkRandomiseResetActions::randomiseValues (int row)
{
    // The range is loaded once before the loop, so all sixteen steps use the same range.
    const auto range = (row == 2 ? processor.row2RandomRange : processor.row3RandomRange).load();

    for (int step = 1; step <= numSteps; ++step)
    {
        const auto index = rowStepIndex (row, step, valueLane);

        if (range >= 1.0f)
        {
            parameters.set (index, random.nextFloat());
            continue;
        }

        // Relative: a draw below 0.5 moves the value down, any other up.
        const auto current = parameters.get (index);
        const bool down = random.nextFloat() < 0.5f;
        // With current 0.4, range 0.5 and an amount draw of 0.6, the step moves 0.6 x 0.5 x 0.7 =
        // 0.21, which gives 0.19 going down or 0.61 going up.
        const auto amount = random.nextFloat() * range * relativeAmountFactor;
        parameters.set (index, down ? std::max (current - amount, 0.0f) : std::min (current + amount, 1.0f));
    }
}
