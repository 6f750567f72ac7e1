#pragma once

class VkbrindleAudioProcessor;

/** "Initialize All Param Values": the sound parameters, table indices 3 to
    231 (the rows with their steps and settings, both LFOs, swing), go back to
    their defaults without telling the host; the placeholders, snapshot
    selector, MIDI settings, custom scale, mute, channel lock and lane
    triggers keep their values. The preset becomes "init*" without a file, so
    the arrows step nowhere and "Save" asks for a file. Message thread. */
struct VkParameterInitialiser
{
    static constexpr int firstIndex = 3;
    static constexpr int lastIndex = 231;

    static void initialise (VkbrindleAudioProcessor& processor);
};
