#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Finding the controls of a built panel the way the editor's listeners know
    them: by component ID, at any depth below root (root itself excluded),
    depth first in child order. Message thread.

        auto* knob = ComponentSearch::findAs<juce::Slider> (panel, "brindle_row1_tp"); */
namespace ComponentSearch
{
juce::Component* findById (juce::Component& root, const juce::String& componentID);

/** Every component below root carrying that ID. */
juce::Array<juce::Component*> findAllById (juce::Component& root, const juce::String& componentID);

template <typename ComponentType>
ComponentType* findAs (juce::Component& root, const juce::String& componentID)
{
    return dynamic_cast<ComponentType*> (findById (root, componentID));
}
} // namespace ComponentSearch
