/*
 * Shows and sets the main target of a value row or an LFO with four buttons and a hidden slider
 * bound to the target parameter. Clicks change the slider, and its snapValue keeps it on a button
 * index. A 100 ms timer only queues an async update. That update lights the one button for the
 * slider's rounded value, and only when the value differs from the last one shown. The destructor
 * stops the timer and the pending update before the binding and buttons go.
 */
#include "gui/elements/VkBrindle_LfoTargetParamSelectButton.h"

#include "gui/elements/ButtonStrip.h"

VkBrindle_LfoTargetParamSelectButton::VkBrindle_LfoTargetParamSelectButton (juce::AudioProcessorValueTreeState& state,
                                                                            bool rowTarget, int index)
    : isRowTarget (rowTarget), targetIndex (index)
{
    selectorSlider.setName ("Lfo Target Param Select");
    ButtonStrip::setUpHiddenSlider (selectorSlider, VkBrindle_CLAF_CtrlSlider);
    addAndMakeVisible (selectorSlider);

    // For isRowTarget true and targetIndex 0 this gives "brindle_row1_targetmenu_main"; for false
    // and 2 it gives "brindle_lfo3_targetmenu_main".
    const auto parameterID = juce::String (isRowTarget ? "brindle_row" : "brindle_lfo") + juce::String (targetIndex + 1)
                             + "_targetmenu_main";
    sliderAttachment = std::make_unique<SliderBinding> (state, parameterID, selectorSlider);

    const char* texts[numButtons] = { "---", "SEQ", "Midi", "CC" };

    for (auto* text : texts)
    {
        auto* button = buttons.add (new juce::TextButton());
        ButtonStrip::setUpShowingButton (*button, "lfo target param buttons", text, VkBrindle_CLAF_FlatButton2);
        addAndMakeVisible (button);
    }

    setOpaque (true);
    startTimer (100);
}

VkBrindle_LfoTargetParamSelectButton::~VkBrindle_LfoTargetParamSelectButton()
{
    cancelPendingUpdate();
    stopTimer();
    sliderAttachment.reset();
    buttons.clear();
}

double VkBrindle_LfoTargetParamSelectButton::SnapSlider::snapValue (double attemptedValue, DragMode)
{
    return wholeNumberWithin (attemptedValue, numButtons - 1);
}

void VkBrindle_LfoTargetParamSelectButton::timerCallback()
{
    // Cancelling first keeps at most one update queued when ticks come faster than the message
    // loop handles them.
    cancelPendingUpdate();
    triggerAsyncUpdate();
}

void VkBrindle_LfoTargetParamSelectButton::handleAsyncUpdate()
{
    const auto value = juce::roundToInt (selectorSlider.getValue());

    // shownIndex starts at -1, so the first update always lights a button.
    if (value == shownIndex)
        return;

    shownIndex = value;
    ButtonStrip::lightOnly (buttons, value);
}

void VkBrindle_LfoTargetParamSelectButton::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    // w 204 gives bw = 202 / 4.04 = 50, so the buttons sit at x 1, 51, 101 and 151 and end at 201.
    const auto bw = juce::roundToInt ((float) juce::jmax (w - 2, 0) / 4.04f);
    const auto bh = juce::jmax (h - 2, 0);

    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setBounds (1 + i * bw, 1, bw, bh);

    selectorSlider.setBounds (0, 0, w, h);
}

void VkBrindle_LfoTargetParamSelectButton::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (palette[1]));
}

void VkBrindle_LfoTargetParamSelectButton::applyColours()
{
    for (auto* button : buttons)
        ButtonStrip::colourButton (*button, palette, 15);
}
