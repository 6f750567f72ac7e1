#pragma once

#include <vector>

#include <juce_gui_basics/juce_gui_basics.h>

/** Every component of a type anywhere below a root (root excluded), depth
    first in child order: for checks that must reach a whole panel tree, such
    as a skin or a listener. Message thread. */
namespace ComponentTree
{
template <typename ComponentType>
void collect (juce::Component& root, std::vector<ComponentType*>& found)
{
    for (auto* child : root.getChildren())
    {
        if (auto* typed = dynamic_cast<ComponentType*> (child))
            found.push_back (typed);

        collect (*child, found);
    }
}

template <typename ComponentType>
std::vector<ComponentType*> allBelow (juce::Component& root)
{
    std::vector<ComponentType*> found;
    collect (root, found);
    return found;
}
} // namespace ComponentTree
