/*
 * Runs the sequencer's parameter intake and block frame on top of the LFO handler, with three step
 * orders, three row clocks, a master clock and the row targets. applyParameter records each change
 * in one of three ways: a per-parameter mark that keeps only the newest value, a queue for target
 * menus whose order matters, or a direct atomic store. Every change that writes a hand-over
 * (swing, direction, speed, length, start step, LFO fields, target menus) waits for beginBlock,
 * which stages it and then applies the hand-overs, the scale, the note map and restarts. Step
 * positions go out through atomics that publishToMessageThread turns into Values.
 */
#include "engine/VkTarnic_SeqEngine.h"
#include "engine/ClockFallbacks.h"

#include <algorithm>

#include "engine/SeqConversions.h"

namespace
{
using Kind = SeqParamMap::Kind;
using namespace SeqConversions;

// Knob-range menu: 0..4 give one to five octaves; anything else one octave.
float knobRangeSemitones (int menu) noexcept
{
    return (menu >= 0 && menu <= 4) ? 12.0f * (float) (menu + 1) : 12.0f;
}
} // namespace

// Every part gets the validated sample rate; the tempo is passed on as given.
VkTarnic_SeqEngine::VkTarnic_SeqEngine (float rate, float tempo)
    : VkTarnic_LfoHandler (ClockFallbacks::validSampleRate (rate), tempo),
      masterClock (ClockFallbacks::validSampleRate (rate)),
      rowClocks { { SeqRowClock (ClockFallbacks::validSampleRate (rate), tempo),
                    SeqRowClock (ClockFallbacks::validSampleRate (rate), tempo),
                    SeqRowClock (ClockFallbacks::validSampleRate (rate), tempo) } },
      row1StepValue (juce::var (0)),
      row2StepValue (juce::var (0)),
      row3StepValue (juce::var (0))
{
    // Growing rounds the storage up past 128, and the first removal would then
    // shrink it back to the array's minimum on the audio thread: take that
    // shrink here, so the storage stays exactly 128 and never moves again.
    soundingNotes.ensureStorageAllocated (128);
    soundingNotes.add (0);
    soundingNotes.removeLast();

    // The hand-overs start from what the objects hold, so that the first
    // staged change does not also carry stale defaults (a clock built at
    // 48 kHz must not be taken back to 44.1 kHz by a swing change).
    for (int r = 0; r < numRows; ++r)
    {
        // takeNewest right after publish leaves the reader holding the objects' own settings with
        // nothing fresh, so the first beginBlock reapplies nothing.
        stagedOrders[r].publish (stepOrders[(size_t) r].getSettings());
        stagedOrders[r].takeNewest();
        stagedClocks[r].publish (rowClocks[(size_t) r].getSettings());
        stagedClocks[r].takeNewest();
        publishedSteps[(size_t) r].store (0, std::memory_order_relaxed);
    }

    masterClock.setTempo (tempo);

    // The base constructor does not retune, so the oscillators get their increments here, from the
    // rate and tempo the base stored.
    for (int lfo = 0; lfo < numLfos; ++lfo)
        retuneLfo (lfo);

    // Row 1 uses only its step fields and the last note.
    rowStates[0].on = false;
    // Rows 2 and 3 start on; applyRowTargets later sets on from whether their code is none.
    for (int r = 1; r < numRows; ++r)
        rowStates[(size_t) r].on = true;

    reset();
}

//==============================================================================
void VkTarnic_SeqEngine::updateLfoPitchFlags()
{
    // Each flag follows one LFO's code alone; the gate and probability functions below do the same
    // for codes 3 and 4.
    seqUnit.row1Settings.lfo1ToPitch = lfoSettings[0].targetCode == 1;
    seqUnit.row1Settings.lfo2ToPitch = lfoSettings[1].targetCode == 1;
}

void VkTarnic_SeqEngine::updateLfoGateFlags()
{
    seqUnit.row1Settings.lfo1ToGate = lfoSettings[0].targetCode == 3;
    seqUnit.row1Settings.lfo2ToGate = lfoSettings[1].targetCode == 3;
}

void VkTarnic_SeqEngine::updateLfoProbFlags()
{
    seqUnit.row1Settings.lfo1ToProb = lfoSettings[0].targetCode == 4;
    seqUnit.row1Settings.lfo2ToProb = lfoSettings[1].targetCode == 4;
}

