#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The direct children of a panel that carry no component ID, found by type
    and, where several share the type, by name or text. Message thread. */
namespace PanelChildren
{
/** The first direct child of that type whose name is name (any name when empty). */
template <typename ComponentType>
ComponentType* find (juce::Component& panel, const juce::String& name = {})
{
    for (auto* child : panel.getChildren())
        if (auto* typed = dynamic_cast<ComponentType*> (child))
            if (name.isEmpty() || child->getName() == name)
                return typed;

    return nullptr;
}

/** The direct child label showing text. */
inline juce::Label* label (juce::Component& panel, const juce::String& text)
{
    for (auto* child : panel.getChildren())
        if (auto* l = dynamic_cast<juce::Label*> (child))
            if (l->getText() == text)
                return l;

    return nullptr;
}
} // namespace PanelChildren
