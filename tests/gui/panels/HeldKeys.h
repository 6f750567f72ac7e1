#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** The notes a keyboard state holds on channel 1, lowest first, as "1 2 4". */
inline juce::String heldKeys (const juce::MidiKeyboardState& state)
{
    juce::StringArray held;

    for (int note = 0; note < 128; ++note)
        if (state.isNoteOn (1, note))
            held.add (juce::String (note));

    return held.joinIntoString (" ");
}
