#include "engine/SeqStepLoop.h"

#include <algorithm>
#include <limits>

namespace
{
    using RowCode = SeqRowTargets::Code;
    using Lane = VkTarnic_SeqUnit::Row1Lane;

    // Resolved LFO target codes that the loop reads.
    enum LfoCode
    {
        lfoVelocity = 2,
        lfoRow2 = 5,
        lfoRow3 = 6,
        lfoModWheel = 7,
        lfoPitchBend = 8,
        lfoAftertouch = 9
    };

    constexpr int row1 = 0, row2 = 1, row3 = 2;

    float limit01 (float v) noexcept { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

    bool isStepIndex (int i) noexcept { return i >= 0 && i < VkTarnic_SeqEngine::numSteps; }

    // Controller and wheel values: 0 below 0, and at most the top of the range.
    int controllerValue (float v) noexcept  { return v < 0.0f ? 0 : (int) (std::min (v, 1.0f) * 127.0f); }
    int pitchWheelValue (float v) noexcept  { return v < 0.0f ? 0 : (int) (std::min (v, 1.0f) * 16383.0f); }

    // The value of row 2 or row 3 that replaces a row-1 lane: row 3 wins.
    float laneFromRows (const VkTarnic_SeqEngine& e, int code, float row2Value, float row3Value, float otherwise) noexcept
    {
        if (e.rowStates[row3].targetCode == code) return row3Value;
        if (e.rowStates[row2].targetCode == code) return row2Value;
        return otherwise;
    }

    // The value of row 2 or row 3 sent as a MIDI wheel: row 2 wins.
    float wheelFromRows (const VkTarnic_SeqEngine& e, int code, float row2Value, float row3Value) noexcept
    {
        if (e.rowStates[row2].targetCode == code) return row2Value;
        if (e.rowStates[row3].targetCode == code) return row3Value;
        return 0.0f;
    }

    float lfoTerms (const VkTarnic_SeqEngine& e, int lfoCode, float lfo1Term, float lfo2Term) noexcept
    {
        float sum = 0.0f;
        if (e.getLfoSettings (0).targetCode == lfoCode) sum += lfo1Term;
        if (e.getLfoSettings (1).targetCode == lfoCode) sum += lfo2Term;
        return sum;
    }

    /** One sample off the gate; returns the count before. It keeps falling
        below 0, saturating rather than overflowing. */
    int32_t countGateDown (int32_t& countdown) noexcept
    {
        const auto before = countdown;
        if (before > std::numeric_limits<int32_t>::min())
            countdown = before - 1;
        return before;
    }

    /** A run-out gate releases the sounding note unless the step is tied. */
    bool gateCanRelease (const VkTarnic_SeqEngine& e) noexcept
    {
        return ! e.tieActive && ! e.soundingNotes.isEmpty();
    }
} // namespace

void SeqStepLoop::run (VkTarnic_SeqEngine& engine, juce::MidiBuffer& output, int numSamples, bool playing) noexcept
{
    channel = engine.midiChannel.load (std::memory_order_relaxed);

    if (! playing)
    {
        for (int s = 0; s < numSamples; ++s)
            stoppedSample (engine, output, s);
        return;
    }

    if (numSamples <= 0)
        return;

    // Most samples only move the clocks and the LFO phases; the samples at
    // which anything ticks, ends, steps or is sent take the full path.
    for (int s = advanceQuietSamples (engine, 0, numSamples); s < numSamples;
         s = advanceQuietSamples (engine, s + 1, numSamples))
        playingSample (engine, output, s);

    // What the editor shows of the steps changes only at steps: once per block will do.
    engine.publishStepPositions();
    centreOwedAtStop = true;
}

int SeqStepLoop::advanceQuietSamples (VkTarnic_SeqEngine& e, int from, int numSamples) noexcept
{
    // A forced first step, an owed pitch-bend centre or a step already due
    // make the very next sample a full one.
    if (e.startPending || e.pitchBendCentreRequest.load (std::memory_order_relaxed))
        return from;

    for (const auto& clock : e.rowClocks)
        if (clock.isStepDue())
            return from;

    // Fixed between the samples that take the full path.
    const bool gateArmed = gateCanRelease (e);

    // What moves, copied into locals for the run so that it stays in registers.
    auto lfo1 = e.getLfoSettings (0);
    auto lfo2 = e.getLfoSettings (1);
    auto oscillator1 = e.getLfoOscillator (0);
    auto oscillator2 = e.getLfoOscillator (1);
    auto gate = e.gateCountdown;
    auto master = e.masterClock.quietPhase();
    auto row1Phase = e.rowClocks[row1].quietPhase();
    auto row2Phase = e.rowClocks[row2].quietPhase();
    auto row3Phase = e.rowClocks[row3].quietPhase();

    // A sample that the tests below let through cannot tick, end, step or
    // send anything. Sending a quiet sample down the full path instead would
    // be harmless: it makes the same operations in the same order.
    int s = from;
    for (; s < numSamples; ++s)
    {
        if (VkTarnic_LfoHandler::tickDueAtNextSample (lfo1) || VkTarnic_LfoHandler::tickDueAtNextSample (lfo2)
            || (gateArmed && gate <= 1) || master.completesAtNextSample()
            || row1Phase.completesAtNextSample() || row2Phase.completesAtNextSample() || row3Phase.completesAtNextSample())
            break;

        // The same per-sample steps as playingSample, none of which can fire here.
        VkTarnic_LfoHandler::advanceLfoPhase (lfo1, oscillator1);
        VkTarnic_LfoHandler::advanceLfoPhase (lfo2, oscillator2);
        countGateDown (gate);
        master.advance();
        row1Phase.advance();
        row2Phase.advance();
        row3Phase.advance();
    }

    e.restoreLfoRun (0, lfo1, oscillator1);
    e.restoreLfoRun (1, lfo2, oscillator2);
    e.gateCountdown = gate;
    e.masterClock.resumeFrom (master);
    e.rowClocks[row1].resumeFrom (row1Phase);
    e.rowClocks[row2].resumeFrom (row2Phase);
    e.rowClocks[row3].resumeFrom (row3Phase);
    return s;
}

//==============================================================================
void SeqStepLoop::stoppedSample (VkTarnic_SeqEngine& e, juce::MidiBuffer& out, int s) noexcept
{
    if (! e.soundingNotes.isEmpty())
    {
        releaseLastNote (e, out, s);

        if (e.soundingNotes.size() <= 1)
        {
            e.soundingNotes.clearQuick();
            e.rowStates[row1].lastNote = -1;
            e.reset();
        }
    }

    if (centreOwedAtStop)
    {
        centreOwedAtStop = false;

        if (e.midiOutputFlags.pitchBendInUse)
            sendPitchWheel (out, pitchWheelCentre, s);

        // No pressure is left hanging on the receiving instrument.
        if (e.midiOutputFlags.aftertouchChosen)
            sendChannelPressure (out, 0, s);
    }

    if (e.panicRequest.load (std::memory_order_relaxed) && e.panicRequest.exchange (false))
        sendController (out, allNotesOffController, 0, s);
}

void SeqStepLoop::playingSample (VkTarnic_SeqEngine& e, juce::MidiBuffer& out, int s) noexcept
{
    if (e.startPending)
        e.soundingNotes.clearQuick();

    const auto lfoEvents = e.advanceLfos();
    for (int i = 0; i < lfoEvents.count; ++i)
        sendController (out, lfoEvents.events[i].controller, lfoEvents.events[i].value, s);

    if (countGateDown (e.gateCountdown) <= 1 && gateCanRelease (e))
        releaseLastNote (e, out, s);

    if (e.masterClock.advance())
        for (auto& clock : e.rowClocks)
            clock.onMasterBeat();

    for (auto& clock : e.rowClocks)
        clock.advance();

    // A forced first step also takes the clock's step flags, so the window
    // that the reset opened does not step the row once more a sample later.
    for (int row : { row3, row2 })
        if (e.rowClocks[(size_t) row].takeStep() || e.startPending)
            stepControllerRow (e, out, row, s);

    if (e.rowClocks[row1].takeStep() || e.startPending)
    {
        stepRow1 (e, out, s);
        e.startPending = false;
    }

    if (e.pitchBendCentreRequest.load (std::memory_order_relaxed) && e.pitchBendCentreRequest.exchange (false))
        sendPitchWheel (out, pitchWheelCentre, s);
}

//==============================================================================
void SeqStepLoop::refreshHeldValue (VkTarnic_SeqEngine& e, int row, int i) noexcept
{
    // A row that follows row 1 before row 1's first step has no step to read.
    if (! isStepIndex (i))
        return;

    const auto& unit = e.seqUnit;
    const bool on = (row == row2 ? unit.row2OnOff : unit.row3OnOff)[(size_t) i].load (std::memory_order_relaxed);

    if (! on)
        return;

    const auto value = (row == row2 ? unit.row2Values : unit.row3Values)[(size_t) i].load (std::memory_order_relaxed);
    e.rowStates[(size_t) row].heldValue = (row == row2 ? unit.row2OutputRange : unit.row3OutputRange).map (value);
}

void SeqStepLoop::stepControllerRow (VkTarnic_SeqEngine& e, juce::MidiBuffer& out, int row, int s) noexcept
{
    auto& state = e.rowStates[(size_t) row];
    state.stepCounter += 1;
    state.currentStep = e.stepOrders[(size_t) row].nextStep (state.stepCounter);

    if (state.targetCode != RowCode::controller)
        return;

    // Row 1 steps last, so a following row reads row 1's step from before this sample.
    const bool follows = state.slave.load (std::memory_order_relaxed);
    refreshHeldValue (e, row, follows ? e.rowStates[row1].currentStep : state.currentStep);

    sendController (out, state.outputControllerNumber(), (int) (limit01 (state.heldValue) * 127.0f), s);
}

SeqStepLoop::StepValues SeqStepLoop::rowValuesForRow1Step (VkTarnic_SeqEngine& e, int c, float l1, float l2) noexcept
{
    StepValues v;

    for (int row : { row3, row2 })
    {
        auto& state = e.rowStates[(size_t) row];

        if (state.targetCode == RowCode::none)
            continue;

        const bool follows = state.slave.load (std::memory_order_relaxed);
        refreshHeldValue (e, row, follows ? c : state.currentStep);

        const auto value = limit01 (state.heldValue + lfoTerms (e, row == row2 ? lfoRow2 : lfoRow3, l1, l2));
        (row == row2 ? v.row2 : v.row3) = value;
    }

    return v;
}

void SeqStepLoop::stepRow1 (VkTarnic_SeqEngine& e, juce::MidiBuffer& out, int s) noexcept
{
    // The LFO terms use the outputs from before this step's tick.
    const auto& lfo1 = e.getLfoSettings (0);
    const auto& lfo2 = e.getLfoSettings (1);
    const float l1 = lfo1.depth * lfo1.lastValue;
    const float l2 = lfo2.depth * lfo2.lastValue;
    e.tickLfosForStep();

    auto& state = e.rowStates[row1];
    state.stepCounter += 1;
    const int c = e.stepOrders[row1].nextStep (state.stepCounter);
    state.currentStep = c;

    const auto values = rowValuesForRow1Step (e, c, l1, l2);
    const auto& unit = e.seqUnit;
    const auto& settings = unit.row1Settings;

    bool due = false;
    bool tied = false;

    if (unit.row1Lane (Lane::muteLane, c) == 0.0f)
    {
        float probability = settings.rowsToProb ? laneFromRows (e, RowCode::probability, values.row2, values.row3, 0.0f)
                                                : unit.row1Lane (Lane::probabilityLane, c);
        if (settings.lfo1ToProb) probability += l1;
        if (settings.lfo2ToProb) probability += l2;
        probability = limit01 (probability);

        // Only a certain step skips the draw.
        due = probability == 1.0f || probability > e.seqUnit.random.nextFloat();
        tied = unit.row1Lane (Lane::tieLane, c) > 0.0f;
    }

    e.tieActive = tied;

    float gate = settings.rowsToGate ? laneFromRows (e, RowCode::gate, values.row2, values.row3, 0.0f)
                                     : unit.row1Lane (Lane::gateLane, c);
    if (settings.lfo1ToGate) gate += l1;
    if (settings.lfo2ToGate) gate += l2;
    gate = juce::jlimit (minGate, maxGate, gate);
    e.gateCountdown = std::max (minGateSamples, juce::roundToInt (gate * e.rowClocks[row1].getSamplesPerStep()));

    const int pitch = due ? e.computeRow1Pitch (unit.row1Lane (Lane::noteLane, c), unit.row1Lane (Lane::octaveLane, c), l1, l2)
                          : VkTarnic_SeqEngine::noPitch;

    float velocity = laneFromRows (e, RowCode::velocity, values.row2, values.row3, unit.row1Lane (Lane::velocityLane, c));
    if (lfo1.targetCode == lfoVelocity) velocity = limit01 (velocity + l1);
    if (lfo2.targetCode == lfoVelocity) velocity = limit01 (velocity + l2);

    if (! e.soundingNotes.isEmpty())
        releaseLastNote (e, out, s);

    if (pitch == VkTarnic_SeqEngine::noPitch)
        return;

    if (e.midiOutputFlags.modWheelInUse)
    {
        const auto w = wheelFromRows (e, RowCode::modWheel, values.row2, values.row3) + lfoTerms (e, lfoModWheel, l1, l2);
        sendController (out, modWheelController, controllerValue (w), s);
    }

    if (e.midiOutputFlags.pitchBendInUse)
    {
        const auto p = wheelFromRows (e, RowCode::pitchBend, values.row2, values.row3) + lfoTerms (e, lfoPitchBend, l1, l2);
        sendPitchWheel (out, pitchWheelValue (p), s);
    }

    // Channel pressure is a wheel like the modulation wheel, with its own message.
    if (e.midiOutputFlags.aftertouchChosen)
    {
        const auto a = wheelFromRows (e, RowCode::aftertouch, values.row2, values.row3) + lfoTerms (e, lfoAftertouch, l1, l2);
        sendChannelPressure (out, controllerValue (a), s);
    }

    if (e.midiMute.load (std::memory_order_relaxed))
    {
        if (! e.soundingNotes.isEmpty())
            releaseLastNote (e, out, s);
    }
    else
    {
        const auto v = juce::jlimit (0, 127, juce::roundToInt (velocity * 127.0f));
        sendChannelMessage (out, 0x90, pitch, v, s);
    }

    appendSoundingNote (e, pitch);
    state.lastNote = pitch;
}

//==============================================================================
void SeqStepLoop::releaseLastNote (VkTarnic_SeqEngine& e, juce::MidiBuffer& out, int s) noexcept
{
    const auto note = e.soundingNotes.removeAndReturn (e.soundingNotes.size() - 1);
    sendChannelMessage (out, 0x80, note, 0, s);
}

// The bytes of the MIDI 1.0 channel messages, added as they are.
void SeqStepLoop::sendChannelMessage (juce::MidiBuffer& out, int type, int data1, int data2, int s) const noexcept
{
    const juce::uint8 bytes[3] = { (juce::uint8) (type | juce::jlimit (0, 15, channel - 1)),
                                   (juce::uint8) (data1 & 127), (juce::uint8) (data2 & 127) };
    out.addEvent (bytes, 3, s);
}

void SeqStepLoop::sendController (juce::MidiBuffer& out, int number, int value, int s) const noexcept
{
    sendChannelMessage (out, 0xb0, number, value, s);
}

void SeqStepLoop::sendPitchWheel (juce::MidiBuffer& out, int position, int s) const noexcept
{
    sendChannelMessage (out, 0xe0, position, position >> 7, s);
}

void SeqStepLoop::sendChannelPressure (juce::MidiBuffer& out, int pressure, int s) const noexcept
{
    const juce::uint8 bytes[2] = { (juce::uint8) (0xd0 | juce::jlimit (0, 15, channel - 1)), (juce::uint8) (pressure & 127) };
    out.addEvent (bytes, 2, s);
}

void SeqStepLoop::appendSoundingNote (VkTarnic_SeqEngine& e, int note) noexcept
{
    // The list was given room for every key; it never grows on this thread.
    if (e.soundingNotes.size() < 128)
        e.soundingNotes.add (note);
}
