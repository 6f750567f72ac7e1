#pragma once

#include "editor/VkMessages.h"

/** Message boxes through JUCE's asynchronous alert windows (no modal loop),
    drawn by whatever default look the editor has installed. The windows live
    on their own: destroying this object leaves an open one open, and its
    answer still arrives. Message thread. */
class VkJuceMessages : public VkMessages
{
public:
    void showMessage (const juce::String& title, const juce::String& message,
                      juce::Component* attachedTo = nullptr) override;

    void askOkCancel (const juce::String& title, const juce::String& message,
                      std::function<void (bool ok)> answer) override;
};
