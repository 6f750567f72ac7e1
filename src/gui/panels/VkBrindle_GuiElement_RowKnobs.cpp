/*
 * Builds sixteen knob units with an on/off switch under each, and keeps one playing-step light in
 * line with the row's step Value. Each valueChanged drops any pending update and triggers a fresh
 * one. A burst of changes therefore ends in a single handleAsyncUpdate, which reads the latest
 * Value, turns off the light litStep names and turns on the new one. The switches take palette
 * entries 31 to 34 both at construction and on every re-skin.
 */
#include "gui/panels/VkBrindle_GuiElement_RowKnobs.h"

#include "gui/elements/ValueText.h"

VkBrindle_GuiElement_RowKnobs::VkBrindle_GuiElement_RowKnobs (
    int row, juce::AudioProcessorValueTreeState& state, const std::atomic<int>* knobRangeOctaves,
    juce::Value rowStepValue, juce::Value rootMirror, juce::Value scaleMirror, juce::Value customScaleOnMirror,
    juce::Value customScaleRootMirror)
{
    for (int i = 0; i < numSteps; ++i)
    {
        const auto step = i + 1;
        auto* unit = knobUnits.add (new VkBrindle_GuiElement_KnobUnit (step, state, row, knobRangeOctaves, rootMirror,
                                                                       scaleMirror, customScaleOnMirror,
                                                                       customScaleRootMirror));
        addAndMakeVisible (unit);

        auto& onOff = onOffButtons[(size_t) i];
        // Row 2, step 5 gives "brindle_row2_step5onoff". The same string is the component ID and
        // the parameter ID bound below.
        const auto id = "brindle_row" + juce::String (row) + "_step" + juce::String (step) + "onoff";
        onOff.setComponentID (id);
        onOff.setLookAndFeel (&VkBrindle_CLAF_StepOnOff2);
        onOff.setClickingTogglesState (true);
        setSwitchColours (onOff);
        addAndMakeVisible (onOff);

        onOffAttachments.add (new ButtonBinding (state, id, onOff));
    }

    // The listener is added only after all sixteen units exist, so no change notice can arrive
    // while the array is still being filled.
    stepValue.referTo (rowStepValue);
    stepValue.addListener (this);
    litStep = -1;

    setOpaque (true);
}

VkBrindle_GuiElement_RowKnobs::~VkBrindle_GuiElement_RowKnobs()
{
    // The pending update is cancelled before the units are freed, so a queued handleAsyncUpdate
    // can never index destroyed knob units.
    cancelPendingUpdate();
    stepValue.removeListener (this);
    onOffAttachments.clear();
    knobUnits.clear();

    for (auto& onOff : onOffButtons)
        onOff.setLookAndFeel (nullptr);
}

void VkBrindle_GuiElement_RowKnobs::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (palette[1]));
}

void VkBrindle_GuiElement_RowKnobs::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    // Worked example at width 1000: knobWidth is 60 (60.5 truncated) and the units start at x 5,
    // 67 and so on, 62 apart. switchWidth is 45, so the first switch sits at 5 + 30 − 22 = 13,
    // centred under its knob.
    const auto knobWidth = (int) (0.0605f * w);
    const auto knobHeight = (int) (0.88f * h);
    const auto top = (int) (0.02f * h);

    const auto switchWidth = juce::roundToInt (0.75f * (float) knobWidth);
    const auto switchHeight = juce::roundToInt (0.134f * h);
    const auto switchTop = juce::roundToInt (0.834f * h);

    for (int i = 0; i < knobUnits.size(); ++i)
    {
        const auto x = juce::roundToInt (w * (0.005f + 0.06196f * (float) i));
        knobUnits[i]->setBounds (x, top, knobWidth, knobHeight);
        onOffButtons[(size_t) i].setBounds (x + knobWidth / 2 - switchWidth / 2, switchTop, switchWidth, switchHeight);
    }
}

void VkBrindle_GuiElement_RowKnobs::valueChanged (juce::Value&)
{
    cancelPendingUpdate();

    // handleAsyncUpdate indexes knobUnits directly, so an update is only queued while all sixteen
    // units exist.
    if (knobUnits.size() == numSteps)
        triggerAsyncUpdate();
}

void VkBrindle_GuiElement_RowKnobs::handleAsyncUpdate()
{
    // The step is clamped to 0..15, so an out-of-range Value lights an end step. For example, 20
    // lights index 15 and −3 lights index 0.
    const auto step = juce::jlimit (0, numSteps - 1, ValueText::leadingInt (stepValue.getValue()));

    // litStep is −1 until the first update, so on the first update there is no previous light to
    // clear.
    if (litStep != -1)
        knobUnits[litStep]->stepLed.setToggleState (false, juce::dontSendNotification);

    knobUnits[step]->stepLed.setToggleState (true, juce::dontSendNotification);
    litStep = step;
}

void VkBrindle_GuiElement_RowKnobs::applyColours()
{
    for (int i = 0; i < knobUnits.size(); ++i)
    {
        knobUnits[i]->setColourTheme (skinNumber());
        setSwitchColours (onOffButtons[(size_t) i]);
    }
}

void VkBrindle_GuiElement_RowKnobs::setSwitchColours (juce::TextButton& onOff)
{
    onOff.setColour (juce::TextButton::buttonOnColourId, juce::Colour (palette[31]));
    onOff.setColour (juce::TextButton::buttonColourId, juce::Colour (palette[32]));
    onOff.setColour (juce::TextButton::textColourOnId, juce::Colour (palette[33]));
    onOff.setColour (juce::TextButton::textColourOffId, juce::Colour (palette[34]));
}
