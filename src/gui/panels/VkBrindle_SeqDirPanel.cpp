/*
 * Shows a row's step order as six buttons placed over a hidden slider that is bound to the row's
 * seqdir parameter and covers the whole panel. A 100 ms timer queues an async update. That update
 * reads the slider, rounds it, limits it to 0..5 and lights only the matching button, so the
 * buttons follow the parameter whatever moved it. The destructor stops both the timer and any
 * queued update before the binding is dropped.
 */
#include "gui/panels/VkBrindle_SeqDirPanel.h"

#include "gui/elements/ButtonStrip.h"

VkBrindle_SeqDirPanel::VkBrindle_SeqDirPanel (juce::AudioProcessorValueTreeState& state, int row)
{
    // Row 2 gives "brindle_row2_seqdir", and the slider carries that string as its component ID.
    const auto parameterID = "brindle_row" + juce::String (row) + "_seqdir";
    selectorSlider.setComponentID (parameterID);
    ButtonStrip::setUpHiddenSlider (selectorSlider, VkBrindle_CLAF_CtrlSlider);
    selectorSlider.setRange (0.0, 6.0, 1.0);
    selectorSlider.setTooltip ("Seq Dir");
    addAndMakeVisible (selectorSlider);

    // Replaces the range with the parameter's own, continuous one.
    sliderAttachment = std::make_unique<SliderBinding> (state, parameterID, selectorSlider);

    const char* texts[numButtons] = { ">", "<", "><1", "><2", "R1", "R2" };

    for (int k = 0; k < numButtons; ++k)
    {
        auto& button = buttons[(size_t) k];
        // Each button is coloured at build time with palette entry 15, the same entry applyColours
        // uses later.
        ButtonStrip::colourButton (button, palette, 15);
        ButtonStrip::setUpShowingButton (button, "Seq Dir Buttons", texts[k], VkBrindle_CLAF_FlatButton2);
        addAndMakeVisible (button);
    }

    setOpaque (true);
    startTimer (100);
}

VkBrindle_SeqDirPanel::~VkBrindle_SeqDirPanel()
{
    // The queued update and the timer are stopped before the binding goes, so no refresh runs
    // during teardown.
    cancelPendingUpdate();
    stopTimer();
    sliderAttachment.reset();
}

double VkBrindle_SeqDirPanel::SnapSlider::snapValue (double attemptedValue, DragMode)
{
    return wholeNumberWithin (attemptedValue, numButtons - 1);
}

void VkBrindle_SeqDirPanel::timerCallback()
{
    // At most one refresh is queued per tick, and it runs later on the message thread.
    cancelPendingUpdate();
    triggerAsyncUpdate();
}

void VkBrindle_SeqDirPanel::handleAsyncUpdate()
{
    // A value of 2.4 rounds to 2 and lights "><1". After the limit, any value below 0 lights ">".
    const auto value = juce::roundToInt (selectorSlider.getValue());

    // Compared before limiting: a value of 6 lights "R2" again on every tick.
    if (value == shownIndex)
        return;

    shownIndex = juce::jlimit (0, numButtons - 1, value);
    ButtonStrip::lightOnly (buttons, shownIndex);
}

void VkBrindle_SeqDirPanel::resized()
{
    const auto inner = juce::jmax (getWidth() - 2, 0);
    // Dividing by 6.06 leaves the last button the remainder. A width of 200 gives inner 198 and bw
    // 33, so the buttons start at 1, 34, 67, 100 and 133, and the last starts at 166 and is 33
    // wide.
    const auto bw = juce::roundToInt ((float) inner / 6.06f);
    const auto bh = juce::jmax (getHeight() - 2, 0);

    for (int k = 0; k < numButtons - 1; ++k)
        buttons[(size_t) k].setBounds (1 + k * bw, 1, bw, bh);

    // A strip a few pixels wide leaves the last button nothing, never less.
    buttons.back().setBounds (1 + (numButtons - 1) * bw, 1, juce::jmax (inner - (numButtons - 1) * bw, 0), bh);
    selectorSlider.setBounds (getLocalBounds());
}

void VkBrindle_SeqDirPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (palette[1]));
}

void VkBrindle_SeqDirPanel::applyColours()
{
    for (auto& button : buttons)
        ButtonStrip::colourButton (button, palette, 15);
}
