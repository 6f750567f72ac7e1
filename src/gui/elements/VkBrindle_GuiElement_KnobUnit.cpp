/*
 * Builds one sequencer step (the knob bound to its parameter, the display under it and the step
 * LED) and keeps row 1's note text current. Row 1 listens to the knob and to four shared Values,
 * and its timer also polls the knob range. Each of these triggers goes through
 * restartDisplayUpdate, and handleAsyncUpdate then reads the root and either the scale or the
 * custom map, scales the knob position to semitones and asks pitchFor for the number to show. Rows
 * 2 and 3 tie the display's text to the knob's value and use the timer only for the hover shade.
 */
#include "gui/elements/VkBrindle_GuiElement_KnobUnit.h"

#include <cmath>

#include "gui/elements/ValueText.h"

namespace
{
constexpr juce::uint32 displayTextColour = 0xEEFFFFFF;

// Example: row 1, step 3 gives "brindle_row1_step3note"; row 2, step 3 gives
// "brindle_row2_step3val".
juce::String stepParameterId (int row, int step)
{
    return "brindle_row" + juce::String (row) + "_step" + juce::String (step) + (row == 1 ? "note" : "val");
}
} // namespace

VkBrindle_GuiElement_KnobUnit::VkBrindle_GuiElement_KnobUnit (
    int step, juce::AudioProcessorValueTreeState& state, int row, const std::atomic<int>* knobRange,
    juce::Value rootMirror, juce::Value scaleMirror, juce::Value customScaleOnMirror,
    juce::Value customScaleRootMirror)
    : stepNumber (step), rowNumber (row)
{
    if (showsNotes())
    {
        // Referring shares the mirrors' underlying values, so a change made elsewhere reaches
        // valueChanged here.
        rootValue.referTo (rootMirror);
        scaleValue.referTo (scaleMirror);
        customScaleOnValue.referTo (customScaleOnMirror);
        customScaleRootValue.referTo (customScaleRootMirror);

        for (auto* v : { &rootValue, &scaleValue, &customScaleOnValue, &customScaleRootValue })
            v->addListener (this);

        // The custom map starts as the identity, pitch class p to p, until the row-1 unit writes
        // its own.
        for (int p = 0; p < (int) customScaleMap.size(); ++p)
            customScaleMap[(size_t) p].store (p);
    }

    // The look picks note names or values by this name.
    valueDisplay.setName (showsNotes() ? "noteDisp" : "valDisp");
    valueDisplay.setLookAndFeel (&VkBrindle_CLAF_NoteDispLabel2);
    valueDisplay.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (valueDisplay);

    if (showsNotes())
    {
        // Only row 1 keeps the range pointer; rows 2 and 3 leave it null, and currentKnobRange
        // then reads 1. A real range never equals -1, so the first timer tick always schedules the
        // first note text.
        knobRangeOctaves = knobRange;
        lastKnobRange = -1;
    }

    knobHovered = 0;

    // The display's text stays white in every skin.
    VkBrindle_CLAF_NoteDispLabel2.setColour (juce::Label::textColourId, juce::Colour (displayTextColour));

    knob.setName (juce::String (stepNumber));   // drawn as the knob's caption
    knob.setLookAndFeel (&VkBrindle_CLAF_Knob4);

    // The same ID lets sliderValueChanged ignore every slider but this knob.
    parameterId = stepParameterId (rowNumber, stepNumber);
    knob.setComponentID (parameterId);

    if (showsNotes())
        knob.addListener (this);

    knob.setArc (1.3f * juce::MathConstants<float>::pi, 2.7f * juce::MathConstants<float>::pi);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 80, 20);
    setKnobColours();
    addAndMakeVisible (knob);

    // The binding gives the knob the parameter's range, value and default;
    // a double-click on a step knob returns it to 0 instead.
    knobAttachment = std::make_unique<SliderBinding> (state, stepParameterId (rowNumber, stepNumber), knob);
    // This is set after the binding, so it overrides the default that the binding gave.
    knob.setDoubleClickReturnValue (true, 0.0);

    stepLed.setName ("Step Led");
    stepLed.setLookAndFeel (&VkBrindle_StepLed);
    stepLed.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (stepLed);

    if (! showsNotes())
        valueDisplay.getTextValue().referTo (knob.getValueObject());

    setOpaque (true);
    // The timer runs on every row for the hover shade; only row 1 also uses it to poll the knob
    // range.
    startTimer (timerPeriodMs);
}

VkBrindle_GuiElement_KnobUnit::~VkBrindle_GuiElement_KnobUnit()
{
    // Deferred and timed callbacks are stopped first so that none runs during teardown, and the
    // looks are detached because the look objects belong to the base.
    cancelPendingUpdate();
    stopTimer();
    knobAttachment.reset();
    knob.removeListener (this);

    for (auto* v : { &rootValue, &scaleValue, &customScaleOnValue, &customScaleRootValue })
        v->removeListener (this);

    valueDisplay.setLookAndFeel (nullptr);
    knob.setLookAndFeel (nullptr);
    stepLed.setLookAndFeel (nullptr);
}

void VkBrindle_GuiElement_KnobUnit::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (palette[knobHovered == 1 ? 2 : 1]));
}

