/*
 * Builds one row's timing controls: the step-order selector, three menus made with kinds 0 to 2
 * and, for rows other than 1, the ReTrig push button and the Slave toggle bound to its parameter.
 * resized must place the selector first, because both layouts hang the menus from its bottom edge.
 * It then picks the one-column layout for row 1 or the two-line layout with the buttons for the
 * others. applyColours passes the skin to the selector and menus and recolours both buttons.
 */
#include "gui/panels/VkBrindle_RowControlPanel.h"

#include "gui/elements/ButtonStrip.h"

namespace
{
// Rounds fraction × size to the nearest pixel, so rounded (0.03f, 200) is 6.
int rounded (float fraction, int size)
{
    return juce::roundToInt (fraction * (float) size);
}
} // namespace

VkBrindle_RowControlPanel::VkBrindle_RowControlPanel (juce::AudioProcessorValueTreeState& state,
                                                      juce::Button::Listener* actionListener, int rowNumber)
    : row (rowNumber)
{
    stepOrderSelector = std::make_unique<VkBrindle_SeqDirPanel> (state, row);
    addAndMakeVisible (*stepOrderSelector);

    // Row 1's longer captions go in its single column of menus, which is 76% of the width wide;
    // the other rows' menus are 45% wide.
    const juce::StringArray captions = row == 1 ? juce::StringArray { "Speed", "Step Size", "Start Step" }
                                                : juce::StringArray { "Speed", "Size", "Start" };

    for (int kind = 0; kind < 3; ++kind)
        addAndMakeVisible (menus.add (new VkBrindle_PanelMenu (state, captions[kind], row, kind)));

    // Row 1 never adds, binds or places these two buttons, so for row 1 they stay hidden members.
    if (row != 1)
    {
        reTrigButton.setName ("ReTrig");
        reTrigButton.setLookAndFeel (&VkBrindle_CLAF_ReTrigButton);
        reTrigButton.setButtonText ("ReTrig");
        // The ID carries the row number, giving "retrig_seq2" for row 2.
        reTrigButton.setComponentID ("retrig_seq" + juce::String (row));

        // With no listener the button is still shown but reports its clicks to no one.
        if (actionListener != nullptr)
            reTrigButton.addListener (actionListener);

        addAndMakeVisible (reTrigButton);

        slaveButton.setName ("Slave");
        slaveButton.setButtonText ("Slave");
        slaveButton.setLookAndFeel (&VkBrindle_CLAF_SlaveButton);
        slaveButton.setClickingTogglesState (true);
        addAndMakeVisible (slaveButton);
        slaveAttachment = std::make_unique<ButtonBinding> (state, "brindle_row" + juce::String (row) + "_slave",
                                                           slaveButton);
    }

    setOpaque (true);
}

VkBrindle_RowControlPanel::~VkBrindle_RowControlPanel()
{
    // The binding is dropped while slaveButton still exists, and the selector and menus go before
    // the buttons.
    slaveAttachment.reset();
    stepOrderSelector.reset();
    menus.clear();
}

void VkBrindle_RowControlPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (palette[1]));
}

void VkBrindle_RowControlPanel::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    stepOrderSelector->setBounds (rounded (0.03f, w), 1, rounded (0.94f, w), rounded (row == 1 ? 0.22f : 0.27f, h));

    // One gap, 8% of the height, spaces the menus in both layouts.
    if (row == 1)
        layOutRowOne (w, h, rounded (0.08f, h));
    else
        layOutOtherRow (w, h, rounded (0.08f, h));
}

void VkBrindle_RowControlPanel::layOutRowOne (int w, int h, int gap)
{
    // At 300 × 200 the selector ends at 45 and the gap is 16. The menus are 228 × 30, start at x
    // 60 and sit at y 62, 108 and 154, so the last ends at 184.
    const auto x = rounded (0.2f, w);
    const auto width = rounded (0.96f, w) - x;
    const auto height = rounded (0.152f, h);

    menus[0]->setBounds (x, (int) (1.1f * (float) gap + (float) stepOrderSelector->getBottom()), width, height);
    menus[1]->setBounds (x, menus[0]->getBottom() + gap, width, height);
    menus[2]->setBounds (x, menus[1]->getBottom() + gap, width, height);
}

void VkBrindle_RowControlPanel::layOutOtherRow (int w, int h, int gap)
{
    // Menu 0 sits alone on its line; menus 1 and 2 share the next line, with menu 2 set right of
    // menu 1's edge by 5% of the height.
    const auto x = rounded (0.04f, w);
    const auto width = rounded (0.45f, w);
    const auto height = rounded (0.195f, h);

    menus[0]->setBounds (x, (int) (1.25f * (float) gap + (float) stepOrderSelector->getBottom()), width, height);
    menus[1]->setBounds (x, (int) (1.4f * (float) gap + (float) menus[0]->getBottom()), width, height);
    menus[2]->setBounds (menus[1]->getRight() + rounded (0.05f, h), menus[1]->getY(), width, height);

    const auto indent = rounded (0.03f, w);
    // At width 300: the indent is 9, half of 132 is 66, and minus 4 gives 62. Slave then spans 159
    // to 221 and ReTrig 230 to 292.
    const auto buttonWidth = (int) ((float) rounded (0.44f, w) * 0.5f) - indent / 2;
    const auto buttonHeight = rounded (0.188f, h);
    const auto y = rounded (0.38f, h);
    const auto slaveX = rounded (0.53f, w);

    slaveButton.setBounds (slaveX, y, buttonWidth, buttonHeight);
    reTrigButton.setBounds (slaveX + indent + buttonWidth, y, buttonWidth, buttonHeight);
}

void VkBrindle_RowControlPanel::applyColours()
{
    stepOrderSelector->setColourTheme (skinNumber());
    stepOrderSelector->repaint();

    for (auto* menu : menus)
        menu->setColourTheme (skinNumber());

    // Both buttons are recoloured for every row, row 1 included.
    ButtonStrip::colourButton (reTrigButton, palette, 15);
    ButtonStrip::colourButton (slaveButton, palette, 15);
}
