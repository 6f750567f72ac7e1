/*
 * Builds row 1's custom-scale panel: twelve toggle keys and a root menu, each bound to its
 * parameter, plus Save and Load buttons that report to a listener. resized places the menu strip
 * and buttons along the bottom and then calls layoutKeyButtons, which repeats the strip arithmetic
 * to find the space left above for the keys. Colours come from the palette at construction and are
 * reapplied by applyColours. The destructor releases every binding before the member controls it
 * refers to are destroyed.
 */
#include "gui/panels/VkBrindle_CustomScalePanel.h"

#include "gui/elements/ButtonStrip.h"
#include "gui/panels/PanelMenuLook.h"

VkBrindle_CustomScalePanel::VkBrindle_CustomScalePanel (juce::AudioProcessorValueTreeState& state,
                                                        juce::Button::Listener* buttonListener)
{
    for (int k = 0; k < numKeys; ++k)
    {
        auto& key = keyButtons[(size_t) k];
        key.setName ("KeyButtons");
        key.setLookAndFeel (&VkCLAF_CustomKeyCompKeyButton);
        // Each click flips the toggle state, which is what the key's binding follows as the on/off
        // value.
        key.setClickingTogglesState (true);
        colourKey (k);
        addAndMakeVisible (key);
    }

    // Key k is bound to "customkey" k + 1, so index 0 (C) uses "customkey1" and index 11 (B)
    // "customkey12".
    for (int k = 0; k < numKeys; ++k)
        keyAttachments[(size_t) k] = std::make_unique<ButtonBinding> (state, "customkey" + juce::String (k + 1),
                                                                      keyButtons[(size_t) k]);

    rootMenu.setName ("Custom Scale Root");
    PanelMenuLook::setUp (rootMenu, VkBrindle_CLAF_FlatComboBox2);
    rootMenu.addListener (this);
    rootMenu.setComponentID ("custom_root");
    PanelMenuLook::colour (rootMenu, palette);
    addAndMakeVisible (rootMenu);
    // The items exist before the binding is made, so IDs 1 .. 12 are available for any selection
    // the binding sets.
    PanelMenuLook::addNoteNames (rootMenu);
    rootAttachment = std::make_unique<ComboBinding> (state, "brindle_customscaleroot", rootMenu);

    const struct { juce::TextButton& button; const char* text; const char* id; } actions[] = {
        { saveButton, "Save", "customScale_save" },
        { loadButton, "Load", "customScale_load" },
    };

    for (auto& a : actions)
    {
        a.button.setLookAndFeel (&VkBrindle_CLAF_ReTrigButton);

        // With a null listener the buttons are still shown, but their clicks reach nobody.
        if (buttonListener != nullptr)
            a.button.addListener (buttonListener);

        a.button.setButtonText (a.text);
        a.button.setComponentID (a.id);
        ButtonStrip::colourButton (a.button, palette, 15);
        addAndMakeVisible (a.button);
    }

    setOpaque (true);
}

VkBrindle_CustomScalePanel::~VkBrindle_CustomScalePanel()
{
    stopTimer();

    // Bindings go in the body, before any member button or menu is destroyed.
    for (auto& attachment : keyAttachments)
        attachment.reset();

    rootAttachment.reset();
}

bool VkBrindle_CustomScalePanel::isWhiteKey (int k) noexcept
{
    // The double modulo wraps any int into 0 .. 11: -1 becomes 11 (B, white) and 13 becomes 1 (C#,
    // black).
    k = ((k % 12) + 12) % 12;
    return k != 1 && k != 3 && k != 6 && k != 8 && k != 10;
}

void VkBrindle_CustomScalePanel::colourKey (int k)
{
    auto& key = keyButtons[(size_t) k];
    // White keys use palette word 53 and black keys word 54 when off; both use word 56 when on.
    key.setColour (juce::TextButton::buttonColourId, juce::Colour (palette[isWhiteKey (k) ? 53 : 54]));
    key.setColour (juce::TextButton::buttonOnColourId, juce::Colour (palette[56]));
}

void VkBrindle_CustomScalePanel::comboBoxChanged (juce::ComboBox* box)
{
    // The keys do not depend on the root; laying them out again keeps them
    // where they are.
    if (box != nullptr && box->getComponentID() == "custom_root")
        layoutKeyButtons();
}

