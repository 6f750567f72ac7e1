#include "editor/VkJuceMessages.h"

#include <juce_gui_basics/juce_gui_basics.h>

void VkJuceMessages::showMessage (const juce::String& title, const juce::String& message,
                                  juce::Component* attachedTo)
{
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::NoIcon, title, message, "OK", attachedTo);
}

void VkJuceMessages::askOkCancel (const juce::String& title, const juce::String& message,
                                  std::function<void (bool ok)> answer)
{
    juce::AlertWindow::showOkCancelBox (juce::MessageBoxIconType::NoIcon, title, message, "OK", "Cancel", nullptr,
                                        juce::ModalCallbackFunction::create ([answer = std::move (answer)] (int result)
                                        {
                                            if (answer)
                                                answer (result != 0);
                                        }));
}
