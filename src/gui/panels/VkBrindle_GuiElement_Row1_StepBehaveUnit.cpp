/*
 * Builds one row-1 step's strip of controls and stacks them, each at full width, in the seven rows
 * that the static layout computes from fractions of the strip's height. The constructor creates
 * one octave selector, three number boxes, the Tie and Mute toggles and the random and reset pair.
 * resized hands layout's rows to them in that same order. applyColours passes the skin number only
 * to the selector, the boxes and the pair. The destructor frees the toggle bindings first, while
 * the toggles they watch still exist.
 */
#include "gui/panels/VkBrindle_GuiElement_Row1_StepBehaveUnit.h"

VkBrindle_GuiElement_Row1_StepBehaveUnit::VkBrindle_GuiElement_Row1_StepBehaveUnit (
    int step, juce::AudioProcessorValueTreeState& state, juce::Button::Listener* buttonListener, juce::Value guiWidth)
{
    // Set on the look, which draws the toggles' texts from its own table: no skin reaches them.
    VkBrindle_CLAF_TieMuteButton.setColour (juce::TextButton::textColourOffId, juce::Colour (0xFFCCCCCCu));
    VkBrindle_CLAF_TieMuteButton.setColour (juce::TextButton::textColourOnId, juce::Colour (0xFF121212u));

    addAndMakeVisible (octaveSelectors.add (new VkBrindle_GuiElement_MultiButton (step, state, guiWidth)));

    // resized puts numberBoxes[k] at rows[1 + k], so this order decides the rows: velocity in row
    // 1, gate in row 2 and probability in row 3.
    for (int kind : { GuiElement_NumbBox::velocity, GuiElement_NumbBox::gate, GuiElement_NumbBox::probability })
        addAndMakeVisible (numberBoxes.add (new GuiElement_NumbBox (kind, step, state)));

    // The table holds references to the member buttons, so the loop below sets up the real toggles
    // with one shared look, name and toggling behaviour.
    const struct { juce::TextButton& button; const char* text; const char* lane; } toggles[] = {
        { tieButton, "Tie", "tie" },
        { muteButton, "Mute", "mute" },
    };

    for (auto& t : toggles)
    {
        t.button.setName ("Flat Button");
        t.button.setClickingTogglesState (true);
        t.button.setLookAndFeel (&VkBrindle_CLAF_TieMuteButton);
        t.button.setButtonText (t.text);
        addAndMakeVisible (t.button);

        // For step 3 the Tie toggle gets "brindle_row1_step3tie", with no separator before the
        // lane. The same string serves as the component ID and as the parameter ID that the
        // binding attaches to.
        const auto id = "brindle_row1_step" + juce::String (step) + t.lane;
        t.button.setComponentID (id);
        toggleAttachments.add (new ButtonBinding (state, id, t.button));
    }

    rndRstButton = std::make_unique<VkBrindle_GuiElement_RndRstButton> (step, buttonListener);
    addAndMakeVisible (*rndRstButton);

    setOpaque (true);
}

VkBrindle_GuiElement_Row1_StepBehaveUnit::~VkBrindle_GuiElement_Row1_StepBehaveUnit()
{
    // The bindings are cleared before the child controls are freed. The toggles themselves are
    // members, so they are destroyed after this body.
    toggleAttachments.clear();
    rndRstButton.reset();
    numberBoxes.clear();
    octaveSelectors.clear();
}

std::array<juce::Rectangle<int>, 7> VkBrindle_GuiElement_Row1_StepBehaveUnit::layout (int w, int height)
{
    const auto H = (float) height;
    const auto part = [H] (float fraction) { return juce::roundToInt (fraction * H); };

    // Worked example at height 400: gap 10, boxHeight 48, toggleHeight 44, gap13 13, gap16 16,
    // octaveHeight 42. That gives y1 55, y2 113, y3 171, y4 235, y5 289, y6 346, and a pair height
    // of 400 − 5 − 346 = 49.
    const auto gap = part (0.0258f);
    const auto boxHeight = part (0.1205f);
    const auto toggleHeight = part (0.11f);
    const auto gap13 = juce::roundToInt (1.3f * (float) gap);
    const auto gap16 = juce::roundToInt (1.6f * (float) gap);
    const auto octaveHeight = part (0.105f);

    const auto y1 = octaveHeight + gap13;
    const auto y2 = y1 + boxHeight + gap;
    const auto y3 = y2 + boxHeight + gap;
    const auto y4 = y3 + boxHeight + gap16;
    const auto y5 = y4 + toggleHeight + gap;
    const auto y6 = y5 + toggleHeight + gap13;
    // Ends half a gap above the bottom.
    const auto pairHeight = juce::jmax (0, height - juce::roundToInt (0.5f * (float) gap) - y6);

    return { juce::Rectangle<int> (0, 0, w, octaveHeight),
             { 0, y1, w, boxHeight },
             { 0, y2, w, boxHeight },
             { 0, y3, w, boxHeight },
             { 0, y4, w, toggleHeight },
             { 0, y5, w, toggleHeight },
             { 0, y6, w, pairHeight } };
}

void VkBrindle_GuiElement_Row1_StepBehaveUnit::resized()
{
    const auto rows = layout (getWidth(), getHeight());

    // OwnedArray's operator[] yields nullptr for a missing index, so an empty selector array is
    // skipped here rather than dereferenced.
    if (auto* selector = octaveSelectors[0])
        selector->setBounds (rows[0]);

    for (int k = 0; k < numberBoxes.size(); ++k)
        numberBoxes[k]->setBounds (rows[(size_t) (1 + k)]);

    tieButton.setBounds (rows[4]);
    muteButton.setBounds (rows[5]);

    // The pair is the only child held by unique_ptr, so it gets a null check here.
    if (rndRstButton != nullptr)
        rndRstButton->setBounds (rows[6]);
}

void VkBrindle_GuiElement_Row1_StepBehaveUnit::paint (juce::Graphics& g)
{
    // Palette entry 69 is also the colour that the enclosing column paints its cell background
    // with, so the strip blends into the cell.
    g.fillAll (juce::Colour (palette[69]));
}

// The toggles are left out on purpose: their text colours stay as the constructor set them,
// whatever the skin.
void VkBrindle_GuiElement_Row1_StepBehaveUnit::applyColours()
{
    const auto skin = skinNumber();

    for (auto* selector : octaveSelectors)
        selector->setColourTheme (skin);

    for (auto* box : numberBoxes)
        box->setColourTheme (skin);

    if (rndRstButton != nullptr)
        rndRstButton->setColourTheme (skin);
}
