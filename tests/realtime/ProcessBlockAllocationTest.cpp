#include <gtest/gtest.h>

#include "support/AllocationCounter.h"
#include "processor/ProcessorRig.h"

namespace
{
/** A processor with every row, both LFOs and the MIDI input busy: row 1 at
    "1/32" with random probabilities and ties, row 2 on a controller, row 3 on
    the pitch wheel, LFO 1 on the modulation wheel, LFO 2 on a controller and
    synchronised to the tempo, the transposer and re-trigger notes armed. */
class ProcessBlockAllocation : public ::testing::Test
{
protected:
    ProcessBlockAllocation()
    {
        const std::pair<const char*, float> settings[] = {
            { "brindle_row1_seqspd", 0.0f },   { "brindle_row2_seqspd", 0.0f / 11.0f }, { "brindle_row3_seqspd", 4.0f / 11.0f },
            { "brindle_row2_targetmenu_main", 0.75f }, { "brindle_row2_targetmenu_cc", 20.0f / 128.0f },
            { "brindle_row3_targetmenu_main", 0.5f },  { "brindle_row3_targetmenu_midi", 0.5f },
            { "brindle_lfo1_depth", 0.9f }, { "brindle_lfo1_targetmenu_main", 0.5f }, { "brindle_lfo1_targetmenu_midi", 0.25f },
            { "brindle_lfo2_depth", 0.2f }, { "brindle_lfo2_targetmenu_main", 0.75f }, { "brindle_lfo2_targetmenu_cc", 0.5f },
            { "brindle_lfo2_ratesync", 1.0f }, { "brindle_lfo2_shape", 1.0f },
            { "brindle_row2_seqdir", 4.0f / 6.0f }, { "brindle_row3_seqdir", 5.0f / 6.0f },
            { "brindle_swing_amount", 0.4f }, { "brindle_midi_miditransp", 1.0f },
        };
        for (const auto& [id, value] : settings)
            rig.setById (id, value);

        for (int step = 1; step <= 16; ++step)
        {
            const auto s = juce::String (step);
            rig.setById ("brindle_row1_step" + s + "note", (float) step / 16.0f);
            rig.setById ("brindle_row1_step" + s + "prob", step % 3 == 0 ? 0.5f : 1.0f);
            rig.setById ("brindle_row1_step" + s + "tie", step % 5 == 0 ? 1.0f : 0.0f);
            rig.setById ("brindle_row2_step" + s + "val", (float) step / 17.0f);
            rig.setById ("brindle_row3_step" + s + "val", 1.0f - (float) step / 17.0f);
        }

        p.retriggerNotes[1] = 40;
        p.startLearn ("brindle_row3_outputmin");
    }

    /** One block whose input holds controllers, transposer and re-trigger
        notes; only processBlock itself is counted. */
    void processOneBlock (int blockIndex, int numSamples)
    {
        rig.midi.clear();
        rig.midi.addEvent (juce::MidiMessage::controllerEvent (1, 20 + blockIndex % 8, blockIndex % 128), 0);
        rig.midi.addEvent (juce::MidiMessage::noteOn (2, 55 + blockIndex % 11, (juce::uint8) 100), numSamples / 3);
        rig.midi.addEvent (juce::MidiMessage::noteOn (1, 40, (juce::uint8) 90), numSamples / 2);
        rig.midi.addEvent (juce::MidiMessage::controllerEvent (3, 7, 64), numSamples - 1);
        rig.buffer.setSize (2, numSamples, false, false, true);

        {
            AllocationCounter::Scope counting;
            p.processBlock (rig.buffer, rig.midi);
        }

        if (rig.head.playing)
            rig.head.ppq += (double) numSamples / 48000.0 * rig.head.bpm / 60.0;
    }

    ProcessorRig rig { 48000.0, 4096 };
    VkbrindleAudioProcessor& p = rig.p();
};
} // namespace

