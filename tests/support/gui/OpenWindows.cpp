/*
 * Counts visible desktop windows other than the top-level window of except and any tooltip window,
 * on top of the number of modal components.
 */
#include "support/gui/OpenWindows.h"

int OpenWindows::countBesides (const juce::Component* except)
{
    auto& desktop = juce::Desktop::getInstance();
    const auto* exceptTop = except != nullptr ? except->getTopLevelComponent() : nullptr;
    int count = juce::ModalComponentManager::getInstance()->getNumModalComponents();

    for (int i = 0; i < desktop.getNumComponents(); ++i)
    {
        auto* window = desktop.getComponent (i);

        if (window != exceptTop && window->isVisible() && dynamic_cast<juce::TooltipWindow*> (window) == nullptr)
            ++count;
    }

    return count;
}
