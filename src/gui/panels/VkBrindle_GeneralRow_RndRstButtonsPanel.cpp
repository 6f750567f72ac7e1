/*
 * Creates four small push buttons for one row, with fixed captions and component IDs built from
 * the row number, and places them in two pairs at fixed fractions of the height. The panel reacts
 * to no click or value itself: clicks go only to the listener passed in, and applyColours
 * reapplies the same four palette words.
 */
#include "gui/panels/VkBrindle_GeneralRow_RndRstButtonsPanel.h"

#include "gui/elements/LayoutMath.h"

VkBrindle_GeneralRow_RndRstButtonsPanel::VkBrindle_GeneralRow_RndRstButtonsPanel (int rowNumber,
                                                                                  juce::Button::Listener* listener)
    : row (rowNumber)
{
    // The order matters: entries 0 and 1 are the step-value pair and 2 and 3 the on/off pair,
    // matching the order of the tops in resized.
    const struct { const char* text; const char* idEnding; } roles[] = {
        { "R", "_knob_rnd" },
        { "C", "_knob_rst" },
        { "R", "_onoff_rnd" },
        { "C", "_onoff_rst" },
    };

    for (size_t i = 0; i < rndRstButtons.size(); ++i)
    {
        auto& b = rndRstButtons[i];
        b.setName ("RndRst Button Small");   // the look's small variant
        b.setLookAndFeel (&VkBrindle_CLAF_RndRstButton);

        if (listener != nullptr)
            b.addListener (listener);

        setButtonColours (b);
        b.setButtonText (roles[i].text);
        // For example, row 2 and entry 2 give "row2_onoff_rnd".
        b.setComponentID ("row" + juce::String (row) + roles[i].idEnding);
        addAndMakeVisible (b);
    }

    setOpaque (true);
}

VkBrindle_GeneralRow_RndRstButtonsPanel::~VkBrindle_GeneralRow_RndRstButtonsPanel() = default;

void VkBrindle_GeneralRow_RndRstButtonsPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (palette[1]));
}

void VkBrindle_GeneralRow_RndRstButtonsPanel::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    const auto buttonHeight = (int) (0.122f * (float) h);
    // The buttons are 1.5 w wide and centred on 0.42 w, so they start left of x 0 and run past w;
    // the strip's bounds clip them, and each fills the strip's full width.
    const auto buttonWidth = LayoutMath::scaled (w, 1.5f);
    const auto x = LayoutMath::scaled (w, 0.42f) - buttonWidth / 2;
    const auto pairGap = LayoutMath::scaled (h, 0.02f);
    const auto valuesTop = LayoutMath::scaled (h, 0.23f);
    const auto switchesTop = LayoutMath::scaled (h, 0.72f);

    // The second button of each pair sits one button height plus a gap below the first; for h =
    // 500: height 61, gap 10, tops 115, 186, 360 and 431.
    const int tops[] = { valuesTop, valuesTop + buttonHeight + pairGap,
                         switchesTop, switchesTop + buttonHeight + pairGap };

    for (size_t i = 0; i < rndRstButtons.size(); ++i)
        rndRstButtons[i].setBounds (x, tops[i], buttonWidth, buttonHeight);
}

void VkBrindle_GeneralRow_RndRstButtonsPanel::applyColours()
{
    for (auto& b : rndRstButtons)
        setButtonColours (b);
}

// Nothing here runs asynchronously; a triggered update does nothing.
void VkBrindle_GeneralRow_RndRstButtonsPanel::handleAsyncUpdate() {}

void VkBrindle_GeneralRow_RndRstButtonsPanel::setButtonColours (juce::TextButton& b)
{
    b.setColour (juce::TextButton::buttonColourId, juce::Colour (palette[36]));
    b.setColour (juce::TextButton::buttonOnColourId, juce::Colour (palette[35]));
    b.setColour (juce::TextButton::textColourOffId, juce::Colour (palette[38]));
    b.setColour (juce::TextButton::textColourOnId, juce::Colour (palette[37]));
}
