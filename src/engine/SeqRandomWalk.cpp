#include "engine/SeqRandomWalk.h"

#include <algorithm>

SeqRandomWalk::SeqRandomWalk()
{
    random.setSeedRandomly();
    rebuildWindowSteps();
}

void SeqRandomWalk::setWindowStart (int start) noexcept
{
    windowStart = std::clamp (start, 0, maxSteps - 1);
    rebuildWindowSteps();
}

void SeqRandomWalk::setWindowLength (int length) noexcept
{
    windowLength = std::clamp (length, 2, maxSteps);
    rebuildWindowSteps();
}

int SeqRandomWalk::nextStep (int currentStep) noexcept
{
    // Position of the current step in the window; a step outside the window
    // lands beyond its end and is turned back at once.
    int position = currentStep - windowStart;
    if (position < 0)
        position += maxSteps;

    position += 2 * random.nextInt (2) - 1;

    if (position < 0)
        position = 1;
    else if (position >= windowLength)
        position = windowLength - 2;

    return windowSteps[std::clamp (position, 0, maxSteps - 1)];
}

void SeqRandomWalk::rebuildWindowSteps() noexcept
{
    // Entries beyond the window keep their values; nextStep never reads them.
    for (int i = 0; i < windowLength; ++i)
        windowSteps[i] = (windowStart + i) % maxSteps;
}
