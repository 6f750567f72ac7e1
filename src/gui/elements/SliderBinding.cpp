#include "gui/elements/SliderBinding.h"

SliderBinding::SliderBinding (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID,
                              juce::Slider& s)
    : ParameterBinding (state, parameterID, s), slider (s)
{
    if (auto* p = getParameter())
    {
        const auto& r = p->getNormalisableRange();
        slider.setNormalisableRange ({ r.start, r.end, r.interval, r.skew, r.symmetricSkew });
        slider.setDoubleClickReturnValue (true, r.convertFrom0to1 (p->getDefaultValue()));
        update();
    }

    slider.addListener (this);
}

SliderBinding::~SliderBinding()
{
    detach();
    slider.removeListener (this);

    if (inGesture)
        endGesture();
}

void SliderBinding::showValue (float value)
{
    // The parameter holds single precision: a slider already on the value
    // (e.g. the user's own 0.6 coming back as 0.6f) is left as it is, so its
    // listeners do not hear the same move twice.
    if ((float) slider.getValue() == value)
        return;

    slider.setValue (value, juce::sendNotificationSync);
}

bool SliderBinding::rightButtonDown() noexcept
{
    return juce::ModifierKeys::currentModifiers.isRightButtonDown();
}

void SliderBinding::sliderValueChanged (juce::Slider*)
{
    if (isUpdating() || inIgnoredDrag || rightButtonDown())
        return;

    if (inGesture)
        write ((float) slider.getValue());
    else
        writeAsGesture ((float) slider.getValue());
}

void SliderBinding::sliderDragStarted (juce::Slider*)
{
    if (rightButtonDown())
    {
        inIgnoredDrag = true;
        return;
    }

    inGesture = true;
    beginGesture();
}

void SliderBinding::sliderDragEnded (juce::Slider*)
{
    if (inIgnoredDrag)
    {
        inIgnoredDrag = false;
        update();
    }

    if (inGesture)
    {
        inGesture = false;
        endGesture();
    }
}
