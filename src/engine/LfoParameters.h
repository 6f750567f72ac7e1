#pragma once

/*
    The parameter values of one LFO in the engine's units, as the writer side
    stages them for the audio thread (see SettingsHandover). The conversions
    from the parameters' real units live here so that every thread converts the
    same way; the target code is resolved when a menu changes, so a quick run of
    menu changes gives the same code as applying them one by one.

    Thread contract: plain data; set on the writer side (its one thread, inside
    SettingsHandover::update), read by the audio thread.
*/
struct LfoParameters
{
    enum class Field
    {
        rate,           // brindle_lfoN_rate, 0..1
        rateSync,       // brindle_lfoN_ratesync, 0..1
        phase,          // brindle_lfoN_phase, 0..1
        shape,          // brindle_lfoN_shape, 0..1
        depth,          // brindle_lfoN_depth, 0..1
        targetMain,     // brindle_lfoN_targetmenu_main, 0..4
        targetSeq,      // brindle_lfoN_targetmenu_seq, 0..7
        targetMidi,     // brindle_lfoN_targetmenu_midi, 0..4
        targetCc        // brindle_lfoN_targetmenu_cc, 0..128
    };

    float rateKnob = 0.3f;
    bool sync = false;
    float phaseOffset = 0.0f;   // cycles, 0.5 x the phase knob
    int shape = 0;
    float depth = 0.0f;
    int targetMenuMain = 0;
    int targetMenuSeq = 0;
    int targetMenuMidi = 0;
    int ccNumber = 0;
    int targetCode = 0;

    /** Stores a parameter's new value (real units) in the engine's units. */
    void set (Field field, float value) noexcept;

    /** Resolved target code: 0 none, 1 pitch, 2 velocity, 3 gate, 4 probability,
        5 row 2, 6 row 3, 7 modulation wheel, 8 pitch bend, 9 aftertouch,
        10 controller. A sequencer or MIDI menu value beyond its menu keeps the
        previous code; a main menu value beyond 2 selects the controller. */
    static int resolveTargetCode (int previousCode, int main, int seq, int midi) noexcept;
};
