/*
 * Checks the VkTarnic_SeqEngine lifecycle: its state right after construction, what reset restarts
 * and what it keeps, and how a sample-rate change retunes clocks and LFOs while their positions
 * carry on. It also covers restarting rows directly or by an editor request taken at the next
 * block start, and step positions that reach their value objects only in the message-thread call.
 * runFor steps LFOs and clocks sample by sample, then writes row state and pending flags by hand.
 * This lets each test tell values a call resets apart from values it leaves alone.
 */
#include "SeqEngineFixture.h"

namespace
{
class SeqEngineLifecycle : public SeqEngineFixture
{
protected:
    /** Puts the engine in the middle of a running sequence. */
    void runFor (int samples)
    {
        for (int i = 0; i < samples; ++i)
        {
            // Within each sample, the row clocks receive a master beat before they advance.
            engine.advanceLfos();
            if (engine.masterClock.advance())
                for (auto& c : engine.rowClocks)
                    c.onMasterBeat();
            for (auto& c : engine.rowClocks)
                c.advance();
        }

        for (int r = 0; r < 3; ++r)
        {
            auto& state = engine.rowStates[(size_t) r];
            // Counter 5 and held value 0.7 are non-default marks that reset must return to -1 and
            // 0, and that restartRow must return only for its own row.
            state.stepCounter = 5;
            state.currentStep = engine.stepOrders[(size_t) r].nextStep (state.stepCounter);
            state.heldValue = 0.7f;
        }

        // Reset should keep the note, the tie and both requests, clear the countdown, and raise
        // startPending again from false.
        engine.soundingNotes.add (60);
        engine.tieActive = true;
        engine.gateCountdown = 321;
        engine.startPending = false;
        engine.panicRequest = true;
        engine.pitchBendCentreRequest = true;
    }

