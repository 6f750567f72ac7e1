#pragma once

#include <memory>

#include "processor/VkbrindleAudioProcessor.h"

/** The real processor, built as a host builds it but on fresh per-user files
    (removed again afterwards), with access to its parameters by ID for tests
    of controls bound to them. Message thread, except setWithoutHost, which a
    test may call from any thread as the processor's own changes do. */
class PluginRig
{
public:
    PluginRig();
    ~PluginRig();

    VkbrindleAudioProcessor& processor() { return *owned; }
    juce::AudioProcessorValueTreeState& state() { return *owned->valueTreeState; }
    juce::RangedAudioParameter& parameter (const juce::String& id);

    /** The system's own way of changing a parameter: normalised value, no host notification. */
    void setWithoutHost (const juce::String& id, float normalisedValue);

    /** The parameter's value in its own units. */
    float value (const juce::String& id);

    int index (const juce::String& id) const { return owned->getParamIndex (id); }

private:
    std::unique_ptr<VkbrindleAudioProcessor> owned;
};
