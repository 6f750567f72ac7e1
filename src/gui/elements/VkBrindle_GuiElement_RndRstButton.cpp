/*
 * Builds the two fixed-colour push buttons of one step, gives both the same look, name and
 * listener, and lays them side by side. Each button's component ID carries the step number and the
 * button's role, which is all the listener has to tell them apart.
 */
#include "gui/elements/VkBrindle_GuiElement_RndRstButton.h"

VkBrindle_GuiElement_RndRstButton::VkBrindle_GuiElement_RndRstButton (int step, juce::Button::Listener* editor)
{
    const auto prefix = "seqmode2_rndrststep_step" + juce::String (step);
    // Example: step 3 gives the IDs "seqmode2_rndrststep_step3_rnd" and
    // "seqmode2_rndrststep_step3_rst".
    const struct { juce::TextButton& button; const char* text; const char* suffix; } pair[] = {
        { rndButton, "R", "_rnd" },
        { rstButton, "C", "_rst" },
    };

    for (auto& b : pair)
    {
        // The name picks the look's normal size; the "Small" name would hide the body.
        b.button.setName ("RndRst Button");
        b.button.setLookAndFeel (&VkBrindle_CLAF_RndRstButton);

        if (editor != nullptr)
            b.button.addListener (editor);

        b.button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xFFCCCCCCu));
        b.button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xFF323232u));
        b.button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xFF121212u));
        b.button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xFFAAAAAAu));
        b.button.setButtonText (b.text);
        b.button.setComponentID (prefix + b.suffix);
        addAndMakeVisible (b.button);
    }

    setOpaque (true);
}

VkBrindle_GuiElement_RndRstButton::~VkBrindle_GuiElement_RndRstButton() = default;

void VkBrindle_GuiElement_RndRstButton::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (palette[69]));
}

void VkBrindle_GuiElement_RndRstButton::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    // Example: w = 60 gives bw 28, with R at 0..28 and C at 32..60, which leaves a 4-pixel strip
    // of background between them.
    const auto bw = juce::roundToInt (0.47f * (float) w);

    rndButton.setBounds (0, 0, bw, h);
    rstButton.setBounds (w - bw, 0, bw, h);
}

void VkBrindle_GuiElement_RndRstButton::handleAsyncUpdate() {}
