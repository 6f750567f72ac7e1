#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "parameters/ParamDefinitionTable.h"

/** Creates the host parameter of one table entry, as the host sees it:
    the host name doubles as the unit label, a value is displayed as its
    normalised value with two decimals, and text typed in the host is read
    as a number in the parameter's own units. Message thread only. */
std::unique_ptr<juce::AudioProcessorValueTreeState::Parameter>
    makeHostParameter (const ParamDefinitionTable& table, int index);
