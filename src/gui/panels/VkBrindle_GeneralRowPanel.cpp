/*
 * Assembles row 2 or 3 from four child panels, places them as fractions of its own size, and
 * paints the shared row frame beneath them. The children are created in the constructor and owned
 * through unique_ptr; bindings and listeners live inside them, so the panel itself only hands down
 * the state, listener and Values. A theme change is forwarded to each child, and an asynchronous
 * update only repaints.
 */
#include "gui/panels/VkBrindle_GeneralRowPanel.h"

#include "gui/elements/LayoutMath.h"
#include "gui/panels/RowPanelFrame.h"

VkBrindle_GeneralRowPanel::VkBrindle_GeneralRowPanel (juce::AudioProcessorValueTreeState& state, int rowNumber,
                                                      juce::Button::Listener* listener,
                                                      const std::atomic<int>* knobRangeOctaves,
                                                      juce::Value rowStepValue, juce::Value row1RootValue,
                                                      juce::Value row1ScaleValue, juce::Value customScaleOn,
                                                      juce::Value customScaleRoot)
    : row (rowNumber)
{
    // Added in this order on purpose: the strip overlaps the knobs' left
    // margin and must lie above it.
    rowKnobs = std::make_unique<VkBrindle_GuiElement_RowKnobs> (row, state, knobRangeOctaves, rowStepValue,
                                                                row1RootValue, row1ScaleValue, customScaleOn,
                                                                customScaleRoot);
    addAndMakeVisible (*rowKnobs);

    rowControlPanel = std::make_unique<VkBrindle_RowControlPanel> (state, listener, row);
    addAndMakeVisible (*rowControlPanel);

    // The set-all buttons take row - 1, not row: row 2 passes 1 and row 3 passes 2.
    setAllKnobsButtons = std::make_unique<VkBrindle_SetAllKnobsButtons> (listener, row - 1);
    addAndMakeVisible (*setAllKnobsButtons);

    rndRstButtonsPanel = std::make_unique<VkBrindle_GeneralRow_RndRstButtonsPanel> (row, listener);
    addAndMakeVisible (*rndRstButtonsPanel);

    setOpaque (true);
}

VkBrindle_GeneralRowPanel::~VkBrindle_GeneralRowPanel()
{
    stopTimer();
    // Children are released explicitly in the body, before the rest of the panel is torn down.
    rowKnobs.reset();
    rowControlPanel.reset();
    rndRstButtonsPanel.reset();
    setAllKnobsButtons.reset();
}

void VkBrindle_GeneralRowPanel::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    auto box = RowPanelFrame::captionColumn (w, h);
    // The caption starts at 2 % of h, at least 1 and at most h; for h = 300 it starts at y 6 and
    // is 54 high, with a 39-pixel font.
    box.setY (juce::jmin (juce::jmax (1, (int) (0.02f * (float) h)), h));
    box.setHeight (LayoutMath::scaled (h, 0.18f));

    // The underline sits at 0.18 h, and the caption reads "SEQ2" or "SEQ3".
    RowPanelFrame::paint (g, palette, w, h, LayoutMath::scaled (h, 0.18f),
                          { "SEQ" + juce::String (row), box, LayoutMath::scaled (h, 0.13f),
                            juce::Justification::topLeft });
}

void VkBrindle_GeneralRowPanel::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    rowKnobs->setBounds (RowPanelFrame::stepArea (w, h));

    rowControlPanel->setBounds (LayoutMath::scaled (w, 0.0031f), LayoutMath::scaled (h, 0.255f),
                                LayoutMath::scaled (w, 0.1835f), LayoutMath::scaled (h, 0.775f));

    // Removing 83 % of h from the bottom and 2.35 % from the top leaves a thin band near the top,
    // beside the caption.
    setAllKnobsButtons->setBounds (RowPanelFrame::setAllButtonsArea (w, h, 0.83f, 0.0235f));

    auto stripArea = getLocalBounds();
    // With w = 1000 the strip starts at x 193 and is 13 wide, just right of the vertical line at
    // 0.19 w and over the left edge of the knobs' area.
    stripArea.removeFromLeft (LayoutMath::scaled (w, 0.193f));
    stripArea.removeFromRight (LayoutMath::scaled (w, 0.794f));
    rndRstButtonsPanel->setBounds (stripArea);
}

void VkBrindle_GeneralRowPanel::applyColours()
{
    const std::initializer_list<VkBrindle_GuiCommon*> children { rowKnobs.get(), rowControlPanel.get(),
                                                                 setAllKnobsButtons.get(), rndRstButtonsPanel.get() };

    // Null children are skipped; every other child gets the same skin number, so the whole row
    // changes theme together.
    for (auto* child : children)
        if (child != nullptr)
            child->setColourTheme (skinNumber());
}

void VkBrindle_GeneralRowPanel::handleAsyncUpdate()
{
    repaint();
}
