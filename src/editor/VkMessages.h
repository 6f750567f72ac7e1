#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace juce { class Component; }

/** The message boxes the editor shows. Both return at once; the question's
    answer arrives later on the message thread, possibly after whoever asked
    is gone, so its callback must check that first.

    The editor uses VkJuceMessages; tests record the messages and answer with
    a double. */
class VkMessages
{
public:
    virtual ~VkMessages() = default;

    /** A box without icon and with a single "OK" button, placed over
        `attachedTo` when one is given. Nobody is told when it is closed. */
    virtual void showMessage (const juce::String& title, const juce::String& message,
                              juce::Component* attachedTo = nullptr) = 0;

    /** A box with "OK" and "Cancel"; answered with true for OK. Closing it
        any other way counts as Cancel. */
    virtual void askOkCancel (const juce::String& title, const juce::String& message,
                              std::function<void (bool ok)> answer) = 0;
};