void VkTarnic_SeqEngine::updateMidiOutputFlags()
{
    // This takes both rows' and both LFOs' codes, so it is called after a change on either side:
    // by applyLfoParameters and by applyRowTargets.
    midiOutputFlags.update (rowStates[1].targetCode, rowStates[2].targetCode,
                            lfoSettings[0].targetCode, lfoSettings[1].targetCode);
}

//==============================================================================
bool VkTarnic_SeqEngine::isMarkedForBlockStart (SeqParamMap::Target target) noexcept
{
    // Marked kinds keep only their newest value per block and are staged at block start, on the
    // hand-overs' writer thread.
    switch (target.kind)
    {
        case Kind::swingPolarity:
        case Kind::swingAmount:
        case Kind::direction:
        case Kind::speed:
        case Kind::length:
        case Kind::startStep:
            return true;

        case Kind::lfo:
            // LFO fields other than target menus are marked; LFO target menus go to the ordered
            // queue instead.
            return ! isTargetMenu (target);

        default:
            return false;
    }
}

// A target menu resolves against the code left by the change before it, so
// its changes travel in the order they are made.
bool VkTarnic_SeqEngine::isTargetMenu (SeqParamMap::Target target) noexcept
{
    switch (target.kind)
    {
        case Kind::targetMain:
        case Kind::targetSeq:
        case Kind::targetMidi:
        case Kind::targetCc:
            return true;

        case Kind::lfo:
            // This relies on the Field order: targetMain and every field after it are routing
            // menus.
            return target.sub >= (int) LfoParameters::Field::targetMain;

        default:
            return false;
    }
}

void VkTarnic_SeqEngine::applyParameter (int parameterIndex, float v) noexcept
{
    const auto target = paramMap.targetOf (parameterIndex);

    // The mark test comes first; for an LFO target menu it is false, so that parameter reaches the
    // queue branch.
    if (isMarkedForBlockStart (target))
        markForBlockStart (parameterIndex, v);
    else if (isTargetMenu (target))
    {
        // A full queue (over a thousand menu changes within one block) keeps
        // the latest value of each menu instead.
        if (! orderedChanges.push (parameterIndex, v))
            markForBlockStart (parameterIndex, v);
    }
    else
        stageParameter (parameterIndex, v);
}

void VkTarnic_SeqEngine::markForBlockStart (int parameterIndex, float v) noexcept
{
    const auto index = (size_t) parameterIndex;
    // The value is stored before the bit is set with release, so the acquire exchange in
    // stageMarkedParameters sees a value at least as new as the mark. Parameter 130 sets bit 2 of
    // word 2.
    markedValues[index].store (v, std::memory_order_relaxed);
    marks[index / 64].fetch_or (uint64_t { 1 } << (index % 64), std::memory_order_release);
}

void VkTarnic_SeqEngine::stageMarkedParameters() noexcept
{
    for (size_t word = 0; word < marks.size(); ++word)
    {
        // Most blocks have nothing marked: a load is far cheaper than an exchange.
        if (marks[word].load (std::memory_order_relaxed) == 0)
            continue;

        // The exchange clears the word in one step, so a mark set after it stays for the next
        // block instead of being lost.
        auto bits = marks[word].exchange (0, std::memory_order_acquire);

        while (bits != 0)
        {
            // The lowest set bit is taken first and then cleared: bits 1010 yield bit 1, then bit
            // 3.
            const auto bit = (size_t) __builtin_ctzll (bits);
            bits &= bits - 1;
            const auto index = word * 64 + bit;
            stageParameter ((int) index, markedValues[index].load (std::memory_order_relaxed));
        }
    }
}

