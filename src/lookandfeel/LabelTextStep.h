#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The one text step of every label look: what each look's drawLabel hands
    over (its row of text, typeface, height, colour, area and fitting), drawn
    with drawFittedText. No background, no outline, no dimming of a disabled
    label, and the text stays while the label is being edited. Message thread. */
namespace LabelTextStep
{
struct Row
{
    juce::String text;
    juce::String typeface;     // asked for with the bold flag
    float height = 0.0f;
    juce::Colour colour;
    juce::Rectangle<int> area;
    juce::Justification justification = juce::Justification::centred;
    int maxLines = 1;
    float minHorizontalScale = 0.5f;
};

void draw (juce::Graphics&, const Row&);

/** The label's own text colour, else its look's; never a parent's. */
juce::Colour textColour (const juce::Label&);

/** The label's bounds less its border insets (a size below zero is zero). */
juce::Rectangle<int> areaInsideBorder (const juce::Label&);
} // namespace LabelTextStep