    void aimLfo1AtVelocity()
    {
        set ("brindle_lfo1_targetmenu_main", 1);
        // Seq target 2 is velocity; set also begins a block, so the routing is applied before
        // running.
        set ("brindle_lfo1_targetmenu_seq", 2);
    }
};

TEST_F (SeqEngineLifecycle, ConstructionStartsEveryRowAtItsFirstStep)
{
    VkTarnic_SeqEngine fresh { 44100.0f, 120.0f };
    EXPECT_TRUE (fresh.startPending);
    EXPECT_EQ (fresh.midiChannel.load(), 1);
    EXPECT_EQ (fresh.getSampleRate(), 44100.0f);
    EXPECT_EQ (fresh.getTempo(), 120.0f);
    EXPECT_FALSE (fresh.rowStates[0].on);
    EXPECT_TRUE (fresh.rowStates[1].on);   // until the defaults pass resolves the targets
    EXPECT_EQ (fresh.rowStates[0].lastNote, -1);
    for (const auto& s : fresh.rowStates)
    {
        EXPECT_EQ (s.currentStep, -1);
        EXPECT_EQ (s.stepCounter, -1);
    }
    EXPECT_EQ ((int) fresh.row1StepValue.getValue(), 0);
    EXPECT_EQ ((int) fresh.row3StepValue.getValue(), 0);
    // The custom scale text starts with all twelve keys, separated by underscores.
    EXPECT_EQ (fresh.seqUnit.customScaleText.toString(), "0_1_2_3_4_5_6_7_8_9_10_11");
    EXPECT_TRUE (fresh.soundingNotes.isEmpty());
}

TEST_F (SeqEngineLifecycle, ResetRestartsClocksAndOrdersAndKeepsNotesRequestsLfosAndSettings)
{
    aimLfo1AtVelocity();
    set ("brindle_row2_seqdir", 1);
    set ("brindle_row1_step3velo", 0.4f);
    runFor (10000);

    // Snapshots taken before reset; the non-zero phase tells a kept LFO apart from a restarted
    // one.
    const auto lfoPhase = engine.getLfoOscillator (0).getPhase();
    const auto lfoOutput = engine.getLfoOscillator (0).getOutput();
    const auto orderStep = engine.stepOrders[1].getCurrentStep();
    ASSERT_NE (lfoPhase, 0.0f);

    engine.reset();

    for (int r = 0; r < 3; ++r)
    {
        const auto& s = engine.rowStates[(size_t) r];
        EXPECT_EQ (s.currentStep, -1);
        EXPECT_EQ (s.stepCounter, -1);
        EXPECT_EQ (engine.rowClocks[(size_t) r].getPhase(), 0.0f);
        EXPECT_EQ (engine.rowClocks[(size_t) r].getWindowStep(), 0);
        EXPECT_TRUE (engine.rowClocks[(size_t) r].isResyncPending());
    }
    EXPECT_EQ (engine.rowStates[1].heldValue, 0.0f);
    EXPECT_EQ (engine.rowStates[2].heldValue, 0.0f);
    EXPECT_EQ (engine.masterClock.getPhase(), 0.0f);
    EXPECT_TRUE (engine.masterClock.isResyncPending());
    EXPECT_TRUE (engine.startPending);
    EXPECT_EQ (engine.gateCountdown, 0);

    // Kept.
    EXPECT_EQ (engine.soundingNotes.size(), 1);
    EXPECT_TRUE (engine.tieActive);
    EXPECT_TRUE (engine.panicRequest.load());
    EXPECT_TRUE (engine.pitchBendCentreRequest.load());
    EXPECT_EQ (engine.getLfoOscillator (0).getPhase(), lfoPhase);
    EXPECT_EQ (engine.getLfoOscillator (0).getOutput(), lfoOutput);
    // Reset leaves step orders where they were, including row 2's reverse mode.
    EXPECT_EQ (engine.stepOrders[1].getCurrentStep(), orderStep);
    EXPECT_EQ (engine.stepOrders[1].getMode(), 1);
    // Step 3's velocity is lane index 2, counting from 0.
    EXPECT_FLOAT_EQ (engine.seqUnit.row1Lane (VkTarnic_SeqUnit::velocityLane, 2), 0.4f);
}

TEST_F (SeqEngineLifecycle, SampleRateChangeRetunesWithoutRestarting)
{
    set ("brindle_row1_seqspd", 3);
    aimLfo1AtVelocity();
    runFor (7000);

    const auto clockPhase = engine.rowClocks[0].getPhase();
    const auto masterPhase = engine.masterClock.getPhase();
    const auto lfoPhase = engine.getLfoOscillator (0).getPhase();
    const auto lfoIncrement = engine.getLfoOscillator (0).getIncrement();
    const auto rowIncrement = engine.rowClocks[0].getIncrement();

    engine.setSampleRate (88200.0f);

    EXPECT_EQ (engine.getSampleRate(), 88200.0f);
    EXPECT_EQ (engine.masterClock.getSampleRate(), 88200.0f);
    // Doubling the rate from 44100 to 88200 halves every per-sample increment.
    EXPECT_FLOAT_EQ (engine.getLfoOscillator (0).getIncrement(), lfoIncrement / 2.0f);
    for (const auto& c : engine.rowClocks)
        EXPECT_EQ (c.getSampleRate(), 88200.0f);
    EXPECT_FLOAT_EQ (engine.rowClocks[0].getIncrement(), rowIncrement / 2.0f);
    // 88200 × 60 / 120 = 44100 samples per step.
    EXPECT_FLOAT_EQ (engine.rowClocks[0].getSamplesPerStep(), 88200.0f * 60.0f / 120.0f);

    // Positions carry on.
    EXPECT_EQ (engine.rowClocks[0].getPhase(), clockPhase);
    EXPECT_EQ (engine.masterClock.getPhase(), masterPhase);
    EXPECT_EQ (engine.getLfoOscillator (0).getPhase(), lfoPhase);
    EXPECT_EQ (engine.rowStates[0].stepCounter, 5);
    EXPECT_EQ (engine.soundingNotes.size(), 1);
    // Unlike reset, setSampleRate does not raise startPending.
    EXPECT_FALSE (engine.startPending);

    // Settings staged later carry the new rate, not the one of construction.
    set ("brindle_swing_amount", 0.5f);
    // Each of these stages new clock settings, which must take up 88200.
    set ("brindle_row2_seqspd", 2);
    for (const auto& c : engine.rowClocks)
        EXPECT_EQ (c.getSampleRate(), 88200.0f);
}

TEST_F (SeqEngineLifecycle, RateNotAboveZeroIsTakenAs44100)
{
    engine.setSampleRate (48000.0f);
    // Zero after 48000 falls back to 44100, not to the previous rate.
    engine.setSampleRate (0.0f);
    EXPECT_EQ (engine.getSampleRate(), 44100.0f);
    EXPECT_EQ (engine.masterClock.getSampleRate(), 44100.0f);
    EXPECT_EQ (engine.rowClocks[2].getSampleRate(), 44100.0f);
    EXPECT_EQ (engine.getLfoOscillator (1).getSampleRate(), 44100.0f);

    // Construction applies the same fallback to a negative rate.
    VkTarnic_SeqEngine atZero { -1.0f, 120.0f };
    EXPECT_EQ (atZero.getSampleRate(), 44100.0f);
    EXPECT_EQ (atZero.rowClocks[0].getSampleRate(), 44100.0f);
}

TEST_F (SeqEngineLifecycle, EngineBuiltAtAnotherRateKeepsItThroughStagedChanges)
{
    VkTarnic_SeqEngine e { 48000.0f, 120.0f };
    // The defaults pass stages clock and LFO settings, which must keep the 48000 given at
    // construction.
    applyDefaults (e, table);
    for (const auto& c : e.rowClocks)
        EXPECT_EQ (c.getSampleRate(), 48000.0f);
    EXPECT_EQ (e.getLfoOscillator (0).getSampleRate(), 48000.0f);
}

TEST_F (SeqEngineLifecycle, RestartRowMakesTheNextStepTheOrdersFirst)
{
    runFor (10);
    engine.restartRow (1);
    EXPECT_EQ (engine.stepOrders[1].getCurrentStep(), 0);
    EXPECT_EQ (engine.rowStates[1].stepCounter, -1);
    EXPECT_EQ (engine.rowStates[0].stepCounter, 5);   // other rows untouched
    EXPECT_EQ (engine.rowStates[2].stepCounter, 5);

    engine.restartRow (3);    // out of range: nothing
    engine.restartRow (-1);
}

TEST_F (SeqEngineLifecycle, EditorRestartRequestsWaitForTheNextBlock)
{
    set ("brindle_row3_seqdir", 1);
    runFor (10);
    engine.requestRestartRow (0);
    engine.requestRestartRow (2);
    engine.requestRestartRow (2);
    EXPECT_EQ (engine.rowStates[0].stepCounter, 5);
    EXPECT_EQ (engine.rowStates[2].stepCounter, 5);

    // Only the requested rows 0 and 2 restart; row 1 keeps counter 5.
    engine.beginBlock();
    EXPECT_EQ (engine.rowStates[0].stepCounter, -1);
    EXPECT_EQ (engine.rowStates[1].stepCounter, 5);
    EXPECT_EQ (engine.rowStates[2].stepCounter, -1);
    EXPECT_EQ (engine.stepOrders[2].getCurrentStep(), 0);

    // Reverse after a restart starts at the window's last step.
    EXPECT_EQ (engine.stepOrders[2].nextStep (engine.rowStates[2].stepCounter + 1), 15);

    // Taken once.
    engine.rowStates[0].stepCounter = 7;
    // A counter written by hand survives the next block, so the requests were cleared once taken.
    engine.beginBlock();
    EXPECT_EQ (engine.rowStates[0].stepCounter, 7);
}

TEST_F (SeqEngineLifecycle, StepPositionsReachTheirValuesOnlyOnTheMessageThread)
{
    engine.rowStates[0].currentStep = 9;
    engine.rowStates[1].currentStep = 3;
    engine.rowStates[2].currentStep = 4;
    // As a slave, row 3 publishes row 1's step 9 instead of its own 4.
    set ("brindle_row3_slave", 1);

    engine.publishStepPositions();
    EXPECT_EQ (engine.getPublishedStep (0), 9);
    EXPECT_EQ (engine.getPublishedStep (1), 3);
    EXPECT_EQ (engine.getPublishedStep (2), 9);   // follows row 1
    // publishStepPositions only stores the steps; the value objects hold 0 until
    // publishToMessageThread.
    EXPECT_EQ ((int) engine.row1StepValue.getValue(), 0);

    engine.publishToMessageThread();
    EXPECT_EQ ((int) engine.row1StepValue.getValue(), 9);
    EXPECT_EQ ((int) engine.row2StepValue.getValue(), 3);
    EXPECT_EQ ((int) engine.row3StepValue.getValue(), 9);
}
} // namespace
