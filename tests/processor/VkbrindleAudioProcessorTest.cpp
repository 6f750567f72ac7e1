#include "ProcessorRig.h"

// The message loop's single step (JUCE's own, for its Linux message queue):
// lets a test run what was posted without a modal loop.
namespace juce { bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages); }

namespace
{
void writeUserFile (const juce::File& file, const juce::String& text)
{
    file.getParentDirectory().createDirectory();
    ASSERT_TRUE (file.replaceWithText (text));
}

class ProcessorConstruction : public ::testing::Test
{
protected:
    void SetUp() override { VkUserFiles::getMakerFolder().deleteRecursively(); }
    void TearDown() override { VkUserFiles::getMakerFolder().deleteRecursively(); }
};
} // namespace

TEST_F (ProcessorConstruction, AnswersTheHostAndStartsFromItsDefaults)
{
    VkbrindleAudioProcessor p;

    EXPECT_EQ (p.getName(), "VK-Brindle");
    EXPECT_EQ (p.getNumPrograms(), 1);
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_EQ (p.getProgramName (5), "Preset");
    EXPECT_EQ (p.getTailLengthSeconds(), 0.0);
    EXPECT_TRUE (p.acceptsMidi());
    EXPECT_TRUE (p.producesMidi());
    EXPECT_FALSE (p.isMidiEffect());
    EXPECT_TRUE (p.hasEditor());
    EXPECT_EQ (p.getTotalNumInputChannels() + p.getTotalNumOutputChannels(), 0);   // buses start inactive
    EXPECT_EQ (p.getBusCount (true), 1);
    EXPECT_EQ (p.getBusCount (false), 1);
    EXPECT_EQ (p.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (p.getBus (false, 0)->getName(), "Output");

    p.setCurrentProgram (3);
    p.changeProgramName (0, "Other");
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_EQ (p.getProgramName (0), "Preset");

    // Own members, after the defaults pass reached the listener.
    EXPECT_EQ (p.pluginVersionText, "1.5.0");
    EXPECT_EQ (p.cachedSampleRate, 44100.0f);
    EXPECT_EQ (p.currentBpm, 120.0f);
    EXPECT_EQ (p.row2RandomRange.load(), 1.0f);
    EXPECT_EQ (p.row3RandomRange.load(), 1.0f);
    EXPECT_EQ (p.selectedTabIndex, 0);
    EXPECT_EQ (p.knobRangeOctaves.load(), 1);
    EXPECT_EQ (p.setAllTarget, 0);
    EXPECT_TRUE (p.stopResetDone);
    EXPECT_FALSE (p.stopSweepDone);
    EXPECT_EQ (p.stopSweepCountdown, 100);
    EXPECT_FALSE (p.playbackStarted);
    EXPECT_FALSE (p.transposePending.load());
    EXPECT_EQ (p.pendingTransposeIndex.load(), 12);
    EXPECT_EQ (p.incomingCcs.getNumReady(), 0);
    EXPECT_TRUE (p.midiChannelLock.load());   // "brindle_midichlock" defaults to 1
    EXPECT_EQ ((int) p.row1RootValue.getValue(), 0);
    EXPECT_EQ ((int) p.row1ScaleValue.getValue(), 0);
    EXPECT_TRUE (p.snapshotsEnabled.load());
    EXPECT_FALSE (p.undoChangeStamp.isPending());   // the defaults pass is no edit

    // Per-user state and its table of transposer values.
    EXPECT_EQ (p.transposerValues.size(), 25);
    EXPECT_EQ (p.transposerValues[0], 0.0f);
    EXPECT_EQ (p.transposerValues[12], 0.5f);
    EXPECT_EQ (p.transposerValues[24], 1.0f);
    EXPECT_EQ (p.baseMidiNote.load(), 36);

    // The parameter state: 265 parameters in table order, tree "VK-Tarnic".
    ASSERT_EQ (p.getParameters().size(), 265);
    ASSERT_EQ (p.paramIds.size(), 265);
    for (int i = 0; i < 265; ++i)
        ASSERT_EQ (p.paramIds[i], p.paramTable->ids[i]) << i;
    EXPECT_TRUE (p.valueTreeState->state.hasType ("VK-Tarnic"));

    // The engine took every default before the first block.
    ASSERT_NE (p.engine, nullptr);
    EXPECT_EQ (p.engine->midiChannel.load(), 1);
    EXPECT_EQ (p.engine->rowStates[1].targetCode, 0);
    EXPECT_FALSE (p.engine->rowStates[2].on);
    EXPECT_TRUE (p.engine->seqUnit.row2OnOff[0].load());
    EXPECT_FLOAT_EQ (p.engine->seqUnit.row1Lane (VkTarnic_SeqUnit::velocityLane, 0), 0.79f);
    for (int r = 0; r < 3; ++r)
    {
        EXPECT_EQ (p.engine->stepOrders[(size_t) r].getLength(), 16);
        EXPECT_EQ (p.engine->rowClocks[(size_t) r].getSpeedIndex(), 1);
    }
    EXPECT_TRUE (p.engine->startPending);
}

TEST_F (ProcessorConstruction, RunsTheTransposerAndControllerTimersButNoUndoCountdown)
{
    VkbrindleAudioProcessor p;

    EXPECT_TRUE (p.isTimerRunning (VkbrindleAudioProcessor::transposerAndDisplayTimerId));
    EXPECT_EQ (p.getTimerInterval (VkbrindleAudioProcessor::transposerAndDisplayTimerId), 10);
    EXPECT_TRUE (p.isTimerRunning (VkbrindleAudioProcessor::learnedControllerTimerId));
    EXPECT_EQ (p.getTimerInterval (VkbrindleAudioProcessor::learnedControllerTimerId), 5);

    // The undo timer only watches the change stamp; nothing is pending.
    EXPECT_TRUE (p.isTimerRunning (VkbrindleAudioProcessor::undoTimerId));
    EXPECT_FALSE (p.undoChangeStamp.isPending());
    EXPECT_FALSE (p.isTimerRunning (1));
}

TEST_F (ProcessorConstruction, ReadsTheUserFilesAfterTheParametersExist)
{
    // A learned binding can only be read once the learnable IDs exist, and
    // the settings file's values are the ones that stay.
    writeUserFile (VkUserFiles::getMidiTableFile(),
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VKBRINDLE_MIDITABLE brindle_row1_tp=\"21\"/>\n");
    writeUserFile (VkUserFiles::getSettingsFile(),
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VKBRINDLE presetLocation=\"\" window_width=\"900\" "
                   "window_height=\"500\" midisettings_transpassignednote=\"48\" skincolor=\"2\" basemidinote=\"40\" "
                   "midisettings_retriggernote1=\"61\" midisettings_retriggernote2=\"-1\" midisettings_retriggernote3=\"62\"/>\n");

    VkbrindleAudioProcessor p;

    EXPECT_EQ (p.ccTable[21], "brindle_row1_tp");
    EXPECT_EQ (p.transposerNote.load(), 48);
    EXPECT_EQ (p.baseMidiNote.load(), 40);
    EXPECT_EQ (p.retriggerNotes[0].load(), 61);
    EXPECT_EQ (p.retriggerNotes[2].load(), 62);
    EXPECT_EQ (p.windowWidth, 900);
    EXPECT_EQ (p.skinColour, 2);
}

TEST_F (ProcessorConstruction, CreatesMissingUserFiles)
{
    VkbrindleAudioProcessor p;
    EXPECT_TRUE (VkUserFiles::getSettingsFile().existsAsFile());
    EXPECT_TRUE (VkUserFiles::getMidiTableFile().existsAsFile());
    EXPECT_EQ (p.windowWidth, 1126);
    EXPECT_EQ (p.windowHeight, 684);
}

//==============================================================================
TEST_F (ProcessorConstruction, PrepareAtTheSameRateLeavesTheEngineAlone)
{
    VkbrindleAudioProcessor p;

    // A speed change staged for the next block would be applied early by a retune.
    p.engine->applyParameter (ParamDefinitionTable::rowSpeedIndices[0], 3.0f);

    p.prepareToPlay (44100.0, 512);
    p.prepareToPlay (44100.0, 512);
    EXPECT_EQ (p.cachedSampleRate, 44100.0f);
    EXPECT_EQ (p.engine->getSampleRate(), 44100.0f);
    EXPECT_EQ (p.engine->rowClocks[0].getSpeedIndex(), 1);

    p.engine->beginBlock();
    EXPECT_EQ (p.engine->rowClocks[0].getSpeedIndex(), 3);
}

TEST_F (ProcessorConstruction, PrepareAtANewRateRetunesTheEngineOnce)
{
    VkbrindleAudioProcessor p;

    p.prepareToPlay (48000.0, 512);
    EXPECT_EQ (p.cachedSampleRate, 48000.0f);
    EXPECT_EQ (p.engine->getSampleRate(), 48000.0f);
    EXPECT_EQ (p.engine->masterClock.getSampleRate(), 48000.0f);
    EXPECT_EQ (p.engine->rowClocks[2].getSamplesPerStep(), 6000.0f);
    EXPECT_EQ (p.engine->getLfoOscillator (1).getSampleRate(), 48000.0f);

    p.engine->applyParameter (ParamDefinitionTable::rowSpeedIndices[0], 3.0f);
    p.prepareToPlay (48000.0, 1024);
    EXPECT_EQ (p.engine->rowClocks[0].getSpeedIndex(), 1);
}

// The host may close the plug-in right after a block queued controller
// messages for the 5 ms timer. Destruction stops the timers first and must
// neither apply those pairs to parameters and an engine it is tearing down nor
// leave anything behind that a later message could reach (AddressSanitizer
// reports either in the sanitizer run).
TEST_F (ProcessorConstruction, DestructionWithControllerPairsStillQueued)
{
    auto rig = std::make_unique<ProcessorRig>();
    auto& p = rig->p();
    p.ccTable.set (7, "brindle_swing_amount");

    std::vector<InputMessage> controllers;
    for (int i = 0; i < 40; ++i)
        controllers.push_back ({ i, 0xb0, i % 2 == 0 ? 7 : 21, i * 3 });

    rig->block (512, controllers);
    ASSERT_EQ (p.incomingCcs.getNumReady(), 40);
    ASSERT_TRUE (p.isTimerRunning (VkbrindleAudioProcessor::learnedControllerTimerId));

    rig.reset();

    // Whatever was posted or timed for the processor would run now.
    const auto end = juce::Time::getMillisecondCounter() + 30;
    while (juce::Time::getMillisecondCounter() < end)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    SUCCEED();
}
