/*
 * Makes up one row-1 step column: a knob unit built for row 1 on top, the step strip below, both
 * placed by the static layout and re-skinned together. The knob unit gets the step, the knob range
 * and the four row-1 note Values. The strip gets the button listener and the GUI-width Value.
 * paint fills with palette entry 1 and then lays a rounded cell in palette entry 69 behind the
 * strip.
 */
#include "gui/panels/VkBrindle_KnobUnitAndStepBehaveUnit.h"

#include "gui/elements/LayoutMath.h"

namespace
{
// Every column is built for row 1; the knob unit receives this number alongside its step.
constexpr int rowNumber = 1;
constexpr float cellCornerSize = 4.0f;   // pixels at every column size
} // namespace

VkBrindle_KnobUnitAndStepBehaveUnit::VkBrindle_KnobUnitAndStepBehaveUnit (
    int step, juce::AudioProcessorValueTreeState& state, juce::Button::Listener* buttonListener,
    const std::atomic<int>* knobRangeOctaves, juce::Value guiWidthValue, juce::Value row1RootValue,
    juce::Value row1ScaleValue, juce::Value customScaleOn, juce::Value customScaleRoot)
{
    knobUnit = std::make_unique<VkBrindle_GuiElement_KnobUnit> (step, state, rowNumber, knobRangeOctaves,
                                                                row1RootValue, row1ScaleValue, customScaleOn,
                                                                customScaleRoot);
    addAndMakeVisible (*knobUnit);

    stepBehaveUnit = std::make_unique<VkBrindle_GuiElement_Row1_StepBehaveUnit> (step, state, buttonListener,
                                                                                 guiWidthValue);
    addAndMakeVisible (*stepBehaveUnit);

    setOpaque (true);
}

VkBrindle_KnobUnitAndStepBehaveUnit::~VkBrindle_KnobUnitAndStepBehaveUnit()
{
    stepBehaveUnit.reset();
    knobUnit.reset();
}

std::pair<juce::Rectangle<int>, juce::Rectangle<int>> VkBrindle_KnobUnitAndStepBehaveUnit::layout (int w, int h)
{
    // The knob area, the gap and the strip take 0.41, 0.033 and 0.538 of the height, 0.981 in all,
    // which leaves a small margin below the strip.
    const auto knobHeight = LayoutMath::scaled (h, 0.41f);

    // Truncated, and each half rounded down on its own, so the strip sits a
    // pixel left of centre on odd widths rather than spilling over the edge.
    const auto stripWidth = (int) (0.8f * (float) w);
    // Worked example at width 61: 0.8 × 61 = 48.8 truncates to 48, and stripX = 30 − 24 = 6. That
    // leaves 6 pixels on the left and 7 on the right.
    const auto stripX = w / 2 - stripWidth / 2;
    const auto stripY = knobHeight + LayoutMath::scaled (h, 0.033f);

    return { { 0, 0, w, knobHeight }, { stripX, stripY, stripWidth, LayoutMath::scaled (h, 0.538f) } };
}

juce::Rectangle<int> VkBrindle_KnobUnitAndStepBehaveUnit::cellBackground (int w, int h)
{
    // The cell starts at 0.26 of the height, inside the 0.41 knob area, and its bottom lies near
    // 1.21 of the height.
    return { 0, LayoutMath::scaled (h, 0.26f), w, LayoutMath::scaled (h, 0.95f) };
}

void VkBrindle_KnobUnitAndStepBehaveUnit::resized()
{
    const auto [knobArea, stripArea] = layout (getWidth(), getHeight());

    if (knobUnit != nullptr)
        knobUnit->setBounds (knobArea);

    if (stepBehaveUnit != nullptr)
        stepBehaveUnit->setBounds (stripArea);
}

void VkBrindle_KnobUnitAndStepBehaveUnit::paint (juce::Graphics& g)
{
    // The background is filled first; the rounded cell is then painted over it in palette entry
    // 69, the same entry the strip fills itself with.
    g.fillAll (juce::Colour (palette[1]));
    g.setColour (juce::Colour (palette[69]));
    g.fillRoundedRectangle (cellBackground (getWidth(), getHeight()).toFloat(), cellCornerSize);
}

void VkBrindle_KnobUnitAndStepBehaveUnit::applyColours()
{
    const auto skin = skinNumber();

    if (knobUnit != nullptr)
        knobUnit->setColourTheme (skin);

    if (stepBehaveUnit != nullptr)
        stepBehaveUnit->setColourTheme (skin);
}