void VkTarnic_SeqEngine::stageParameter (int parameterIndex, float v) noexcept
{
    const auto target = paramMap.targetOf (parameterIndex);
    auto& s1 = seqUnit.row1Settings;

    switch (target.kind)
    {
        case Kind::ignored:
            return;

        case Kind::midiMute:
            midiMute.store (switchOn (v), std::memory_order_relaxed);
            return;

        case Kind::midiChannel:
            // Menu value 0 stores 1, and 15 stores 16.
            midiChannel.store (truncate (v) + 1, std::memory_order_relaxed);
            return;

        case Kind::root:
            // The value is rounded, then clamped: 3.5 gives 4, and 11.6 gives 11.
            s1.root.store (std::clamp (roundHalfAway (v), 0, 11), std::memory_order_relaxed);
            return;

        case Kind::scale:
            // Only the index is stored here; beginBlock selects the scale.
            stagedScaleIndex.store (truncate (v), std::memory_order_relaxed);
            return;

        case Kind::knobRange:
            s1.knobRange.store (knobRangeSemitones (truncate (v)), std::memory_order_relaxed);
            return;

        case Kind::globalOctave:
            // The clamp keeps 12 times the value inside int range; value 2 gives 0, and 3 gives
            // +12 semitones.
            s1.globalOctaveOffset.store (12 * std::clamp (truncate (v), -1000, 1000) - 24, std::memory_order_relaxed);
            return;

        case Kind::transpose:
            // Value 12 gives 0, and value 0 gives -12.
            s1.transposeOffset.store (std::clamp (truncate (v), -1000, 1000) - 12, std::memory_order_relaxed);
            return;

        case Kind::swingPolarity:
            // Swing is shared: all three row clocks get the same value.
            for (auto& c : stagedClocks)
                c.update ([v] (SeqRowClock::Settings& s) { s.swingPolarity = v; });
            return;

        case Kind::swingAmount:
            for (auto& c : stagedClocks)
                c.update ([v] (SeqRowClock::Settings& s) { s.swingAmount = v; });
            return;

        case Kind::row1Lane:
        {
            // The octave lane holds semitones, unrounded: 2.5 gives +6.
            const float laneValue = target.sub == VkTarnic_SeqUnit::octaveLane ? 12.0f * v - 24.0f : v;
            seqUnit.row1Lanes[(size_t) target.sub][(size_t) target.step].store (laneValue, std::memory_order_relaxed);
            return;
        }

        case Kind::rowValue:
            (target.row == 1 ? seqUnit.row2Values : seqUnit.row3Values)[(size_t) target.step]
                .store (v, std::memory_order_relaxed);
            return;

        case Kind::rowOnOff:
            (target.row == 1 ? seqUnit.row2OnOff : seqUnit.row3OnOff)[(size_t) target.step]
                .store (switchOn (v), std::memory_order_relaxed);
            return;

        case Kind::lfo:
            stageLfoParameter (target.row, (LfoParameters::Field) target.sub, v);
            return;

        case Kind::customScaleOn:
            seqUnit.setCustomOn (switchOn (v));
            return;

        case Kind::customScaleRoot:
            seqUnit.setCustomRoot (truncate (v));
            return;

        case Kind::customKey:
            // Any non-zero truncated value switches the key on; setting a key to its current state
            // requests no rebuild.
            seqUnit.setKey (target.sub, truncate (v));
            return;

        case Kind::direction:
        case Kind::speed:
        case Kind::length:
        case Kind::startStep:
        case Kind::slave:
        case Kind::outputMin:
        case Kind::outputRange:
        case Kind::targetMain:
        case Kind::targetSeq:
        case Kind::targetMidi:
        case Kind::targetCc:
            applyRowParameter (target.kind, target.row, v);
            return;
    }
}