void VkBrindle_GuiElement_KnobUnit::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    // Example with w = 100 and h = 200: the margin is 0, the knob gets (0, 34, 100, 100) and the
    // display gets (12, 142, 76, 35).
    const auto margin = (int) (0.005f * (float) w);
    const auto knobSize = juce::jmax (0, w - 2 * margin);
    knob.setBounds (margin, (int) (0.17f * (float) h), knobSize, knobSize);

    const auto displayX = (int) (0.12f * (float) w);
    const auto displayY = juce::roundToInt ((float) knob.getBottom() + 0.04f * (float) h);
    valueDisplay.setBounds (displayX, displayY, juce::jmax (0, w - 2 * displayX), juce::roundToInt (0.175f * (float) h));

    // 0.6 w wide and 0.061 h high, scaled about (w / 2, 0.04 h) and rounded outward.
    const auto pivotX = (float) (w / 2);
    const auto pivotY = 0.04f * (float) h;
    // In the same example the rectangle maps to x 20..80 and y 7.512..19.712, so the LED gets (20,
    // 7, 60, 13). pivotX halves w as an integer, so an odd width puts the pivot half a pixel to
    // the left.
    const auto led = juce::Rectangle<float> (0.0f, 0.0f, (float) w, (float) h)
                         .transformedBy (juce::AffineTransform::scale (0.6f, 0.061f, pivotX, pivotY));
    stepLed.setBounds (led.getSmallestIntegerContainer());
}

void VkBrindle_GuiElement_KnobUnit::timerCallback()
{
    const auto hovered = (knob.isMouseOver (false) || knob.isMouseButtonDown (false)) ? 1 : 0;

    // Repainting only on a change keeps the 110 ms poll from redrawing a unit that nobody touches.
    if (hovered != knobHovered)
    {
        knobHovered = hovered;
        repaint();
    }

    if (! showsNotes())
        return;

    const auto range = currentKnobRange();

    if (range != lastKnobRange)
    {
        lastKnobRange = range;
        restartDisplayUpdate();
    }
}

void VkBrindle_GuiElement_KnobUnit::sliderValueChanged (juce::Slider* slider)
{
    if (showsNotes() && slider != nullptr && slider->getComponentID() == parameterId)
        restartDisplayUpdate();
}

void VkBrindle_GuiElement_KnobUnit::valueChanged (juce::Value&)
{
    if (showsNotes())
        restartDisplayUpdate();
}

void VkBrindle_GuiElement_KnobUnit::applyColours()
{
    setKnobColours();
}

void VkBrindle_GuiElement_KnobUnit::setKnobColours()
{
    knob.setColour (juce::Slider::textBoxTextColourId, juce::Colour (palette[7]));
    knob.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (palette[8]));
    knob.setColour (juce::Slider::thumbColourId, juce::Colour (palette[9]));
    stepLed.setColour (juce::TextButton::buttonColourId, juce::Colour (palette[30]));
    stepLed.setColour (juce::TextButton::buttonOnColourId, juce::Colour (palette[29]));
}

void VkBrindle_GuiElement_KnobUnit::restartDisplayUpdate()
{
    // Only one deferred update is ever pending, so several changes that come in one burst produce
    // a single recompute.
    cancelPendingUpdate();
    triggerAsyncUpdate();
}

int VkBrindle_GuiElement_KnobUnit::currentKnobRange() const noexcept
{
    return knobRangeOctaves != nullptr ? knobRangeOctaves->load (std::memory_order_relaxed) : 1;
}

int VkBrindle_GuiElement_KnobUnit::currentRoot() const
{
    // A decimal number, rounded half away from zero, within 0..11; text
    // without a number (or not a finite one) reads as 0.
    const auto root = (float) rootValue.toString().getDoubleValue();

    if (std::isnan (root))
        return 0;

    // Example: "4.6" becomes 5, and "13" is clamped to 11.
    return (int) std::round (juce::jlimit (0.0f, 11.0f, root));
}

void VkBrindle_GuiElement_KnobUnit::handleAsyncUpdate()
{
    if (! showsNotes())
        return;

    Map map {};

    if (ValueText::leadingInt (customScaleOnValue.getValue()) != 0)
    {
        // In custom mode the root is the mirror's leading integer as it stands, without the 0..11
        // clamp that currentRoot applies.
        rootNote = ValueText::leadingInt (customScaleRootValue.getValue());

        for (size_t p = 0; p < map.size(); ++p)
            map[p] = customScaleMap[p].load (std::memory_order_relaxed);
    }
    else
    {
        rootNote = currentRoot();
        selectScale (ValueText::leadingInt (scaleValue.getValue()));
        map = scaleRow;
    }

    const auto semitonesInRange = (double) ((float) currentKnobRange() * 12.0f);
    // Example: with range 2 the knob spans 24 semitones; a value of 0.49 gives 11.76, which
    // truncates to 11, and 0.5 gives 12.
    const auto semitones = (int) (knob.getValue() * semitonesInRange);

    valueDisplay.setText (juce::String (pitchFor (semitones, map, rootNote)), juce::dontSendNotification);
}
