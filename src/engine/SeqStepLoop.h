#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include "engine/VkTarnic_SeqEngine.h"

/*
    The per-sample inner loop of the block processing: once per sample it
    advances the LFOs, the gate of the sounding note, the master clock and the
    row clocks, steps the rows whose clocks fire (row 3, row 2, then row 1) and
    writes the resulting MIDI into the block's output buffer at that sample.
    While the transport stands (or the sequence has not started yet) the same
    loop releases what still sounds and serves the panic request instead.

    Most playing samples only move the clocks, the LFO phases and the
    countdowns: advanceQuietSamples runs those in a tight loop that keeps them
    in registers, and every sample at which anything may tick, end, step or be
    sent takes playingSample, the full path. Both make the same
    single-precision operations in the same order, so the output does not
    depend on where a block is split.

    Thread contract: audio thread only. It reads and changes the engine's
    audio-thread fields and neither allocates nor locks, provided the output
    buffer was given enough room beforehand (MidiBuffer::ensureSize outside the
    audio thread).
*/
class SeqStepLoop
{
public:
    static constexpr int pitchWheelCentre = 8192;
    static constexpr int modWheelController = 1;
    static constexpr int allNotesOffController = 123;
    static constexpr float minGate = 0.05f;
    static constexpr float maxGate = 0.995f;
    static constexpr int minGateSamples = 20;

    /** Runs samples 0 .. numSamples - 1 of one block. `playing` is true when the
        transport plays and the sequence has started at a beat boundary. */
    void run (VkTarnic_SeqEngine& engine, juce::MidiBuffer& output, int numSamples, bool playing) noexcept;

private:
    // The values of rows 2 and 3 that one row-1 step uses.
    struct StepValues
    {
        float row2 = 0.0f;
        float row3 = 0.0f;
    };

    void stoppedSample (VkTarnic_SeqEngine&, juce::MidiBuffer&, int sample) noexcept;
    void playingSample (VkTarnic_SeqEngine&, juce::MidiBuffer&, int sample) noexcept;
    /** Advances the samples from `from` on at which nothing but the clocks and
        the LFO phases moves; returns the first sample that needs playingSample
        (numSamples when none does). */
    static int advanceQuietSamples (VkTarnic_SeqEngine&, int from, int numSamples) noexcept;
    void stepControllerRow (VkTarnic_SeqEngine&, juce::MidiBuffer&, int row, int sample) noexcept;
    void stepRow1 (VkTarnic_SeqEngine&, juce::MidiBuffer&, int sample) noexcept;

    StepValues rowValuesForRow1Step (VkTarnic_SeqEngine&, int row1Step, float lfo1Term, float lfo2Term) noexcept;
    static void refreshHeldValue (VkTarnic_SeqEngine&, int row, int stepIndex) noexcept;
    void releaseLastNote (VkTarnic_SeqEngine&, juce::MidiBuffer&, int sample) noexcept;
    void appendSoundingNote (VkTarnic_SeqEngine&, int note) noexcept;

    /** A three-byte message on the loop's channel (type 0x80, 0x90, 0xb0 or 0xe0; data masked to 7 bits). */
    void sendChannelMessage (juce::MidiBuffer&, int type, int data1, int data2, int sample) const noexcept;
    void sendController (juce::MidiBuffer&, int number, int value, int sample) const noexcept;
    void sendPitchWheel (juce::MidiBuffer&, int position, int sample) const noexcept;
    /** The two-byte channel pressure message. */
    void sendChannelPressure (juce::MidiBuffer&, int pressure, int sample) const noexcept;

    int channel = 1;

    // Set by every playing sample, taken by the first stopped sample after it:
    // the pitch-bend centre and the zero channel pressure go out once per stop.
    bool centreOwedAtStop = false;
};
