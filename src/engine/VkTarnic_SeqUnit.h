#pragma once

#include <array>
#include <atomic>

#include <juce_core/juce_core.h>

#include "engine/SeqOutputRange.h"
#include "engine/SeqRow1Settings.h"
#include "engine/SeqScale.h"
#include "engine/VkCustomScaleHandler.h"

/** The step data of the three rows, row 1's pitch settings, the output ranges
    of rows 2 and 3, the selected scale and (as its base) the custom scale.

    Threads: the lane values, the switches and the single settings are atomics
    that the parameters store from any thread and the audio thread reads. The
    scale, the routing flags of row1Settings and the random generator belong to
    the audio thread. The custom scale's thread contract is its base's. */
class VkTarnic_SeqUnit : public VkCustomScaleHandler
{
public:
    static constexpr int numSteps = 16;
    static constexpr int numRow1Lanes = 7;

    enum Row1Lane { noteLane = 0, octaveLane, velocityLane, gateLane, probabilityLane, tieLane, muteLane };

    /** Returned by computeRow1Pitch when the step has nothing to play. */
    static constexpr int noPitch = -1;

    VkTarnic_SeqUnit();
    ~VkTarnic_SeqUnit() override = default;

    float row1Lane (int lane, int stepIndex) const noexcept
    {
        return row1Lanes[(size_t) lane][(size_t) stepIndex].load (std::memory_order_relaxed);
    }

    /** Row 1's MIDI note for a step: n the note-lane value 0..1, o the
        octave-lane value in semitones, l1 and l2 the LFO terms (added only
        while the LFO is routed to the pitch). Returns 0..127, or noPitch while
        the custom scale is on with every key off. Audio thread; changes nothing. */
    int computeRow1Pitch (float n, float o, float l1, float l2) const noexcept;

    using Lane = std::array<std::atomic<float>, numSteps>;
    using Switches = std::array<std::atomic<bool>, numSteps>;

    std::array<Lane, numRow1Lanes> row1Lanes;  // note, octave, velocity, gate, probability, tie, mute
    Lane row2Values;
    Switches row2OnOff;
    Lane row3Values;
    Switches row3OnOff;
    SeqRow1Settings row1Settings;
    SeqOutputRange row2OutputRange;
    SeqOutputRange row3OutputRange;
    juce::Random random;  // audio thread: row-1 probability draws
    SeqScale scale;       // audio thread: applied at block start

private:
    JUCE_DECLARE_NON_COPYABLE (VkTarnic_SeqUnit)
};