void VkTarnic_SeqEngine::applyRowParameter (Kind kind, int row, float v) noexcept
{
    auto& order = stagedOrders[row];
    const auto targetRow = row - 1;   // row 2 is target row 0

    switch (kind)
    {
        case Kind::direction:
        {
            // 2.4 gives 2 (ping-pong) and 2.5 gives 3; values past 5 clamp to the random walk.
            const auto mode = std::clamp (roundHalfAway (v), 0, SeqStepOrder::numModes - 1);
            order.update ([mode] (SeqStepOrder::Settings& s) { s.mode = mode; });
            return;
        }

        case Kind::length:
        {
            // The value counts lengths from 2: 0 gives 2, 14 gives 16, and 20 is clamped to 16.
            const auto length = std::clamp (roundHalfAway (v) + 2, 2, SeqStepOrder::maxSteps);
            order.update ([length] (SeqStepOrder::Settings& s) { s.length = length; });
            return;
        }

        case Kind::startStep:
        {
            const auto start = std::clamp (roundHalfAway (v), 0, SeqStepOrder::maxSteps - 1);
            order.update ([start] (SeqStepOrder::Settings& s) { s.startStep = start; });
            return;
        }

        case Kind::speed:
        {
            const auto speed = std::clamp (roundHalfAway (v), 0, SeqRowClock::numSpeeds - 1);
            // The speed goes through Settings::setSpeed and reaches the clock only with the next
            // applySettings at block start.
            stagedClocks[row].update ([speed] (SeqRowClock::Settings& s) { s.setSpeed (speed); });
            return;
        }

        case Kind::slave:
            // Slave and the output range are plain atomics that are read directly, with no
            // hand-over.
            rowStates[(size_t) row].slave.store (switchOn (v), std::memory_order_relaxed);
            return;

        case Kind::outputMin:
            (row == 1 ? seqUnit.row2OutputRange : seqUnit.row3OutputRange).outputMin.store (v, std::memory_order_relaxed);
            return;

        case Kind::outputRange:
            (row == 1 ? seqUnit.row2OutputRange : seqUnit.row3OutputRange).outputRange.store (v, std::memory_order_relaxed);
            return;

        case Kind::targetMain:
        case Kind::targetSeq:
        case Kind::targetMidi:
        case Kind::targetCc:
        {
            const auto field = kind == Kind::targetMain ? SeqRowTargets::Field::main
                             : kind == Kind::targetSeq  ? SeqRowTargets::Field::seq
                             : kind == Kind::targetMidi ? SeqRowTargets::Field::midi
                                                        : SeqRowTargets::Field::cc;
            const auto menu = truncate (v);
            // update builds on the newest staged targets, so the row's other menus and code from
            // earlier changes carry into this one; together with the queue, each change is
            // resolved against the one before it.
            stagedTargets.update ([targetRow, field, menu] (SeqRowTargets& t) { t.set (targetRow, field, menu); });
            return;
        }

        default:
            return;
    }
}

void VkTarnic_SeqEngine::requestRestartRow (int row) noexcept
{
    // There is one bit per row; several requests for a row before the next block merge into one
    // restart.
    if (row >= 0 && row < numRows)
        restartRequests.fetch_or (1u << row, std::memory_order_acq_rel);
}

//==============================================================================
void VkTarnic_SeqEngine::beginBlock() noexcept
{
    // Queued menu changes first: a mark holds the newest value of its parameter.
    int changedIndex = 0;
    float changedValue = 0.0f;
    while (orderedChanges.pop (changedIndex, changedValue))
        stageParameter (changedIndex, changedValue);

    // All staging happens before the applyNewest calls below, so a change marked or queued before
    // this block takes effect in it, not one block later.
    stageMarkedParameters();
    applyStagedLfoParameters();
    stagedTargets.applyNewest ([this] (const SeqRowTargets& t) { applyRowTargets (t); });

    for (int r = 0; r < numRows; ++r)
    {
        auto& order = stepOrders[(size_t) r];
        auto& clock = rowClocks[(size_t) r];
        // Each call applies only when its hand-over holds a fresh value; otherwise the order or
        // clock is left untouched.
        stagedOrders[r].applyNewest ([&order] (const SeqStepOrder::Settings& s) { order.applySettings (s); });
        stagedClocks[r].applyNewest ([&clock] (const SeqRowClock::Settings& s) { clock.applySettings (s); });
    }

    // The map is copied here, whole, on the audio thread.
    const auto scaleIndex = stagedScaleIndex.load (std::memory_order_relaxed);
    // select runs only when the index changed, so an unchanged scale is not copied every block.
    if (scaleIndex != seqUnit.scale.scaleIndex)
        seqUnit.scale.select (scaleIndex);

    seqUnit.applyPendingNoteMap();

    // The relaxed load spares the exchange in the common case. The exchange then clears all
    // requests at once, and the restarts run after the new settings are in place.
    if (restartRequests.load (std::memory_order_relaxed) == 0)
        return;

    const auto restarts = restartRequests.exchange (0, std::memory_order_acq_rel);
    for (int r = 0; r < numRows; ++r)
        if ((restarts & (1u << r)) != 0)
            restartRow (r);
}

