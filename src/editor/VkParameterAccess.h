#pragma once

class VkbrindleAudioProcessor;

/** The editor's actions read and write parameters by their table index with
    normalised values, without telling the host: every write runs the
    processor's listener at once (engine, snapshot recording, undo stamp), and
    the parameter state records it for undo. Message thread. */
class VkParameterAccess
{
public:
    explicit VkParameterAccess (VkbrindleAudioProcessor& processor);

    /** Current normalised value; 0 for an index no parameter carries. */
    float get (int index) const;

    void set (int index, float normalisedValue) const;

    /** Normalised default. */
    float defaultOf (int index) const;

private:
    VkbrindleAudioProcessor& processor;
};
