#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

#include "editor/VkMessages.h"

/** Message boxes: JUCE's alert windows, made by the look of the component
    they are placed over (else the default look, which the editor installs),
    shown without a modal state. JUCE's VST 2.4 wrapper does not delete an
    editor while any component is modal, so a modal box would keep the closed
    editor and its window alive inside the host's window.

    The open boxes belong to this object: destroying it deletes their windows
    at once, and no answer arrives after that. Message thread. */
class VkJuceMessages : public VkMessages
{
public:
    VkJuceMessages() = default;
    ~VkJuceMessages() override;

    void showMessage (const juce::String& title, const juce::String& message,
                      juce::Component* attachedTo = nullptr) override;

    int askOkCancel (const juce::String& title, const juce::String& message,
                     std::function<void (bool ok)> answer) override;

    void withdraw (int question) override;

    /** The boxes open now, the first opened first. */
    std::vector<juce::AlertWindow*> openBoxes() const;

private:
    using Answer = std::function<void (int buttonResult)>;

    struct Box
    {
        std::unique_ptr<juce::AlertWindow> window;
        int question;   // 0 for a plain message
    };

    void show (std::unique_ptr<juce::AlertWindow> box, int question, Answer answer);
    void close (juce::AlertWindow* box, int buttonResult, const Answer& answer);

    std::vector<Box> boxes;
    std::vector<std::unique_ptr<juce::AlertWindow>> closing;   // hidden; deleted from the message loop
    int questionsAsked = 0;

    JUCE_DECLARE_WEAK_REFERENCEABLE (VkJuceMessages)
};
