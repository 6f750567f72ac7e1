#pragma once

#include <juce_core/juce_core.h>

/** The short value texts the knob looks write on their knobs, kept apart from
    the drawing so that the numbers can be checked on their own.

    The arithmetic is deliberately the one the knobs have always shown, single
    precision where noted, because users read these numbers against the
    engine's. Pure functions; any thread. */
namespace KnobValueTexts
{
/** Free LFO rate of a 0..1 value: 0.05 * 400^v Hz in single precision, cut (not
    rounded) to two decimals, followed by "Hz" ("0.04Hz" at 0, "20Hz" at 1). */
juce::String lfoRate (float value);

/** Tempo-synchronised LFO cycle of a 0..1 value: one of 22 names from "8Bar"
    to "1/32T", picked by trunc (21 * value); "none" past either end. */
juce::String lfoSync (double value);

/** Text of the plain flat knob named name ("range", "min", "knobRange",
    "swing", "ch"); empty for any other name. */
juce::String flatNormal (const juce::String& name, double value);

/** Text of the bipolar flat knob named name ("lfo depth", "goct", "tp",
    "swing"); empty for any other name. */
juce::String lfoDepth (const juce::String& name, double value);

/** Filter type of a 0..1 value: "LP", "LP/BP", "BP", "BP/HP" or "HP". */
juce::String filterType (double value);
} // namespace KnobValueTexts
