#pragma once

#include <atomic>

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/elements/BindingPump.h"

/** What the slider, button and combo bindings share: a control that follows
    one parameter of the state whatever sets it, and the user's edits written
    back as gestures the host hears.

    The parameter state calls parameterChanged on the thread that changed the
    parameter. On the message thread the control is updated at once; on any
    other thread this only marks the binding (an atomic store: no lock, no
    allocation, no message, no component touched) and the shared BindingPump
    updates it on its next tick. An update always shows the parameter's value
    at that moment, so a change that arrives inside the binding's own write
    (a trigger reset while its click is written) leaves the control on the
    final value, and several changes between two ticks show the last one.

    The update notifies the control's other listeners synchronously; the
    binding ignores that notification itself, so nothing is written back.

    The binding unregisters from the state when destroyed; the state calls its
    listeners under its own lock, so no call is running or follows once it has
    unregistered. Another thread may be calling it up to that moment, so the
    most derived class unregisters first thing in its destructor (detach),
    before any part of the object is taken down; those classes are final.
    Destroy a binding before its control.
    Construction, destruction and the user-edit side: message thread. */
class ParameterBinding : private juce::AudioProcessorValueTreeState::Listener
{
public:
    ~ParameterBinding() override;

    /** The bound parameter; null when the state has no parameter of that ID
        (the binding then does nothing). */
    juce::RangedAudioParameter* getParameter() const noexcept { return parameter; }

    /** The ID of the parameter a binding was made for on this control, or
        empty: a binding marks its control, so anything that looks at a
        control (the MIDI-learn menu) finds its parameter without knowing how
        the control was built or what component ID it carries. The mark
        stays when the binding goes. */
    static juce::String boundParameterOf (const juce::Component& control);

protected:
    ParameterBinding (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID,
                      juce::Component& control);

    /** Show the parameter's value (in its own units, finite) on the control. */
    virtual void showValue (float value) = 0;

    /** Shows the parameter's current value now; derived constructors call it
        once their control is set up. */
    void update();

    bool isUpdating() const noexcept { return updating; }

    /** Unregisters from the state and the pump; no call follows. Idempotent. */
    void detach();

    /** A user edit: begin gesture, the value (own units) to the host, end gesture. */
    void writeAsGesture (float value);
    void beginGesture();
    void write (float value);
    void endGesture();

private:
    friend class BindingPump;

    void parameterChanged (const juce::String& parameterID, float newValue) override;
    void updateIfMarked();

    juce::AudioProcessorValueTreeState& boundState;
    const juce::String boundID;
    juce::RangedAudioParameter* const parameter;
    bool attached = false;
    juce::SharedResourcePointer<BindingPump> pump;
    std::atomic<bool> marked { false };
    bool updating = false;

    JUCE_DECLARE_NON_COPYABLE (ParameterBinding)
};
