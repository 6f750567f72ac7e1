#pragma once

/** Which MIDI outputs the targets of rows 2 and 3 and of the LFOs use.

    Derived on the audio thread at the start of a block, whenever a row's or an
    LFO's target changed; read by the step loop. Audio thread only. */
struct MidiOutputFlags
{
    bool modWheelInUse = false;     // a row has code 4 or an LFO code 7
    bool pitchBendInUse = false;    // a row has code 5 or an LFO code 8
    bool aftertouchChosen = false;  // a row has code 6 or an LFO code 9

    /** Sets the three flags from the resolved codes of rows 2, 3 and LFOs 1, 2.
        LFO code 10 (controller) enters no flag. */
    void update (int row2Code, int row3Code, int lfo1Code, int lfo2Code) noexcept
    {
        modWheelInUse = row2Code == 4 || row3Code == 4 || lfo1Code == 7 || lfo2Code == 7;
        pitchBendInUse = row2Code == 5 || row3Code == 5 || lfo1Code == 8 || lfo2Code == 8;
        aftertouchChosen = row2Code == 6 || row3Code == 6 || lfo1Code == 9 || lfo2Code == 9;
    }
};
