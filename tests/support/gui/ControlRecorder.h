#pragma once

#include <vector>

#include <juce_gui_basics/juce_gui_basics.h>

/** Listens to sliders, buttons and combo boxes as an editor's listener would
    and records each callback: which control (component ID, else name), what
    happened and the control's value then (slider value, toggle 0/1, selected
    item ID). Stops listening when destroyed. Message thread.

        ControlRecorder recorder;
        recorder.watch (slider);
        ...
        EXPECT_EQ (recorder.count (ControlRecorder::valueChanged), 1); */
class ControlRecorder : private juce::Slider::Listener,
                        private juce::Button::Listener,
                        private juce::ComboBox::Listener
{
public:
    enum Kind { valueChanged, dragStarted, dragEnded, clicked };

    struct Event
    {
        Kind kind;
        juce::String control;
        double value;
    };

    ControlRecorder() = default;
    ~ControlRecorder() override;

    void watch (juce::Slider&);
    void watch (juce::Button&);
    void watch (juce::ComboBox&);

    /** Slider value changes and combo changes are valueChanged, button clicks clicked. */
    int count (Kind kind) const;
    int count() const { return (int) events.size(); }
    void clear() { events.clear(); }

    std::vector<Event> events;

private:
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;

    void record (Kind kind, juce::Component& c, double value);

    juce::Array<juce::Component::SafePointer<juce::Slider>> sliders;
    juce::Array<juce::Component::SafePointer<juce::Button>> buttons;
    juce::Array<juce::Component::SafePointer<juce::ComboBox>> combos;
};
