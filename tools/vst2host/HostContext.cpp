/*
 * Implements the callback a loaded plug-in calls into the host. The static callback answers the
 * version query itself and forwards every other opcode to whichever context setActive last stored;
 * before that, everything else gets 0. handle answers from the fixed rate and block size, the
 * transport in timeInfo and the optional window sizer, and counts time and MIDI requests.
 * beginBlock and endBlock bracket each processed block, so the reported process level switches to
 * realtime and events sent through audioMasterProcessEvents are stamped with absolute positions in
 * sentEvents.
 */
#include "HostContext.h"

#include <cstring>

namespace vst2host
{

namespace
{
    // Read by every callback the plug-in makes, possibly from its own thread, hence atomic;
    // nullptr means no context is bound.
    std::atomic<HostContext*> activeContext { nullptr };

    // Copies into the plug-in's buffer of capacity bytes, truncating and terminating: with
    // capacity 65 at most 64 characters are copied and the zero goes at index 64. A null buffer or
    // zero capacity writes nothing.
    void copyText (void* destination, const char* text, std::size_t capacity)
    {
        if (destination == nullptr || capacity == 0)
            return;

        auto* out = static_cast<char*> (destination);
        std::strncpy (out, text, capacity - 1);
        out[capacity - 1] = 0;
    }
}

HostContext::HostContext (double rate, int size)
    : sampleRate (rate), blockSize (size)
{
    // Until playback sets a transport, report a stopped one at the start.
    timeInfo.sampleRate = sampleRate;
    // The remaining fields stay zero from the value initialisation, so ppq and bar positions start
    // at 0. No playing flag is set, so the transport reads as stopped.
    timeInfo.tempo = 120.0;
    timeInfo.timeSigNumerator = 4;
    timeInfo.timeSigDenominator = 4;
    timeInfo.flags = kVstPpqPosValid | kVstTempoValid | kVstBarsValid | kVstTimeSigValid;
}

void HostContext::setActive (HostContext* context) noexcept
{
    activeContext.store (context);
}

VstIntPtr VSTCALLBACK HostContext::callback (AEffect* effect, VstInt32 opcode, VstInt32 index,
                                             VstIntPtr value, void* ptr, float opt)
{
    // The entry point asks for the host's version before any context could
    // be bound to the effect, so the version is answered without one.
    if (opcode == audioMasterVersion)
        return kVstVersion;

    if (auto* context = activeContext.load())
        return context->handle (effect, opcode, index, value, ptr, opt);

    return 0;
}

// Call before the plug-in's process call, so events it sends in the block get blockStartSample
// added to their deltaFrames and the process level reads realtime until endBlock.
void HostContext::beginBlock (std::int64_t blockIndex, std::int64_t blockStartSample) noexcept
{
    currentBlockIndex = blockIndex;
    currentBlockStart = blockStartSample;
    processing = true;
}

VstIntPtr HostContext::handle (AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float)
{
    switch (opcode)
    {
        case audioMasterAutomate:        return 0;
        case audioMasterCurrentId:       return 0;
        case audioMasterIdle:            return 0;
        case audioMasterWantMidi:        ++wantMidiCalls; return 1;

        case audioMasterGetTime:
            ++timeRequests;
            // Hands out the address of this context's own timeInfo, so the plug-in reads whatever
            // setTimeInfo last stored. The pointer stays valid while the context lives.
            return reinterpret_cast<VstIntPtr> (&timeInfo);

        case audioMasterProcessEvents:
            collectEvents (static_cast<const VstEvents*> (ptr));
            return 1;

        case audioMasterIOChanged:       return 1;
        case audioMasterSizeWindow:
            // Yes only when a sizer is installed and reports that it resized; index carries the
            // width and value the height.
            return windowSizer && effect != nullptr
                       && windowSizer (effect, static_cast<int> (index), static_cast<int> (value)) ? 1 : 0;

        case audioMasterGetSampleRate:   return static_cast<VstIntPtr> (sampleRate);
        case audioMasterGetBlockSize:    return blockSize;
        case audioMasterGetInputLatency: return 0;
        case audioMasterGetOutputLatency: return 0;

        case audioMasterGetCurrentProcessLevel:
            // Realtime only between beginBlock and endBlock; otherwise, for example from editor
            // idle calls, user level.
            return processing ? kVstProcessLevelRealtime : kVstProcessLevelUser;

        case audioMasterGetAutomationState: return 1;   // automation off

        case audioMasterGetVendorString:
            // The capacity is the SDK maximum plus one for the terminator, the size the plug-in's
            // buffer is expected to have.
            copyText (ptr, "VK-Brindle", kVstMaxVendorStrLen + 1);
            return 1;

        case audioMasterGetProductString:
            copyText (ptr, "vst2host", kVstMaxProductStrLen + 1);
            return 1;

        case audioMasterGetVendorVersion: return 1;
        case audioMasterCanDo:           return answerCanDo (static_cast<const char*> (ptr));
        case audioMasterGetLanguage:     return 1;       // English
        case audioMasterUpdateDisplay:   return 1;
        case audioMasterBeginEdit:       return 1;
        case audioMasterEndEdit:         return 1;
        default:                         return 0;
    }
}

VstIntPtr HostContext::answerCanDo (const char* text) const
{
    if (text == nullptr)
        return kVstCanDoUnknown;

    // sizeWindow is answered from whether a sizer is installed, so the answer matches what
    // audioMasterSizeWindow can actually do.
    if (std::strcmp (text, HostCanDos::canDoSizeWindow) == 0)
        return windowSizer ? kVstCanDoYes : kVstCanDoNo;

    static const char* const yes[] = { HostCanDos::canDoSendVstEvents,
                                       HostCanDos::canDoSendVstMidiEvent,
                                       HostCanDos::canDoSendVstTimeInfo,
                                       HostCanDos::canDoReceiveVstEvents,
                                       HostCanDos::canDoReceiveVstMidiEvent };

    static const char* const no[] = { HostCanDos::canDoOffline,
                                      HostCanDos::canDoOpenFileSelector,
                                      HostCanDos::canDoCloseFileSelector,
                                      HostCanDos::canDoAcceptIOChanges };

    for (auto* s : yes)
        if (std::strcmp (text, s) == 0)
            return kVstCanDoYes;

    for (auto* s : no)
        if (std::strcmp (text, s) == 0)
            return kVstCanDoNo;

    // A string in neither list, and any string this host does not know, is reported as unknown
    // rather than no.
    return kVstCanDoUnknown;
}

void HostContext::collectEvents (const VstEvents* events)
{
    if (events == nullptr)
        return;

    // The pointer list is allocated past its declared length.
    auto* const* list = events->events;

    for (VstInt32 i = 0; i < events->numEvents; ++i)
    {
        const VstEvent* e = list[i];

        if (e == nullptr)
            continue;

        SentEvent sent;
        sent.blockIndex = currentBlockIndex;
        // deltaFrames counts from the block start: a block starting at sample 1024 with
        // deltaFrames 17 records sample 1041.
        sent.absoluteSample = currentBlockStart + e->deltaFrames;

        if (e->type == kVstMidiType)
        {
            auto* midi = reinterpret_cast<const VstMidiEvent*> (e);
            // A short message keeps three bytes, even a message that uses fewer.
            sent.bytes.assign (midi->midiData, midi->midiData + 3);
        }
        else if (e->type == kVstSysExType)
        {
            auto* sysex = reinterpret_cast<const VstMidiSysexEvent*> (e);
            sent.isSysex = true;

            // A sysex with no dump or a non-positive length is still recorded, flagged as sysex
            // with empty bytes.
            if (sysex->sysexDump != nullptr && sysex->dumpBytes > 0)
                sent.bytes.assign (sysex->sysexDump, sysex->sysexDump + sysex->dumpBytes);
        }
        else
        {
            // Event types other than MIDI and sysex are dropped without a record.
            continue;
        }

        sentEvents.push_back (std::move (sent));
    }
}

} // namespace vst2host
