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

    void askOkCancel (const juce::String& title, const juce::String& message,
                      std::function<void (bool ok)> answer) override;

    /** The boxes open now, the first opened first. */
    std::vector<juce::AlertWindow*> openBoxes() const;

private:
    using Answer = std::function<void (int buttonResult)>;

    void show (std::unique_ptr<juce::AlertWindow> box, Answer answer);
    void close (juce::AlertWindow* box, int buttonResult, const Answer& answer);

    std::vector<std::unique_ptr<juce::AlertWindow>> boxes;
    std::vector<std::unique_ptr<juce::AlertWindow>> closing;   // hidden; deleted from the message loop

    JUCE_DECLARE_WEAK_REFERENCEABLE (VkJuceMessages)
};
