/*
 * Turns a row's step counter into the step index it plays, by mode: forward, backward, ping-pong,
 * ping-pong that repeats both ends, a random walk (mode 5), or otherwise a random pick within the
 * length. Settings are clamped when they are stored. Each length or mode change rebuilds the
 * ping-pong table so that nextStep only has to look it up. Each position is offset by the start
 * step and wrapped into the step range.
 */
#include "engine/SeqStepOrder.h"

#include <algorithm>

namespace
{
    int wrapCount (int counter, int period) noexcept
    {
        // A counter of -1, as after a reset, gives period - 1 rather than a negative index: with
        // length 4, -1 % 4 is -1, which becomes 3.
        const int r = counter % period;
        return r < 0 ? r + period : r;
    }
}

SeqStepOrder::SeqStepOrder()
{
    random.setSeedRandomly();
    rebuildPingPongTable();
    rebuildPingPongWithEndsTable();
}

void SeqStepOrder::setMode (int newMode) noexcept
{
    mode = std::clamp (newMode, 0, numModes - 1);
    rebuildTableForMode();
}

void SeqStepOrder::setLength (int newLength) noexcept
{
    length = std::clamp (newLength, 2, maxSteps);
    rebuildTableForMode();
    randomWalk.setWindowLength (length);
}

void SeqStepOrder::setStartStep (int newStartStep) noexcept
{
    startStep = std::clamp (newStartStep, 0, maxSteps - 1);
    randomWalk.setWindowStart (startStep);
}

void SeqStepOrder::applySettings (const Settings& settings) noexcept
{
    if (settings.length != length)
        setLength (settings.length);
    if (settings.startStep != startStep)
        setStartStep (settings.startStep);
    if (settings.mode != mode)
        setMode (settings.mode);
}

int SeqStepOrder::nextStep (int counter) noexcept
{
    int step;

    // The random walk moves on from the step returned last and ignores the counter.
    if (mode == 5)
    {
        step = randomWalk.nextStep (currentStep);
    }
    else
    {
        int position = 0;

        switch (mode)
        {
            case 0:  position = wrapCount (counter, length); break;
            case 1:  position = length - 1 - wrapCount (counter, length); break;
            // Length 4 gives a period of 6 over the table 0 1 2 3 2 1, so neither end is played
            // twice.
            case 2:  position = pingPongTable[wrapCount (counter, 2 * length - 2)]; break;
            // Length 4 gives a period of 8 over the table 0 1 2 3 3 2 1 0.
            case 3:  position = pingPongWithEndsTable[wrapCount (counter, 2 * length)]; break;
            default: position = random.nextInt (length); break;
        }

        // One subtraction is enough, because startStep is at most maxSteps - 1 and position is at
        // most length - 1.
        step = startStep + position;
        if (step >= maxSteps)
            step -= maxSteps;
    }

    currentStep = step;
    return step;
}

void SeqStepOrder::rebuildTableForMode() noexcept
{
    if (mode == 2)
        rebuildPingPongTable();
    else if (mode == 3)
        rebuildPingPongWithEndsTable();
}

void SeqStepOrder::rebuildPingPongTable() noexcept
{
    for (int i = 0; i < 2 * length - 2; ++i)
        pingPongTable[i] = (std::uint8_t) (i < length ? i : 2 * length - 2 - i);
}

void SeqStepOrder::rebuildPingPongWithEndsTable() noexcept
{
    for (int i = 0; i < 2 * length; ++i)
        pingPongWithEndsTable[i] = (std::uint8_t) (i < length ? i : 2 * length - 1 - i);
}
