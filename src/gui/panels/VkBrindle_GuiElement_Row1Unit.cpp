/*
 * Holds row 1's step columns, each a knob-and-behaviour unit placed at k / 16 of the width. It
 * listens to the row's step Value to keep one step LED lit, and on an asynchronous update parses
 * the custom-scale text into twelve integers that it stores in every column's knob unit before
 * asking each unit to update itself. The destructor detaches both callbacks before the columns go.
 */
#include "gui/panels/VkBrindle_GuiElement_Row1Unit.h"

#include "gui/elements/LayoutMath.h"
#include "gui/elements/ValueText.h"

VkBrindle_GuiElement_Row1Unit::VkBrindle_GuiElement_Row1Unit (
    juce::AudioProcessorValueTreeState& state, juce::Button::Listener* buttonListener,
    const std::atomic<int>* knobRangeOctaves, juce::Value guiWidthValue, juce::Value row1StepValue,
    juce::Value row1RootValue, juce::Value row1ScaleValue, juce::Value customScaleOn, juce::Value customScaleRoot)
{
    for (int step = 1; step <= numSteps; ++step)
        addAndMakeVisible (columns.add (new VkBrindle_KnobUnitAndStepBehaveUnit (
            step, state, buttonListener, knobRangeOctaves, guiWidthValue, row1RootValue, row1ScaleValue,
            customScaleOn, customScaleRoot)));

    stepValue.referTo (row1StepValue);
    stepValue.addListener (this);
    // -1 means no LED lit yet, so the first step change has nothing to turn off.
    litStep = -1;

    setOpaque (true);
}

VkBrindle_GuiElement_Row1Unit::~VkBrindle_GuiElement_Row1Unit()
{
    // Stopping the pending update and the Value listener first keeps both callbacks from touching
    // columns while they are cleared.
    cancelPendingUpdate();
    stepValue.removeListener (this);
    columns.clear();
}

void VkBrindle_GuiElement_Row1Unit::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    // Runs past the bottom edge on purpose, so that only its top corners
    // are rounded.
    const juce::Rectangle<int> stripBackground (0, LayoutMath::scaled (h, 0.41f), w, LayoutMath::scaled (h, 0.7f));

    g.fillAll (juce::Colour (palette[1]));
    g.setColour (juce::Colour (palette[5]));
    g.fillRect (stripBackground);
    g.setColour (juce::Colour (palette[69]));
    // The square fill in word 5 lies under the rounded one, so the cut corners show word 5, not
    // the background.
    g.fillRoundedRectangle (stripBackground.toFloat(), 4.0f);
}

void VkBrindle_GuiElement_Row1Unit::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto columnWidth = LayoutMath::scaled (w, 0.0625f);

    // Column k starts at k * 0.0625 w and is 1/16 of w wide; w = 800 puts column 3 at x 150, 50
    // wide.
    for (int k = 0; k < columns.size(); ++k)
        columns[k]->setBounds (LayoutMath::scaled (w, (float) k * 0.0625f), 0, columnWidth, h);
}

void VkBrindle_GuiElement_Row1Unit::applyColours()
{
    for (auto* column : columns)
        column->setColourTheme (skinNumber());
}

void VkBrindle_GuiElement_Row1Unit::handleAsyncUpdate()
{
    juce::StringArray tokens;
    // Splits on "_", keeping quoted text together; for example "0_2_4" gives three tokens.
    tokens.addTokens (customScaleText, "_", "\"");

    std::array<int, 12> map {};

    // Missing tokens become 0 and tokens past the twelfth are ignored, so "0_2_4" fills map[3] ..
    // map[11] with 0.
    for (int j = 0; j < (int) map.size(); ++j)
        map[(size_t) j] = j < tokens.size() ? ValueText::leadingInt (tokens[j]) : 0;

    for (auto* column : columns)
    {
        auto& unit = *column->knobUnit;

        for (size_t j = 0; j < map.size(); ++j)
            unit.customScaleMap[j].store (map[j]);

        // Cancelling first means a unit with an update already pending handles it once, with the
        // new map.
        unit.cancelPendingUpdate();
        unit.triggerAsyncUpdate();
    }
}

void VkBrindle_GuiElement_Row1Unit::valueChanged (juce::Value&)
{
    // Guards the indexing below while the columns are incomplete.
    if (columns.size() != numSteps)
        return;

    // The step is the Value's leading integer clamped to 0 .. numSteps - 1, so a step of 20 lights
    // the last column.
    const auto step = juce::jlimit (0, numSteps - 1, ValueText::leadingInt (stepValue.getValue()));

    if (litStep != -1)
        columns[litStep]->knobUnit->stepLed.setToggleState (false, juce::dontSendNotification);

    columns[step]->knobUnit->stepLed.setToggleState (true, juce::dontSendNotification);
    litStep = step;
}
