/*
 * Builds one setting unit per row and keeps them in the owned array. resized places them side by
 * side, and paint draws the background plus two one-pixel lines that fall in the gaps between
 * units. applyColours forwards the panel's skin to each unit.
 */
#include "gui/panels/VkBrindle_SeqRowSettingsPanel.h"

#include "gui/elements/LayoutMath.h"

namespace
{
constexpr int numRows = 3;

/** Bounds whose size never goes below zero, however narrow the page. */
juce::Rectangle<int> unitBounds (int x, int y, int w, int h)
{
    return { x, y, juce::jmax (0, w), juce::jmax (0, h) };
}
} // namespace

VkBrindle_SeqRowSettingsPanel::VkBrindle_SeqRowSettingsPanel (juce::AudioProcessorValueTreeState& state,
                                                              juce::Button::Listener* buttonListener)
{
    for (int row = 0; row < numRows; ++row)
        addAndMakeVisible (units.add (new VkBrindle_SeqRowSettingPanelUnit (state, buttonListener, row)));

    // paint fills the whole area with palette[1], so nothing behind the panel needs painting.
    setOpaque (true);
}

VkBrindle_SeqRowSettingsPanel::~VkBrindle_SeqRowSettingsPanel()
{
    // OwnedArray deletes from the back: row 3's unit goes first.
    units.clear();
}

int VkBrindle_SeqRowSettingsPanel::firstLineX (int w) noexcept
{
    return LayoutMath::scaled (w, 0.4f);
}

int VkBrindle_SeqRowSettingsPanel::secondLineX (int w) noexcept
{
    return LayoutMath::scaled (w, 0.7f);
}

void VkBrindle_SeqRowSettingsPanel::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    g.fillAll (juce::Colour (palette[1]));

    if (h <= 0)
        return;

    g.setColour (juce::Colour (palette[5]));
    g.fillRect (firstLineX (w), 0, 1, h);
    g.fillRect (secondLineX (w), 0, 1, h);
}

void VkBrindle_SeqRowSettingsPanel::resized()
{
    // The placement below indexes units 0..2, so with fewer than three units it does nothing.
    if (units.size() < numRows)
        return;

    const auto w = getWidth();
    const auto h = getHeight();
    // The jmin keeps rowOneWidth from going negative. If scaled(500, 0.6) gives 300 and
    // scaled(500, 0.3) gives 150, unit 0 spans x 1..198, unit 1 x 202..347 and unit 2 x 352..497,
    // with room for the lines between them.
    const auto rowOneWidth = w - juce::jmin (LayoutMath::scaled (w, 0.6f), w);
    const auto otherWidth = LayoutMath::scaled (w, 0.3f);

    units[0]->setBounds (unitBounds (1, 1, rowOneWidth - 2, h - 2));
    units[1]->setBounds (unitBounds (rowOneWidth + 2, 1, otherWidth - 4, h - 2));
    units[2]->setBounds (unitBounds (rowOneWidth + 2 + otherWidth, 1, otherWidth - 4, h - 2));
}

void VkBrindle_SeqRowSettingsPanel::applyColours()
{
    for (auto* unit : units)
        unit->setColourTheme (skinNumber());
}
