#pragma once

#include <mutex>
#include <vector>

#include <juce_audio_processors/juce_audio_processors.h>

/** What a host hears of a processor's parameters: every value sent to the host
    (normalised) and every gesture begin and end, by parameter index, in order.
    Callbacks may come from any thread. Detaches when destroyed. */
class RecordingHost : private juce::AudioProcessorParameter::Listener
{
public:
    enum Kind { value, gestureBegin, gestureEnd };

    struct Event
    {
        Kind kind;
        int index;
        float value;

        bool operator== (const Event& o) const { return kind == o.kind && index == o.index && value == o.value; }
    };

    explicit RecordingHost (juce::AudioProcessor& processor);
    ~RecordingHost() override;

    std::vector<Event> events() const;
    void clear();

private:
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;

    juce::Array<juce::AudioProcessorParameter*> parameters;
    mutable std::mutex mutex;
    std::vector<Event> recorded;
};

std::ostream& operator<< (std::ostream& os, const RecordingHost::Event& e);