TEST_F (ProcessBlockAllocation, PlayingStoppingAndRestartingAllocateNothing)
{
    rig.head.playing = true;
    rig.head.bpm = 133.0;
    const auto before = AllocationCounter::count();

    int block = 0;
    for (; block < 2000; ++block)
    {
        processOneBlock (block, 512);

        // The message thread's timers between blocks, as in a host.
        if (block % 4 == 0)
        {
            p.timerCallback (VkbrindleAudioProcessor::learnedControllerTimerId);
            p.timerCallback (VkbrindleAudioProcessor::transposerAndDisplayTimerId);
        }
    }

    // A tempo change, a stop with its sweep, and a restart.
    rig.head.bpm = 90.0;
    for (; block < 2100; ++block)
        processOneBlock (block, 4096);

    rig.head.playing = false;
    for (; block < 2160; ++block)
        processOneBlock (block, 1024);

    rig.head.playing = true;
    for (; block < 2400; ++block)
        processOneBlock (block, 100 + block % 300);

    EXPECT_EQ (AllocationCounter::count() - before, 0);

    // The counter does count: the sequence really ran and the test would see a fault.
    EXPECT_TRUE (p.playbackStarted);
    {
        AllocationCounter::Scope counting;
        juce::MidiBuffer grown;
        grown.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1), 0);
    }
    EXPECT_GT (AllocationCounter::count() - before, 0);
}

// Host automation runs the parameter listener on the audio thread, between
// blocks: settings the engine stages, the snapshot switch with its recall of
// every step parameter, and the row-1 lane triggers with their randomise and
// reset runs.
TEST_F (ProcessBlockAllocation, HostAutomationOnTheAudioThreadAllocatesNothing)
{
    rig.head.playing = true;
    const auto before = AllocationCounter::count();
    const auto parameter = [this] (int index) { return p.getParameters()[index]; };
    auto* speed = parameter (ParamDefinitionTable::rowSpeedIndices[1]);
    auto* target = parameter (p.getParamIndex ("brindle_row3_targetmenu_main"));
    auto* midiTarget = parameter (p.getParamIndex ("brindle_row3_targetmenu_midi"));
    auto* velocity = parameter (ParamDefinitionTable::row1StepIndex (4, 2));
    auto* lfoRate = parameter (p.getParamIndex ("brindle_lfo1_rate"));
    auto* snapshot = parameter (ParamDefinitionTable::snapshotIndex);

    for (int block = 0; block < 500; ++block)
    {
        const int lane = block % VkParamBase::numRow1Lanes;
        auto* trigger = parameter (block % 2 == 0 ? ParamDefinitionTable::laneRandomiseIndex (lane)
                                                  : ParamDefinitionTable::laneResetIndex (lane));
        {
            AllocationCounter::Scope counting;
            speed->setValue ((float) (block % 12) / 11.0f);
            target->setValue ((float) (block % 5) / 4.0f);
            midiTarget->setValue ((float) (block % 4) / 4.0f);   // with main 2: each wheel and aftertouch
            velocity->setValue ((float) (block % 100) / 100.0f);
            lfoRate->setValue ((float) (block % 50) / 50.0f);
            snapshot->setValue ((float) (block % 8) / 7.0f);
            trigger->setValue (1.0f);
        }
        processOneBlock (block, 256);
    }

    EXPECT_EQ (AllocationCounter::count() - before, 0);

    // The automation really ran: the last switch selected snapshot 499 % 8,
    // and every trigger fell back to 0 after its run.
    EXPECT_EQ (p.currentSnapshot.load(), 499 % 8);
    for (int lane = 0; lane < VkParamBase::numRow1Lanes; ++lane)
    {
        EXPECT_EQ (parameter (ParamDefinitionTable::laneRandomiseIndex (lane))->getValue(), 0.0f) << lane;
        EXPECT_EQ (parameter (ParamDefinitionTable::laneResetIndex (lane))->getValue(), 0.0f) << lane;
    }
}
