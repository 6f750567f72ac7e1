#pragma once

#include <deque>
#include <vector>

#include "editor/VkMessages.h"

/** Message boxes that a test reads and answers. Plain messages are recorded;
    an OK/Cancel question is recorded and waits until the test calls
    answer(), oldest first, or its asker withdraws it. */
class RecordingMessages : public VkMessages
{
public:
    struct Shown
    {
        juce::String title, message;
        juce::Component* attachedTo;
    };

    void showMessage (const juce::String& title, const juce::String& message, juce::Component* attachedTo) override
    {
        shown.push_back ({ title, message, attachedTo });
    }

    int askOkCancel (const juce::String& title, const juce::String& message, std::function<void (bool)> a) override
    {
        questions.push_back ({ title, message, nullptr });
        waiting.push_back ({ (int) questions.size(), std::move (a) });
        return (int) questions.size();
    }

    void withdraw (int question) override
    {
        for (auto it = waiting.begin(); it != waiting.end(); ++it)
        {
            if (it->question == question)
            {
                waiting.erase (it);
                return;
            }
        }
    }

    bool isWaiting() const { return ! waiting.empty(); }

    /** Answers the oldest waiting question: true for OK, false for Cancel. */
    void answer (bool ok)
    {
        if (waiting.empty())
            return;

        auto callback = std::move (waiting.front().answer);
        waiting.pop_front();

        if (callback)
            callback (ok);
    }

    std::vector<Shown> shown;       // plain messages
    std::vector<Shown> questions;   // OK/Cancel questions

private:
    struct Waiting
    {
        int question;
        std::function<void (bool)> answer;
    };

    std::deque<Waiting> waiting;
};