void VkBrindle_CustomScalePanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (palette[1]));
}

void VkBrindle_CustomScalePanel::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    // hc is the height clamped to zero, so a negative height cannot make the strip or offsets
    // negative.
    const auto hc = juce::jmax (0, h);

    // Worked example, h = 200: strip = 71, bottom = 196, top = min (200 - 71 + 10, 196) = 139, so
    // the strip is 57 high.
    const auto strip = juce::jmin (juce::roundToInt (0.355f * (float) h), hc);
    const auto bottom = juce::roundToInt (0.98f * (float) h);
    const auto top = juce::jmin (hc - strip + juce::jmax (2, juce::roundToInt (0.05f * (float) h)), bottom);
    const auto stripHeight = bottom - top;

    // Worked example, w = 400: x0 = 9 and rootWidth = 112; right = 396 and xs = 143; buttonWidth =
    // (int) (0.455 * 253) = 115; Load starts at 143 + 115 + 14 = 272 and ends at 387, inside
    // right.
    const auto x0 = juce::jmax (1, juce::roundToInt (0.023f * (float) w));
    const auto rootWidth = (int) (0.28f * (float) w);
    rootMenu.setBounds (x0, top, rootWidth, stripHeight);

    const auto right = (int) (0.99f * (float) w);
    const auto xs = juce::jmin (x0 + rootWidth + juce::jmax (1, juce::roundToInt (0.055f * (float) w)), right);
    const auto buttonWidth = (int) (0.455f * (float) (right - xs));
    saveButton.setBounds (xs, top, buttonWidth, stripHeight);
    loadButton.setBounds (xs + buttonWidth + juce::jmax (2, juce::roundToInt (0.035f * (float) w)), top, buttonWidth,
                          stripHeight);

    layoutKeyButtons();
}

void VkBrindle_CustomScalePanel::layoutKeyButtons()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto hc = juce::jmax (0, h);

    // upper is the strip's top, found with the same formula as resized, so the keys end where the
    // strip begins; for h = 200, upper = 129 and whiteTop = 69.
    const auto upper = hc - juce::jmin (juce::roundToInt (0.355f * (float) h), hc);
    const auto whiteTop = juce::jmin (juce::roundToInt (0.345f * (float) h), upper);
    // Seven white keys share the width less a 2-pixel margin on each side; w = 400 gives 56 per
    // key.
    const auto keyWidth = juce::jmax (0, w - 4) / 7;

    int white = 0;

    // White keys are placed in order C D E F G A B at x = 2 + n * keyWidth, n counting only white
    // keys.
    for (int k = 0; k < numKeys; ++k)
        if (isWhiteKey (k))
            keyButtons[(size_t) k].setBounds (2 + (white++) * keyWidth, whiteTop, keyWidth, upper - whiteTop);

    // Each black key as wide as a white one, from the middle of the white key
    // below its left half to the middle of the next.
    const auto blackBottom = whiteTop - juce::jmax (1, juce::roundToInt (0.015f * (float) h));
    // The black keys form their own row above the white ones, from y 1 to just above whiteTop;
    // jmin keeps the height from going negative when blackBottom is below 1.
    const auto blackTop = juce::jmin (1, blackBottom);
    const auto cSharpX = keyButtons[0].getX() + keyButtons[0].getWidth() / 2;
    // Index 5 is F; for w = 400 the white F sits at 170, so F# starts at 198.
    const auto fSharpX = keyButtons[5].getX() + keyButtons[5].getWidth() / 2;
    const std::pair<int, int> blacks[] = { { 1, cSharpX }, { 3, cSharpX + keyWidth }, { 6, fSharpX },
                                           { 8, fSharpX + keyWidth }, { 10, fSharpX + 2 * keyWidth } };

    for (auto [k, x] : blacks)
        keyButtons[(size_t) k].setBounds (x, blackTop, keyWidth, blackBottom - blackTop);
}

void VkBrindle_CustomScalePanel::applyColours()
{
    // The same palette words as in the constructor, so a new palette reaches every control.
    PanelMenuLook::colour (rootMenu, palette);

    for (int k = 0; k < numKeys; ++k)
        colourKey (k);

    ButtonStrip::colourButton (saveButton, palette, 15);
    ButtonStrip::colourButton (loadButton, palette, 15);
}
