/*
 * Builds one lane's pair of toggle buttons, each tied through a ButtonBinding to its trigger
 * parameter, and paints the lane's caption letter above them. The constructor runs the same setup
 * over both buttons from a small table of references, so each button stays paired with its
 * binding, its label and its parameter prefix. Colours come from palette entries 10 to 13, and
 * applyColours applies them again when the skin changes.
 */
#include "gui/elements/VkBrindle_RowControlPanel_RndRstButton.h"

#include "lookandfeel/LookHelpers.h"

VkBrindle_RowControlPanel_RndRstButton::VkBrindle_RowControlPanel_RndRstButton (
    const juce::String& captionLetter, const juce::String& lane, juce::AudioProcessorValueTreeState& state)
    : caption (captionLetter)
{
    // Each entry refers to the member button and binding, so the loop below fills the members
    // themselves.
    const struct { juce::TextButton& button; std::unique_ptr<ButtonBinding>& binding; const char* text; const char* prefix; } pair[] = {
        { rndButton, rndAttachment, "R", "rnd_seq1_" },
        { rstButton, rstAttachment, "C", "rst_seq1_" },
    };

    for (auto& b : pair)
    {
        b.button.setLookAndFeel (&VkBrindle_CLAF_PanelRndRstButton);
        b.button.setClickingTogglesState (true);
        b.button.setButtonText (b.text);

        // Lane "velo" gives "rnd_seq1_velo" and "rst_seq1_velo"; the same ID also becomes the
        // button's component ID.
        const auto id = b.prefix + lane;
        b.button.setComponentID (id);
        b.binding = std::make_unique<ButtonBinding> (state, id, b.button);
        addAndMakeVisible (b.button);
    }

    colourButtons();
    setOpaque (true);
}

VkBrindle_RowControlPanel_RndRstButton::~VkBrindle_RowControlPanel_RndRstButton()
{
    // The bindings are reset while both buttons still exist.
    rstAttachment.reset();
    rndAttachment.reset();
}

void VkBrindle_RowControlPanel_RndRstButton::colourButtons()
{
    for (auto* b : { &rndButton, &rstButton })
    {
        b->setColour (juce::TextButton::buttonOnColourId, juce::Colour (palette[10]));
        b->setColour (juce::TextButton::buttonColourId, juce::Colour (palette[11]));
        b->setColour (juce::TextButton::textColourOnId, juce::Colour (palette[12]));
        b->setColour (juce::TextButton::textColourOffId, juce::Colour (palette[13]));
    }
}

juce::Rectangle<int> VkBrindle_RowControlPanel_RndRstButton::captionArea (int w, int h)
{
    // For a 40 x 100 lane the caption box is at x 2, 36 wide and 25 high; jmax keeps the width
    // from going below 0.
    return { 2, 0, juce::jmax (w - 4, 0), juce::roundToInt (0.25f * (float) h) };
}

void VkBrindle_RowControlPanel_RndRstButton::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    g.fillAll (juce::Colour (palette[1]));
    g.setFont (LookHelpers::fontFor ("Robot Bold", 0.2f * (float) h, true));
    g.setColour (juce::Colour (palette[6]));
    g.drawFittedText (caption, captionArea (w, h), juce::Justification::centredBottom, 1, 0.5f);
}

void VkBrindle_RowControlPanel_RndRstButton::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto bw = juce::jmax (w - 2, 0);
    const auto bh = juce::roundToInt (0.28f * (float) h);

    // For h 100 the R button spans y 35 to 63 and the C button y 69 to 97, both below the caption.
    rndButton.setBounds (1, juce::roundToInt (0.35f * (float) h), bw, bh);
    rstButton.setBounds (1, rndButton.getBottom() + juce::roundToInt (0.06f * (float) h), bw, bh);
}

void VkBrindle_RowControlPanel_RndRstButton::applyColours()
{
    colourButtons();
}

void VkBrindle_RowControlPanel_RndRstButton::handleAsyncUpdate() {}
