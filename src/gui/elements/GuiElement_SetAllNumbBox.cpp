/*
 * Builds the set-all value box: an unbound rotary slider from 0 to 1 whose changes go straight to
 * the editor's listener, under a label reading SetAll-NNN. The label is refreshed by polling. A
 * timer every 80 ms schedules an async update, which re-reads the slider and rewrites the text
 * only when the rounded number has changed.
 */
#include "gui/elements/GuiElement_SetAllNumbBox.h"

#include "gui/elements/NumberBoxParts.h"

GuiElement_SetAllNumbBox::GuiElement_SetAllNumbBox (juce::Slider::Listener* editor)
{
    dragSlider.setName ("numbbox");
    dragSlider.setLookAndFeel (&VkBrindle_CLAF_CtrlSlider);

    if (editor != nullptr)
        dragSlider.addListener (editor);

    // Only the box hears the slider's mouse, not the slider's own children.
    dragSlider.addMouseListener (this, false);
    dragSlider.setComponentID ("setallknob");
    dragSlider.setRange (0.0, 1.0, (double) 0.01f);
    // From pi to 3 pi is one full turn that starts and ends at the bottom of the knob.
    dragSlider.setArc (juce::MathConstants<float>::pi, 3.0f * juce::MathConstants<float>::pi);
    dragSlider.setTextBoxStyle (juce::Slider::NoTextBox, false, 80, 20);
    dragSlider.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    addAndMakeVisible (dragSlider);

    valueLabel.setName ("Numb Label");
    valueLabel.setJustificationType (juce::Justification::centred);
    NumberBoxParts::colourLabel (valueLabel, palette);
    valueLabel.setEditable (false, false);
    valueLabel.setInterceptsMouseClicks (false, false);
    valueLabel.setMinimumHorizontalScale (0.1f);
    valueLabel.setLookAndFeel (&VkBrindle_CLAF_NumbBox2);
    addAndMakeVisible (valueLabel);

    // Fills the label at once instead of waiting for the first timer tick.
    triggerAsyncUpdate();
    startTimer (80);
    setOpaque (true);
}

GuiElement_SetAllNumbBox::~GuiElement_SetAllNumbBox()
{
    cancelPendingUpdate();
    stopTimer();
    dragSlider.removeMouseListener (this);
}

void GuiElement_SetAllNumbBox::timerCallback()
{
    cancelPendingUpdate();
    triggerAsyncUpdate();
}

void GuiElement_SetAllNumbBox::handleAsyncUpdate()
{
    // 0.57 times 100.01 is about 57.006, which rounds to 57 and shows SetAll-057; 1.0 gives 100.
    const auto n = juce::roundToInt (dragSlider.getValue() * (double) 100.01f);

    // shownValue starts at -1, which no slider value in 0..1 produces, so the first update always
    // writes the text.
    if (n == shownValue)
        return;

    shownValue = n;
    valueLabel.setText ("SetAll-" + NumberBoxParts::threeDigits (n), juce::dontSendNotification);
}

void GuiElement_SetAllNumbBox::mouseEnter (const juce::MouseEvent&)
{
    NumberBoxParts::colourOutlineAndText (valueLabel, palette, 0.5f, 0.5f);
}

void GuiElement_SetAllNumbBox::mouseExit (const juce::MouseEvent&)
{
    NumberBoxParts::colourOutlineAndText (valueLabel, palette, 0.0f, 0.0f);
}

void GuiElement_SetAllNumbBox::resized()
{
    NumberBoxParts::layOut (valueLabel, dragSlider, getWidth(), getHeight());
}

void GuiElement_SetAllNumbBox::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (palette[69]));
}

void GuiElement_SetAllNumbBox::applyColours()
{
    NumberBoxParts::colourLabel (valueLabel, palette);
}
