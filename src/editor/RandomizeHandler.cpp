/*
 * Creates the editor's random generator and seeds it unpredictably once.
 */
#include "editor/RandomizeHandler.h"

RandomizeHandler::RandomizeHandler() : random (std::make_unique<juce::Random>())
{
    random->setSeedRandomly();
}

RandomizeHandler::~RandomizeHandler() = default;
