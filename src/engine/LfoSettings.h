#pragma once

/*
    An LFO's routing and running values as the per-sample path reads them.

    Thread contract: plain data of the audio thread, owned by VkTarnic_LfoHandler.
    Parameter changes reach it only through LfoParameters staged by the handler
    and applied at block starts.
*/
struct LfoSettings
{
    bool active = false;        // the resolved target code is not 0
    bool sync = false;          // the rate follows the tempo
    float rateKnob = 0.3f;      // 0..1
    float depth = 0.0f;         // -1..1
    int targetMenuMain = 0;     // 0 none, 1 sequencer target, 2 MIDI target, 3 controller
    int targetMenuSeq = 0;      // 0 none, 1 pitch, 2 velocity, 3 gate, 4 probability, 5 row 2, 6 row 3
    int targetMenuMidi = 0;     // 0 none, 1 modulation wheel, 2 pitch bend, 3 aftertouch
    int ccNumber = 0;           // 0..128; above 127 is sent as 127
    int targetCode = 0;         // 0..10, see LfoParameters::resolveTargetCode
    float lastValue = 0.0f;     // output of the latest tick, 0..1
    int countdown = 0;          // samples until the next tick
};
