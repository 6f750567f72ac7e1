/*
 * Shows the current snapshot on eight numbered buttons, with a slider over them that is bound to
 * "brindle_snapshot" and takes the clicks. The component listens to its own slider. Every value
 * change, whether from a click or from the binding, queues one async update that lights the
 * matching button. The constructor queues one too, so the starting value shows. The destructor
 * cancels that update and resets the binding before removing the listener.
 */
#include "gui/elements/VkBrindle_SnapshotButton.h"

#include "gui/elements/ButtonStrip.h"

VkBrindle_SnapshotButton::VkBrindle_SnapshotButton (juce::AudioProcessorValueTreeState& state)
{
    for (int i = 0; i < numButtons; ++i)
    {
        auto& button = buttons[(size_t) i];
        const auto number = juce::String (i + 1);
        button.setName ("Snapshot Button" + number);
        button.setLookAndFeel (&VkCLAF_CircleButton);
        button.setButtonText (number);
        ButtonStrip::colourButton (button, palette, 57);
        addAndMakeVisible (button);
    }

    selectorSlider.setName ("Snapshot");
    ButtonStrip::setUpHiddenSlider (selectorSlider, VkBrindle_CLAF_CtrlSlider);
    selectorSlider.addListener (this);
    selectorSlider.setComponentID ("ctrlslider");
    addAndMakeVisible (selectorSlider);

    sliderAttachment = std::make_unique<SliderBinding> (state, "brindle_snapshot", selectorSlider);

    setOpaque (true);
    triggerAsyncUpdate();
}

VkBrindle_SnapshotButton::~VkBrindle_SnapshotButton()
{
    cancelPendingUpdate();
    sliderAttachment.reset();
    selectorSlider.removeListener (this);
}

void VkBrindle_SnapshotButton::sliderValueChanged (juce::Slider*)
{
    cancelPendingUpdate();
    triggerAsyncUpdate();
}

void VkBrindle_SnapshotButton::handleAsyncUpdate()
{
    ButtonStrip::lightOnly (buttons, (int) selectorSlider.getValue());
}

void VkBrindle_SnapshotButton::resized()
{
    for (int i = 0; i < numButtons; ++i)
        buttons[(size_t) i].setBounds (2 + 31 * i, 1, 28, 20);

    selectorSlider.setBounds (2, 0, buttons.back().getRight(), 26);
}

void VkBrindle_SnapshotButton::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (palette[69]));
}

void VkBrindle_SnapshotButton::applyColours()
{
    for (auto& button : buttons)
        ButtonStrip::colourButton (button, palette, 57);
}
