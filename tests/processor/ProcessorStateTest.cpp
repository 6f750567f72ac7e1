// The state document on the plug-in's own processor: the same document as the
// test processor writes, a byte-identical round trip, and the host's state
// calls going through it.

#include "ProcessorRig.h"
#include "StateDocumentTestUtils.h"

using namespace statetest;

namespace
{
VkStateDocument documentOf (VkbrindleAudioProcessor& p)
{
    return VkStateDocument (p, p, *p.engine, p.pluginVersionText);
}

juce::MemoryBlock documentChunk (VkbrindleAudioProcessor& p)
{
    juce::MemoryBlock block;
    documentOf (p).getStateInformation (block);
    return block;
}
} // namespace

TEST (ProcessorState, WritesTheSameDocumentAsTheTestProcessor)
{
    ProcessorRig rig;
    StateTestProcessor reference;
    EXPECT_SAME_BYTES (bytesOf (documentChunk (rig.p())), bytesOf (reference.chunk()));

    editEverything (rig.p(), rig.p(), 3);
    editEverything (reference, 3);
    EXPECT_SAME_BYTES (bytesOf (documentChunk (rig.p())), bytesOf (reference.chunk()));
}

TEST (ProcessorState, RoundTripRestoresEveryParameterAndSnapshotByteForByte)
{
    ProcessorRig a;
    editEverything (a.p(), a.p(), 6);
    const auto chunkA = documentChunk (a.p());

    ProcessorRig b;
    documentOf (b.p()).setStateInformation (chunkA.getData(), (int) chunkA.getSize());

    EXPECT_EQ (parameterValues (b.p()), parameterValues (a.p()));
    EXPECT_EQ (snapshotValues (b.p()), snapshotValues (a.p()));
    EXPECT_EQ (b.p().currentSnapshot.load(), 6);
    EXPECT_EQ (b.p().getProgramName (0), a.p().presetName.toString());
    EXPECT_SAME_BYTES (bytesOf (documentChunk (b.p())), bytesOf (chunkA));

    // The loaded channel reaches the engine: 0.73 of 0..15 is 10.95, channel 11.
    EXPECT_NEAR (b.real ("brindle_midi_midich"), 10.95f, 1.0e-5f);
    EXPECT_EQ (b.p().engine->midiChannel.load(), 11);
}

// Needs the processor's getStateInformation and setStateInformation to call
// VkStateDocument (see the class comment of VkStateDocument).
TEST (ProcessorState, HostStateCallsGoThroughTheStateDocument)
{
    ProcessorRig a;
    editEverything (a.p(), a.p(), 2);

    juce::MemoryBlock fromHostCall;
    a.p().getStateInformation (fromHostCall);
    ASSERT_GT (fromHostCall.getSize(), 9u) << "getStateInformation is not wired to the state document";
    EXPECT_SAME_BYTES (bytesOf (fromHostCall), bytesOf (documentChunk (a.p())));

    ProcessorRig b;
    b.p().setStateInformation (fromHostCall.getData(), (int) fromHostCall.getSize());
    EXPECT_EQ (parameterValues (b.p()), parameterValues (a.p()));
    EXPECT_EQ (snapshotValues (b.p()), snapshotValues (a.p()));
    EXPECT_FALSE (b.p().firstStateLoad);

    // A damaged chunk changes nothing.
    const auto before = bytesOf (documentChunk (b.p()));
    auto damaged = bytesOf (fromHostCall);
    damaged[0] = 'X';
    b.p().setStateInformation (damaged.data(), (int) damaged.size());
    b.p().setStateInformation (fromHostCall.getData(), 8);
    EXPECT_SAME_BYTES (bytesOf (documentChunk (b.p())), before);
}
