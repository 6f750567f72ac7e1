#pragma once

#include "Vst2Abi.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vst2host
{

/** One event the plug-in sent, with its absolute sample position. */
struct SentEvent
{
    std::int64_t absoluteSample = 0;
    std::int64_t blockIndex = 0;
    bool isSysex = false;
    std::vector<unsigned char> bytes;
};

/**
    The host's side of the conversation: what the callback answers (sample
    rate, block size, transport) and what it collects (events the plug-in sends).

    Thread contract: the playback fields (time info, current block, collected
    events) are written and read on the thread that drives processing; the
    plug-in may call the callback from its own message thread too, and those
    opcodes only read settings fixed before the plug-in was opened or atomics.
    audioMasterSizeWindow comes from an open editor, which the plug-in runs
    from the host's effEditIdle calls on the driving thread.
*/
class HostContext
{
public:
    HostContext (double sampleRate, int blockSize);

    /** The callback given to the plug-in's entry point. Routes to the one
        live context: this host loads one plug-in per process. */
    static VstIntPtr VSTCALLBACK callback (AEffect* effect, VstInt32 opcode, VstInt32 index,
                                           VstIntPtr value, void* ptr, float opt);

    static void setActive (HostContext* context) noexcept;

    double getSampleRate() const noexcept { return sampleRate; }
    int getBlockSize() const noexcept     { return blockSize; }

    /** Sets the transport that audioMasterGetTime reports for the coming block. */
    void setTimeInfo (const VstTimeInfo& info) noexcept { timeInfo = info; }

    /** Marks the block being processed, so sent events get absolute positions. */
    void beginBlock (std::int64_t blockIndex, std::int64_t blockStartSample) noexcept;
    void endBlock() noexcept { processing = false; }

    const std::vector<SentEvent>& getSentEvents() const noexcept { return sentEvents; }
    int getTimeRequests() const noexcept { return timeRequests; }
    int getWantMidiCalls() const noexcept { return wantMidiCalls.load(); }

    /** Asked to resize the window of the effect's editor; returns whether it
        did. With a sizer set the host answers canDo "sizeWindow" with yes. */
    using WindowSizer = std::function<bool (AEffect* effect, int width, int height)>;
    void setWindowSizer (WindowSizer sizer) { windowSizer = std::move (sizer); }

private:
    VstIntPtr handle (AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt);
    void collectEvents (const VstEvents* events);
    VstIntPtr answerCanDo (const char* text) const;

    const double sampleRate;
    const int blockSize;

    VstTimeInfo timeInfo {};
    int timeRequests = 0;

    bool processing = false;
    std::int64_t currentBlockIndex = 0;
    std::int64_t currentBlockStart = 0;
    std::vector<SentEvent> sentEvents;

    std::atomic<int> wantMidiCalls { 0 };

    WindowSizer windowSizer;
};

} // namespace vst2host
