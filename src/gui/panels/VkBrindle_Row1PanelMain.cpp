/*
 * Builds row 1's panel: the step unit, the row control panel, the RndRst panel, two set-all panels
 * and a re-trigger button, all owned here and placed from fractions of the panel size. paint draws
 * the row frame with a "SEQ1" caption through RowPanelFrame. applyColours passes the skin number
 * to the five child panels and colours the button itself. A deferred update only repaints.
 */
#include "gui/panels/VkBrindle_Row1PanelMain.h"

#include "gui/elements/LayoutMath.h"
#include "gui/panels/RowPanelFrame.h"

VkBrindle_Row1PanelMain::VkBrindle_Row1PanelMain (juce::AudioProcessorValueTreeState& state,
                                                  juce::Slider::Listener* sliderListener,
                                                  juce::Button::Listener* buttonListener,
                                                  const std::atomic<int>* knobRangeOctaves, juce::Value guiWidthValue,
                                                  juce::Value row1StepValue, juce::Value row1RootValue,
                                                  juce::Value row1ScaleValue, juce::Value customScaleOn,
                                                  juce::Value customScaleRoot)
{
    row1Unit = std::make_unique<VkBrindle_GuiElement_Row1Unit> (state, buttonListener, knobRangeOctaves,
                                                                guiWidthValue, row1StepValue, row1RootValue,
                                                                row1ScaleValue, customScaleOn, customScaleRoot);
    addAndMakeVisible (*row1Unit);

    rowControlPanel = std::make_unique<VkBrindle_RowControlPanel> (state, buttonListener, 1);
    addAndMakeVisible (*rowControlPanel);

    rndRstPanel = std::make_unique<VkBrindle_Row1_RndRstPanel> (state);
    addAndMakeVisible (*rndRstPanel);

    setAllKnobsButtons = std::make_unique<VkBrindle_SetAllKnobsButtons> (buttonListener, 0);
    addAndMakeVisible (*setAllKnobsButtons);

    setAllPanel = std::make_unique<VkBrindle_SetAllVeloGateProbPanel> (sliderListener);
    addAndMakeVisible (*setAllPanel);

    // Added last: it lies inside the row control panel's bounds and must take
    // the clicks there.
    reTrigButton.setName ("Re-Trig Button");
    reTrigButton.setLookAndFeel (&VkBrindle_CLAF_ReTrigButton);
    reTrigButton.setButtonText ("ReTrig");
    reTrigButton.setComponentID ("retrig_seq1");

    // Without a listener the button is still shown, but its clicks reach nobody.
    if (buttonListener != nullptr)
        reTrigButton.addListener (buttonListener);

    addAndMakeVisible (reTrigButton);

    setOpaque (true);
}

VkBrindle_Row1PanelMain::~VkBrindle_Row1PanelMain()
{
    // The pending repaint and the timer are cancelled before the children are reset in
    // construction order.
    cancelPendingUpdate();
    stopTimer();
    row1Unit.reset();
    rowControlPanel.reset();
    rndRstPanel.reset();
    setAllKnobsButtons.reset();
    setAllPanel.reset();
}

void VkBrindle_Row1PanelMain::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    // The caption box keeps the caption column's x and width, but moves to the panel top and is
    // 11.5% of the height tall.
    auto box = RowPanelFrame::captionColumn (w, h);
    box.setY (0);
    box.setHeight (LayoutMath::scaled (h, 0.115f));

    RowPanelFrame::paint (g, palette, w, h, LayoutMath::scaled (h, 0.1f),
                          { TRANS ("SEQ1"), box, LayoutMath::scaled (h, 0.068f), juce::Justification::left });
}

void VkBrindle_Row1PanelMain::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    // The set-all buttons and the step unit take their areas from RowPanelFrame, which shares the
    // frame's layout rules.
    setAllKnobsButtons->setBounds (RowPanelFrame::setAllButtonsArea (w, h, 0.912f, 0.015f));

    row1Unit->setBounds (RowPanelFrame::stepArea (w, h));

    const auto controlWidth = LayoutMath::scaled (w, 0.183f);
    rowControlPanel->setBounds (LayoutMath::scaled (w, 0.0031f), LayoutMath::scaled (h, 0.13f), controlWidth,
                                LayoutMath::scaled (h, 0.5f));

    // The RndRst lane is the control width less a margin on each side, clamped at zero, and starts
    // 7.5% of the lane from the left. A control width of 183 with margins of 7 gives a lane of 169
    // at x = (int) 12.675 = 12.
    const auto laneWidth = juce::jmax (0, controlWidth - 2 * LayoutMath::scaled (w, 0.007f));
    rndRstPanel->setBounds ((int) ((float) laneWidth * 0.075f),
                            rowControlPanel->getBottom() + LayoutMath::scaled (h, 0.005f), laneWidth,
                            LayoutMath::scaled (h, 0.25f));

    // Cut from the whole panel: the top 89.7% and a bottom strip go, and the rest spans 1.6% to
    // 17.5% of the width, under the control column.
    auto setAllPanelArea = getLocalBounds();
    setAllPanelArea.removeFromTop (LayoutMath::scaled (h, 0.897f));
    setAllPanelArea.removeFromBottom (LayoutMath::scaled (h, 0.024f));
    setAllPanelArea.removeFromLeft (LayoutMath::scaled (w, 0.016f));
    setAllPanelArea.setRight (LayoutMath::scaled (w, 0.175f));
    setAllPanel->setBounds (setAllPanelArea);

    // The button's area (x from 0.01 w, y from 0.27 h) lies within the control panel's 0.13 h to
    // 0.63 h span, so the button must be added after that panel.
    reTrigButton.setBounds (LayoutMath::scaled (w, 0.01f), LayoutMath::scaled (h, 0.27f),
                            LayoutMath::scaled (w, 0.041f), LayoutMath::scaled (h, 0.083f));
}

void VkBrindle_Row1PanelMain::applyColours()
{
    const std::initializer_list<VkBrindle_GuiCommon*> children { row1Unit.get(), rowControlPanel.get(),
                                                                 rndRstPanel.get(), setAllKnobsButtons.get(),
                                                                 setAllPanel.get() };

    // Children not built are skipped.
    for (auto* child : children)
        if (child != nullptr)
            child->setColourTheme (skinNumber());

    // The button is no child panel, so its four colours come straight from the palette.
    reTrigButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (palette[15]));
    reTrigButton.setColour (juce::TextButton::buttonColourId, juce::Colour (palette[16]));
    reTrigButton.setColour (juce::TextButton::textColourOnId, juce::Colour (palette[17]));
    reTrigButton.setColour (juce::TextButton::textColourOffId, juce::Colour (palette[18]));
}

void VkBrindle_Row1PanelMain::handleAsyncUpdate()
{
    // Queued triggers collapse into one repaint of the whole panel.
    repaint();
}
