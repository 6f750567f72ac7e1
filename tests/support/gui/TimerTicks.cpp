/*
 * Ticks each running timer component in a tree once. The tree is first gathered depth-first, root
 * first, as safe pointers. Then each entry that is still alive, is a juce::Timer and is running
 * gets its timerCallback called directly.
 */
#include "support/gui/TimerTicks.h"

namespace TimerTicks
{
namespace
{
void collectTree (juce::Component& component, juce::Array<juce::Component::SafePointer<juce::Component>>& into)
{
    into.add (&component);

    for (auto* child : component.getChildren())
        collectTree (*child, into);
}
} // namespace

int tickRunning (juce::Component& root)
{
    // Gathered first: a tick may add or remove children.
    juce::Array<juce::Component::SafePointer<juce::Component>> tree;
    collectTree (root, tree);
    int ticks = 0;

    for (auto& component : tree)
    {
        // A component deleted by an earlier tick leaves a null safe pointer, and dynamic_cast of
        // null yields null, so it is skipped.
        auto* timer = dynamic_cast<juce::Timer*> (component.getComponent());

        if (timer != nullptr && timer->isTimerRunning())
        {
            timer->timerCallback();
            ++ticks;
        }
    }

    return ticks;
}
} // namespace TimerTicks
