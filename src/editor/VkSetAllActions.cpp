/*
 * Applies the set-all operations by reading a row's sixteen step values through VkParameterAccess,
 * computing new ones and writing them back, with laneIndex choosing the row's table function. The
 * set-all knob writes into the row-1 lane that the processor's setAllTarget names.
 * sliderValueChanged sends the two set-all sliders, picked by component ID, to the knob handler or
 * the target handler.
 */
#include "editor/VkSetAllActions.h"

#include <algorithm>
#include <array>

#include "processor/VkbrindleAudioProcessor.h"

namespace
{
constexpr int stepsPerLane = ParamDefinitionTable::numSteps;
constexpr int velocityLane = 2;

using StepValues = std::array<float, stepsPerLane>;

// Step s (0-based) of a rotated row takes old step s + shift, wrapping round.
StepValues rotated (const StepValues& old, int shift)
{
    StepValues out {};
    for (int s = 0; s < stepsPerLane; ++s)
        out[(size_t) s] = old[(size_t) ((s + shift + stepsPerLane) % stepsPerLane)];
    return out;
}
} // namespace

VkSetAllActions::VkSetAllActions (VkbrindleAudioProcessor& p) : processor (p), parameters (p) {}

int VkSetAllActions::laneIndex (int rowIndex, int step, int lane) const
{
    return rowIndex == 0 ? ParamDefinitionTable::row1StepIndex (step, lane)
         : rowIndex == 1 ? ParamDefinitionTable::row2StepIndex (step, lane)
                         : ParamDefinitionTable::row3StepIndex (step, lane);
}

void VkSetAllActions::applySetAllOperation (int rowIndex, int operation)
{
    if (rowIndex < 0 || rowIndex > 2 || operation < toMinimum || operation > toMaximum)
        return;

    // Row 1's lane 0 is the note; rows 2 and 3 have value 0 and switch 1.
    constexpr int valueLane = 0, switchLane = 1;

    StepValues values {}, switches {};
    // All values are read before any write, so a rotation never reads a step it has already
    // overwritten.
    for (int s = 0; s < stepsPerLane; ++s)
        values[(size_t) s] = parameters.get (laneIndex (rowIndex, s + 1, valueLane));

    if (operation == rotateLeft || operation == rotateRight)
    {
        const int shift = operation == rotateLeft ? 1 : -1;
        const bool withSwitches = rowIndex != 0;

        if (withSwitches)
            for (int s = 0; s < stepsPerLane; ++s)
                switches[(size_t) s] = parameters.get (laneIndex (rowIndex, s + 1, switchLane));

        const auto newValues = rotated (values, shift);
        // For row 1 the switch array stays all zero; it is rotated but never written.
        const auto newSwitches = rotated (switches, shift);

        for (int s = 0; s < stepsPerLane; ++s)
        {
            parameters.set (laneIndex (rowIndex, s + 1, valueLane), newValues[(size_t) s]);
            if (withSwitches)
                parameters.set (laneIndex (rowIndex, s + 1, switchLane), newSwitches[(size_t) s]);
        }
        return;
    }

    for (int s = 0; s < stepsPerLane; ++s)
    {
        const auto v = values[(size_t) s];
        // From 0.05, down gives max(-0.04984, 0) = 0; from 0.95, up gives min(1.04984, 1) = 1.
        const auto result = operation == toMinimum ? 0.0f
                          : operation == down      ? std::max (v - increment, 0.0f)
                          : operation == toCentre  ? 0.5f
                          : operation == up        ? std::min (v + increment, 1.0f)
                                                   : 1.0f;
        parameters.set (laneIndex (rowIndex, s + 1, valueLane), result);
    }
}

void VkSetAllActions::setAllKnobChanged (float value)
{
    const auto target = processor.setAllTarget;

    // Targets outside 1..3, including 0, write nothing.
    if (target < 1 || target > 3)
        return;

    // Targets 1, 2, 3 are velocity, gate and probability, lanes 2, 3, 4.
    for (int step = 1; step <= stepsPerLane; ++step)
        parameters.set (ParamDefinitionTable::row1StepIndex (step, velocityLane + target - 1), value);
}

void VkSetAllActions::setAllTargetChanged (double selectorValue)
{
    // The cast truncates, so a selector value of 2.7 becomes target 2.
    processor.setAllTarget = (int) (float) selectorValue;
}

bool VkSetAllActions::sliderValueChanged (juce::Slider& slider)
{
    const auto value = slider.getValue();
    const auto& id = slider.getComponentID();

    if (id == "setallknob")
        setAllKnobChanged ((float) value);
    else if (id == "setalltarget")
        setAllTargetChanged (value);
    else
        return false;

    return true;
}
