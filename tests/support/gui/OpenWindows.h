#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What a test sees open on the screen besides its own windows: dialogs and
    message boxes are windows on the desktop that are not modal, menus are
    modal components. Message thread. */
namespace OpenWindows
{
/** Visible desktop windows other than `except`'s, plus modal components. */
int countBesides (const juce::Component* except);

/** The last visible desktop window of the type, or nullptr. */
template <typename Type>
Type* find()
{
    auto& desktop = juce::Desktop::getInstance();

    for (int i = desktop.getNumComponents(); --i >= 0;)
        if (auto* window = dynamic_cast<Type*> (desktop.getComponent (i)); window != nullptr && window->isVisible())
            return window;

    return nullptr;
}
} // namespace OpenWindows
