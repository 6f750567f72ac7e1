/*
 * Draws a caption on the left and places a combo box on the right half. The combo box is filled
 * from itemTexts and bound through a ComboBinding to the parameter that parameterID names for the
 * same row and kind. Item IDs run from 1 in list order, matching the order of the parameter's
 * values. The menu's name and component ID are set to that parameter ID before the binding is
 * made.
 */
#include "gui/elements/VkBrindle_PanelMenu.h"

#include "gui/elements/PanelColours.h"

#include "lookandfeel/LookHelpers.h"

VkBrindle_PanelMenu::VkBrindle_PanelMenu (juce::AudioProcessorValueTreeState& state, const juce::String& captionText,
                                          int rowNumber, int kind)
    : caption (captionText), row (rowNumber)
{
    menu.setLookAndFeel (&VkBrindle_CLAF_FlatComboBox2);
    menu.setEditableText (false);
    menu.setJustificationType (juce::Justification::centredLeft);
    applyColours();
    menu.setTextWhenNothingSelected (TRANS ("(Seq Speed)"));

    const auto texts = itemTexts (row, kind);

    for (int i = 0; i < texts.size(); ++i)
        menu.addItem (texts[i], i + 1);

    addAndMakeVisible (menu);

    const auto id = parameterID (row, kind);
    menu.setName (id);
    menu.setComponentID (id);
    attachment = std::make_unique<ComboBinding> (state, id, menu);

    setOpaque (true);
}

VkBrindle_PanelMenu::~VkBrindle_PanelMenu()
{
    attachment.reset();
}

juce::StringArray VkBrindle_PanelMenu::itemTexts (int rowNumber, int kind)
{
    juce::StringArray texts;

    if (kind == speed)
        return { "1/32", "1/16", "1/8", "1/4", "1/32T", "1/16T", "1/8T", "1/4T", "1/32D", "1/16D", "1/8D", "1/4D" };

    if (kind == stepSize)
        for (int k = 1; k <= 15; ++k)
            texts.add (juce::String (k + 1) + (rowNumber == 1 ? " Step" : ""));

    if (kind == startStep)
        for (int k = 1; k <= 16; ++k)
            texts.add (juce::String (k));

    return texts;
}

juce::String VkBrindle_PanelMenu::parameterID (int rowNumber, int kind)
{
    const char* suffixes[] = { "_seqspd", "_seqstepsize", "_seqstartstep" };
    // jlimit keeps the suffix index in 0..2, so row 2 with kind 0 gives "brindle_row2_seqspd", and
    // any kind above 2 falls on "_seqstartstep".
    return "brindle_row" + juce::String (rowNumber) + suffixes[juce::jlimit (0, 2, kind)];
}

juce::Rectangle<int> VkBrindle_PanelMenu::captionArea (int w, int h)
{
    auto area = juce::Rectangle<int> (0, 0, w, h);
    // For w 200 this removes 110 on the right and 6 on the left, leaving x 6 to 90, clear of the
    // menu that starts at x 100.
    area.removeFromRight (juce::roundToInt (0.55f * (float) w));
    area.removeFromLeft (juce::roundToInt (0.03f * (float) w));
    return area;
}

void VkBrindle_PanelMenu::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    g.fillAll (juce::Colour (palette[1]));
    g.setFont (LookHelpers::fontFor ("Robot Bold", 0.78f * (float) h, true));
    g.setColour (juce::Colour (palette[6]));
    g.drawFittedText (caption + " :", captionArea (w, h), juce::Justification::right, 1, 0.7f);
}

void VkBrindle_PanelMenu::resized()
{
    const auto left = juce::roundToInt (0.5f * (float) getWidth());
    menu.setBounds (left, 0, getWidth() - left, getHeight());
}

void VkBrindle_PanelMenu::applyColours()
{
    PanelColours::menu (menu, palette);
}
