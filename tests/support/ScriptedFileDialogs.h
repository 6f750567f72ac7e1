#pragma once

#include <deque>

#include "editor/VkFileDialogs.h"

/** File dialogs that a test answers. Each request waits, as a real dialog
    would, until the test calls choose() or cancel(); requests are answered
    oldest first. Every request is kept for inspection. */
class ScriptedFileDialogs : public VkFileDialogs
{
public:
    enum class Kind { save, open, folder };

    struct Asked
    {
        Kind kind;
        Request request;
    };

    void saveFile (const Request& r, Callback c) override   { ask (Kind::save, r, std::move (c)); }
    void openFile (const Request& r, Callback c) override   { ask (Kind::open, r, std::move (c)); }
    void chooseFolder (const Request& r, Callback c) override { ask (Kind::folder, r, std::move (c)); }

    bool isWaiting() const { return ! waiting.empty(); }

    /** Answers the oldest waiting request with this file or folder. */
    void choose (const juce::File& chosen) { answer (chosen); }

    /** Answers the oldest waiting request as cancelled. */
    void cancel() { answer (juce::File()); }

    std::vector<Asked> asked;

private:
    void ask (Kind kind, const Request& request, Callback callback)
    {
        asked.push_back ({ kind, request });
        waiting.push_back (std::move (callback));
    }

    void answer (const juce::File& chosen)
    {
        if (waiting.empty())
            return;

        auto callback = std::move (waiting.front());
        waiting.pop_front();

        if (callback)
            callback (chosen);
    }

    std::deque<Callback> waiting;
};
