/*
 * Links one control to one parameter in both directions. The constructor finds the parameter,
 * marks the control and registers with the state and the shared pump. Changes reach update either
 * directly or through the pump's updateIfMarked; update converts the value to the parameter's own
 * units and passes it to showValue. User edits go out through write and the gesture calls.
 */
#include "gui/elements/ParameterBinding.h"

#include <cmath>

namespace
{
const juce::Identifier boundParameterProperty ("vkBoundParameter");
} // namespace

ParameterBinding::ParameterBinding (juce::AudioProcessorValueTreeState& s, const juce::String& id,
                                    juce::Component& control)
    : boundState (s), boundID (id), parameter (s.getParameter (id))
{
    jassert (parameter != nullptr);

    // With no such parameter nothing is registered and attached stays false, so detach has nothing
    // to undo.
    if (parameter == nullptr)
        return;

    control.getProperties().set (boundParameterProperty, boundID);

    pump->add (*this);
    boundState.addParameterListener (boundID, this);
    attached = true;
}

juce::String ParameterBinding::boundParameterOf (const juce::Component& control)
{
    return control.getProperties()[boundParameterProperty].toString();
}

ParameterBinding::~ParameterBinding()
{
    detach();
}

void ParameterBinding::detach()
{
    if (! attached)
        return;

    attached = false;
    boundState.removeParameterListener (boundID, this);
    pump->remove (*this);
}

void ParameterBinding::parameterChanged (const juce::String&, float)
{
    if (juce::MessageManager::existsAndIsCurrentThread())
    {
        update();
        return;
    }

    // This release store pairs with the acquire exchange in updateIfMarked.
    marked.store (true, std::memory_order_release);
    pump->markPending();
}

void ParameterBinding::updateIfMarked()
{
    // The exchange clears the mark in the same step, so a change marked during this update
    // triggers another one.
    if (marked.exchange (false, std::memory_order_acq_rel))
        update();
}

void ParameterBinding::update()
{
    if (parameter == nullptr)
        return;

    const auto value = parameter->convertFrom0to1 (parameter->getValue());

    // A host may pass garbage on; the control keeps what it shows.
    if (! std::isfinite (value))
        return;

    // updating is true only while showValue runs, and its old value is restored afterwards. This
    // lets a derived change callback recognise its own notification and write nothing.
    const juce::ScopedValueSetter<bool> guard (updating, true);
    showValue (value);
}

void ParameterBinding::beginGesture()
{
    if (parameter != nullptr)
        parameter->beginChangeGesture();
}

void ParameterBinding::write (float value)
{
    if (parameter != nullptr)
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

void ParameterBinding::endGesture()
{
    if (parameter != nullptr)
        parameter->endChangeGesture();
}

void ParameterBinding::writeAsGesture (float value)
{
    beginGesture();
    write (value);
    endGesture();
}
