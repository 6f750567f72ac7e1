#pragma once

#include <memory>

#include <juce_core/juce_core.h>

/** Owns the one random-number generator of an editor's randomise actions,
    seeded unpredictably when the editor opens, so two editors (or two
    openings of one) never draw the same sequence. Message thread only. */
class RandomizeHandler
{
public:
    RandomizeHandler();
    ~RandomizeHandler();

    std::unique_ptr<juce::Random> random;

private:
    JUCE_DECLARE_NON_COPYABLE (RandomizeHandler)
};
