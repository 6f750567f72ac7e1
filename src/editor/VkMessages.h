#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace juce { class Component; }

/** The message boxes the editor shows. Both return at once; the question's
    answer arrives later on the message thread, possibly after whoever asked
    is gone, so its callback must check that first.

    A question is about something on the screen (a dialog, say); whoever
    asked it withdraws it when that thing goes, so no box stays up whose OK
    would do nothing.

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
        any other way counts as Cancel. Returns the question's number for
        withdraw(), never 0. */
    virtual int askOkCancel (const juce::String& title, const juce::String& message,
                             std::function<void (bool ok)> answer) = 0;

    /** Closes the box of a question asked here and not answered yet; its
        answer never arrives. Does nothing for 0, an answered question or
        one withdrawn already. */
    virtual void withdraw (int question) = 0;
};