void VkTarnic_SeqEngine::applyRowTargets (const SeqRowTargets& targets) noexcept
{
    for (int i = 0; i < SeqRowTargets::numRows; ++i)
    {
        const auto& t = targets.rows[i];
        // SeqRowTargets row 0 is the engine's second row; rowStates[0] is never touched here.
        auto& state = rowStates[(size_t) i + 1];
        state.targetMain = t.main;
        state.targetSeq = t.seq;
        state.targetMidi = t.midi;
        state.targetCc = t.cc;
        state.targetCode = t.code;
        // A row with no target is switched off.
        state.on = t.code != SeqRowTargets::none;
    }

    const int row2Code = rowStates[1].targetCode;
    const int row3Code = rowStates[2].targetCode;
    // Either row targeting gate or probability sets the matching row-1 flag.
    seqUnit.row1Settings.rowsToGate = row2Code == SeqRowTargets::gate || row3Code == SeqRowTargets::gate;
    seqUnit.row1Settings.rowsToProb = row2Code == SeqRowTargets::probability || row3Code == SeqRowTargets::probability;
    updateMidiOutputFlags();

    // Raised only now, together with the new codes, so no bend from the old
    // routing can follow the centre.
    if (targets.pitchBendCentreRequests != appliedCentreRequests)
    {
        // Any difference in the request count raises one centre request, however many requests
        // were staged between blocks.
        appliedCentreRequests = targets.pitchBendCentreRequests;
        pitchBendCentreRequest.store (true, std::memory_order_release);
    }
}

void VkTarnic_SeqEngine::reset() noexcept
{
    masterClock.restart();

    for (auto& clock : rowClocks)
        clock.restartWindow();

    for (int r = 0; r < numRows; ++r)
    {
        auto& state = rowStates[(size_t) r];
        // Both are set to -1 so that the next step is each order's first, as after a restart.
        state.currentStep = -1;
        state.stepCounter = -1;
        // Row 1's held value is kept; only rows 2 and 3 return to 0.
        if (r > 0)
            state.heldValue = 0.0f;
    }

    startPending = true;
    gateCountdown = 0;
}

void VkTarnic_SeqEngine::setSampleRate (float rate) noexcept
{
    const auto r = ClockFallbacks::validSampleRate (rate);

    setLfoSampleRate (r);
    masterClock.setSampleRate (r);

    for (int i = 0; i < numRows; ++i)
    {
        // Through the hand-over, so that a later staged speed or swing change
        // carries the new rate rather than the old one.
        auto& clock = rowClocks[(size_t) i];
        stagedClocks[i].update ([r] (SeqRowClock::Settings& s) { s.sampleRate = r; });
        // The change is applied at once on this thread. Because update builds on the newest staged
        // settings, any swing or speed change still waiting is applied here too.
        stagedClocks[i].applyNewest ([&clock] (const SeqRowClock::Settings& s) { clock.applySettings (s); });
    }
}

void VkTarnic_SeqEngine::restartRow (int row) noexcept
{
    if (row < 0 || row >= numRows)
        return;

    stepOrders[(size_t) row].restart();
    // The counter is set to -1 so that the next step is the order's first, as restart() requires.
    rowStates[(size_t) row].stepCounter = -1;
}

void VkTarnic_SeqEngine::publishStepPositions() noexcept
{
    const auto row1Step = rowStates[0].currentStep;
    publishedSteps[0].store (row1Step, std::memory_order_relaxed);

    for (int r = 1; r < numRows; ++r)
    {
        const auto& state = rowStates[(size_t) r];
        // A slaved row shows row 1's step rather than its own.
        publishedSteps[(size_t) r].store (state.slave.load (std::memory_order_relaxed) ? row1Step : state.currentStep,
                                          std::memory_order_relaxed);
    }
}

//==============================================================================
void VkTarnic_SeqEngine::publishToMessageThread()
{
    // A Value notifies only when its content changes, so unchanged steps cause no listener calls.
    row1StepValue = (int) publishedSteps[0].load (std::memory_order_relaxed);
    row2StepValue = (int) publishedSteps[1].load (std::memory_order_relaxed);
    row3StepValue = (int) publishedSteps[2].load (std::memory_order_relaxed);
    seqUnit.publishToMessageThread();
}
