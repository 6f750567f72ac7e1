/*
 * Picks which lane the set-all box writes, using four radio buttons with a hidden slider laid over
 * them that takes the clicks. The slider is bound to no parameter. Its listener, the editor, hears
 * each snapped value: 0, 1.01, 2.01 or 3.01. showTarget sets a value without notifying. A 150 ms
 * timer queues an async update. That update lights the button for the value's whole part, and only
 * when it differs from the last one shown.
 */
#include "gui/elements/VkBrindle_SetAllVeloGateProb_TargetParamSelectButton.h"

#include "gui/elements/ButtonStrip.h"

VkBrindle_SetAllVeloGateProb_TargetParamSelectButton::VkBrindle_SetAllVeloGateProb_TargetParamSelectButton (
    juce::Slider::Listener* editor)
{
    const char* texts[numButtons] = { "-", "V", "G", "P" };

    for (int k = 0; k < numButtons; ++k)
    {
        auto& button = buttons[(size_t) k];
        ButtonStrip::setUpShowingButton (button, "Target Button", texts[k], VkBrindle_CLAF_FlatButton2);
        button.setRadioGroupId (2000);
        ButtonStrip::colourButton (button, palette, 15);
        addAndMakeVisible (button);
    }

    selectorSlider.setName ("multiButtonSlider");

    if (editor != nullptr)
        selectorSlider.addListener (editor);

    selectorSlider.setComponentID ("setalltarget");
    ButtonStrip::setUpHiddenSlider (selectorSlider, VkBrindle_CLAF_CtrlSlider);
    // The range runs to 4.01, so 3.01, the highest value snapValue gives, lies inside it.
    selectorSlider.setRange (0.0, (double) 4.01f, (double) 0.01f);
    addAndMakeVisible (selectorSlider);

    setOpaque (true);
    startTimer (150);
}

VkBrindle_SetAllVeloGateProb_TargetParamSelectButton::~VkBrindle_SetAllVeloGateProb_TargetParamSelectButton()
{
    cancelPendingUpdate();
    stopTimer();
}

double VkBrindle_SetAllVeloGateProb_TargetParamSelectButton::valueOfTarget (int target) noexcept
{
    // Single-precision constants: the editor keeps the whole part of the
    // float value, so 1.01f .. 3.01f give 1 .. 3.
    switch (target)
    {
        case 1: return (double) 1.01f;
        case 2: return (double) 2.01f;
        case 3: return (double) 3.01f;
        default: return 0.0;
    }
}

double VkBrindle_SetAllVeloGateProb_TargetParamSelectButton::SnapSlider::snapValue (double attemptedValue, DragMode)
{
    // The attempt becomes a whole index 0..3 and then that index's value, so every drag or click
    // ends on one of the four values valueOfTarget returns.
    return valueOfTarget ((int) wholeNumberWithin (attemptedValue, numButtons - 1));
}

void VkBrindle_SetAllVeloGateProb_TargetParamSelectButton::showTarget (int target)
{
    // dontSendNotification keeps the editor's listener from being told. Target 7 falls to the
    // default case and shows as 0.
    selectorSlider.setValue (valueOfTarget (target), juce::dontSendNotification);
}

void VkBrindle_SetAllVeloGateProb_TargetParamSelectButton::timerCallback()
{
    cancelPendingUpdate();
    triggerAsyncUpdate();
}

void VkBrindle_SetAllVeloGateProb_TargetParamSelectButton::handleAsyncUpdate()
{
    // Truncation reads 2.01 as 2; shownIndex starts at -1, so the first update always lights a
    // button.
    const auto value = (int) selectorSlider.getValue();

    if (value == shownIndex)
        return;

    shownIndex = value;

    // The radio group turns the other three off.
    if (value >= 0 && value < numButtons)
        buttons[(size_t) value].setToggleState (true, juce::dontSendNotification);
}

void VkBrindle_SetAllVeloGateProb_TargetParamSelectButton::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const float starts[numButtons] = { 0.0f, 0.25f, 0.5f, 0.75f };

    // For w 200 the buttons start at 0, 50, 100 and 150, each 50 wide.
    for (int k = 0; k < numButtons; ++k)
        buttons[(size_t) k].setBounds (juce::roundToInt (starts[k] * (float) w), 0, juce::roundToInt (0.25f * (float) w), h);

    selectorSlider.setBounds (0, 0, w, h);
}

void VkBrindle_SetAllVeloGateProb_TargetParamSelectButton::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (palette[14]));
}

void VkBrindle_SetAllVeloGateProb_TargetParamSelectButton::applyColours()
{
    for (auto& button : buttons)
        ButtonStrip::colourButton (button, palette, 15);
}
