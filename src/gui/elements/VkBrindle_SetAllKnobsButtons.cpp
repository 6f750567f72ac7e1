/*
 * Builds seven buttons that only forward clicks. Each gets the editor as listener, a component ID
 * "setall_row<R>_button<k>", and a glyph name and tooltip from the operations table at the same
 * index. Layout puts button k at a fixed fraction of the width. Each button is a seventh of the
 * width left after six gaps. Colours come from palette entries 27 and 28.
 */
#include "gui/elements/VkBrindle_SetAllKnobsButtons.h"

#include "gui/elements/LayoutMath.h"

namespace
{
struct Operation
{
    const char* glyph;   // the look picks and turns its arrow by this name
    const char* tooltip;
};

const Operation operations[VkBrindle_SetAllKnobsButtons::numButtons] = {
    { "min", "Set All Knob Values Min" },
    { "down", "Set All Knob Values -10%" },
    { "left", "rotate step values left" },
    { "c", "Set All Knob Values Center" },
    { "right", "rotate step values right" },
    { "up", "Set All Knob Values +10%" },
    { "max", "Set All Knob Values Max" },
};

// Each button starts at a seventh of the width; the factors are kept as
// written so that the pixel positions do not drift from the designed ones.
const float buttonStarts[VkBrindle_SetAllKnobsButtons::numButtons] = {
    0.0f, 0.1428571f, 0.2857142f, 0.4285713f, 0.5714284f, 0.7142855f, 0.8571426f,
};
} // namespace

VkBrindle_SetAllKnobsButtons::VkBrindle_SetAllKnobsButtons (juce::Button::Listener* editor, int rowIndexToUse)
    : rowIndex (rowIndexToUse)
{
    // rowIndex 0 gives "setall_row1_button", so the buttons become "setall_row1_button0" to
    // "setall_row1_button6".
    const auto idPrefix = "setall_row" + juce::String (rowIndex + 1) + "_button";

    for (int k = 0; k < numButtons; ++k)
    {
        // Index k picks both the operations entry and the ID's last digit, so a button's glyph,
        // tooltip and ID name the same operation.
        auto& b = buttons[(size_t) k];
        b.setLookAndFeel (&VkBrindle_CLAF_SetAllKnobButton);

        // With a null editor the buttons still show, but nothing hears their clicks.
        if (editor != nullptr)
            b.addListener (editor);

        b.setComponentID (idPrefix + juce::String (k));
        setButtonColours (b);
        b.setName (operations[k].glyph);
        b.setTooltip (operations[k].tooltip);
        addAndMakeVisible (b);
    }

    setOpaque (true);
}

VkBrindle_SetAllKnobsButtons::~VkBrindle_SetAllKnobsButtons() = default;

void VkBrindle_SetAllKnobsButtons::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (palette[1]));
}

void VkBrindle_SetAllKnobsButtons::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto gap = LayoutMath::scaled (w, 0.02f);
    // For w 350 and a gap of 7, (350 - 42) * 0.1428571 is 43.99..., which truncates to 43.
    const auto buttonWidth = (int) ((float) (w - 6 * gap) * 0.1428571f);

    for (int k = 0; k < numButtons; ++k)
        buttons[(size_t) k].setBounds (LayoutMath::scaled (w, buttonStarts[k]), 0, buttonWidth, h);
}

void VkBrindle_SetAllKnobsButtons::applyColours()
{
    for (auto& b : buttons)
        setButtonColours (b);
}

void VkBrindle_SetAllKnobsButtons::setButtonColours (juce::TextButton& b)
{
    b.setColour (juce::TextButton::buttonOnColourId, juce::Colour (palette[27]));
    b.setColour (juce::TextButton::buttonColourId, juce::Colour (palette[28]));
}
