/*
 * Builds and lays out the editor's main container. The constructor wires the header buttons, the
 * mode panel and the snapshot footer to the listeners passed in. resized publishes the new width
 * through guiWidthValue before any child moves, then sizes the mode panel below the header and
 * places the header and footer controls as fractions of the container's size. paint fills the
 * header and body backgrounds and draws the title, and applyColours re-reads the skin-dependent
 * palette entries. Once started, the timer resets both copy-and-paste boxes and stops itself.
 */
#include "editor/VkBrindle_GuiMain.h"

#include "gui/elements/ButtonStrip.h"
#include "gui/elements/LayoutMath.h"

using LayoutMath::scaled;

namespace
{
// Item ID of the "--" entry. Snapshot n takes ID n + 1, so the eight snapshots use IDs 2 to 9 and
// never clash with this one; ComboBox IDs must be non-zero.
constexpr int noSnapshotItemId = 1;
constexpr int numSnapshots = 8;

constexpr juce::uint32 panicButtonColour = 0xFFCCCCCCu;
constexpr juce::uint32 panicButtonOnColour = 0xFF454545u;
constexpr juce::uint32 panicTextOffColour = 0xFF484848u;
constexpr juce::uint32 panicTextOnColour = 0xFFCCCCCCu;
constexpr juce::uint32 presetNameColour = 0xFFDDDDDDu;
constexpr juce::uint32 captionColourBeforeSkin = 0xFF808080u;

// Multiplies and then casts, which drops the fraction toward zero. For example, a width of 1252
// with 0.23 gives 287.96, so the result is 287.
int truncated (int size, float fraction) noexcept
{
    return (int) (fraction * (float) size);
}

// Shared by resized, for the mode panel's top edge, and by paint, for where the body fill starts,
// so the two always agree.
int headerHeight (int h) noexcept
{
    return scaled (h, 0.06f);
}

// Applies the text, ID, name, look and listener that every header-style button needs. An empty
// text or name is simply left empty.
void setUpHeaderButton (juce::TextButton& button, const juce::String& text, const juce::String& componentID,
                        const juce::String& name, juce::LookAndFeel& look, juce::Button::Listener* listener)
{
    button.setButtonText (text);
    button.setComponentID (componentID);
    button.setName (name);
    button.setLookAndFeel (&look);
    button.addListener (listener);
}
} // namespace

VkBrindle_GuiMain::VkBrindle_GuiMain (juce::AudioProcessorValueTreeState& state,
                                      juce::Slider::Listener* sliderListener,
                                      juce::Button::Listener* buttonListener,
                                      juce::ComboBox::Listener* comboListener,
                                      int* selectedTabIndex,
                                      const std::atomic<int>* knobRangeOctaves,
                                      const juce::String& versionTextToShow,
                                      juce::Value presetName,
                                      int transposerNote,
                                      const RetriggerNotes& retriggerNotes,
                                      int baseMidiNote,
                                      juce::Value row1StepValue,
                                      juce::Value row2StepValue,
                                      juce::Value row3StepValue,
                                      juce::Value row1RootValue,
                                      juce::Value row1ScaleValue,
                                      juce::Value customScaleOn,
                                      juce::Value customScaleRoot)
    : versionText (versionTextToShow), guiWidthValue (juce::var (1252.0))
{
    // The label's text now shares the source of the preset name Value, so a change on either side
    // shows on the other without a listener.
    presetNameLabel.getTextValue().referTo (presetName);
    buildPanicMuteAndLearn (state, buttonListener);

    // Below the header, under the footer controls.
    modePanel = std::make_unique<VkBrindle_ModePanel_Brindle> (
        state, sliderListener, buttonListener, comboListener, selectedTabIndex, knobRangeOctaves, transposerNote,
        retriggerNotes, baseMidiNote, guiWidthValue, row1StepValue, row2StepValue, row3StepValue, row1RootValue,
        row1ScaleValue, customScaleOn, customScaleRoot);
    // The panel receives guiWidthValue at construction, so until the first resized it sees the
    // initial 1252 from the initializer list.
    addAndMakeVisible (*modePanel);

    buildHeaderRow (buttonListener);
    buildFooter (state, buttonListener, comboListener);

    // paint fills every pixel with fillAll, so nothing behind this component needs painting.
    setOpaque (true);
    stopTimer();
}

VkBrindle_GuiMain::~VkBrindle_GuiMain()
{
    stopTimer();
    // Members are destroyed in reverse order of declaration, and modePanel is declared first.
    // Releasing it here makes it go first instead of last.
    modePanel.reset();
}

void VkBrindle_GuiMain::buildPanicMuteAndLearn (juce::AudioProcessorValueTreeState& state,
                                                juce::Button::Listener* buttonListener)
{
    // These colours are set on the look-and-feel object, not on the button. They therefore reach
    // every button that uses VkCLAF_MidiPanicButton.
    VkCLAF_MidiPanicButton.setColour (juce::TextButton::buttonColourId, juce::Colour (panicButtonColour));
    VkCLAF_MidiPanicButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (panicButtonOnColour));
    VkCLAF_MidiPanicButton.setColour (juce::TextButton::textColourOffId, juce::Colour (panicTextOffColour));
    VkCLAF_MidiPanicButton.setColour (juce::TextButton::textColourOnId, juce::Colour (panicTextOnColour));
    setUpHeaderButton (panicButton, "Panic", "midipanic", {}, VkCLAF_MidiPanicButton, buttonListener);
    addAndMakeVisible (panicButton);

    muteButton.setButtonText ("Mute");
    muteButton.setName ("Mute");
    muteButton.setLookAndFeel (&VkCLAF_MidiMuteButton);
    muteButton.setClickingTogglesState (true);
    addAndMakeVisible (muteButton);
    // Mute gets no listener and no component ID, so it acts only through this binding to the
    // "brindle_midimute" parameter.
    muteAttachment = std::make_unique<ButtonBinding> (state, "brindle_midimute", muteButton);

    setUpHeaderButton (midiLearnButton, "Midi Learn", "midilearn", {}, VkCLAF_MidiMuteButton, buttonListener);
    // With clicking toggling the state, JUCE flips the toggle before the listener hears the click,
    // so the listener already sees the new state.
    midiLearnButton.setClickingTogglesState (true);
    addAndMakeVisible (midiLearnButton);
}

void VkBrindle_GuiMain::buildHeaderRow (juce::Button::Listener* buttonListener)
{
    const juce::String menuButtons ("Menu Buttons");
    setUpHeaderButton (pluginMenuButton, "Menu", "plugin_menu", menuButtons, VkBrindle_CLAF_MenuButton,
                       buttonListener);
    addAndMakeVisible (pluginMenuButton);
    // Left without text, because presetNameLabel is placed over it and shows the preset name.
    setUpHeaderButton (presetButton, {}, "button_preset", menuButtons, VkBrindle_CLAF_MenuButton, buttonListener);
    addAndMakeVisible (presetButton);
    setUpHeaderButton (presetLeftButton, "R", "button_preset_left", menuButtons, VkBrindle_CLAF_MenuButton,
                       buttonListener);
    addAndMakeVisible (presetLeftButton);
    setUpHeaderButton (presetRightButton, "Q", "button_preset_right", menuButtons, VkBrindle_CLAF_MenuButton,
                       buttonListener);
    addAndMakeVisible (presetRightButton);
    setUpHeaderButton (versionButton, "ver " + versionText, {}, menuButtons, VkBrindle_CLAF_MenuButton,
                       buttonListener);
    // Takes no clicks, so it only displays the version; clicks on it fall through to this
    // container.
    versionButton.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (versionButton);

    for (auto* button : { &undoButton, &redoButton })
    {
        const bool undo = button == &undoButton;
        setUpHeaderButton (*button, undo ? "Undo" : "Redo", undo ? "undo" : "redo", "Undo/Redo Buttons",
                           VkCLAF_UndoRedoButton, buttonListener);
        button->setColour (juce::TextButton::buttonColourId, juce::Colours::white);
        // Both buttons start in the disabled text colour until setUndoButtonEnabled or
        // setRedoButtonEnabled is called.
        button->setColour (juce::TextButton::textColourOffId, juce::Colour (undoRedoDisabledTextColour));
        addAndMakeVisible (*button);
    }

    companyLabel.setLookAndFeel (&VkCLAF_CompanyLabel);
    addAndMakeVisible (companyLabel);

    // Over the preset button, letting its clicks through to it.
    presetNameLabel.setJustificationType (juce::Justification::centred);
    presetNameLabel.setInterceptsMouseClicks (false, true);
    // Set on the shared look-and-feel rather than on the label, like the panic colours above.
    VkCLAF_PresetNameLabel.setColour (juce::Label::textColourId, juce::Colour (presetNameColour));
    presetNameLabel.setLookAndFeel (&VkCLAF_PresetNameLabel);
    addAndMakeVisible (presetNameLabel);
}

void VkBrindle_GuiMain::buildFooter (juce::AudioProcessorValueTreeState& state,
                                     juce::Button::Listener* buttonListener,
                                     juce::ComboBox::Listener* comboListener)
{
    setUpCaption (snapshotLabel, "Snapshot");

    // The selector is created with the state only and no listener. layOutFooter positions it with
    // a scale transform rather than plain bounds.
    snapshotSelector = std::make_unique<VkBrindle_SnapshotButton> (state);
    addAndMakeVisible (*snapshotSelector);

    setUpCaption (copyPasteLabel, "Copy & Paste");
    setUpCaption (copyArrowLabel, ">");
    setUpCaption (pasteArrowLabel, ">");

    setUpSnapshotBox (copySourceBox, "copypaste_copy", "Copy from", comboListener);
    setUpSnapshotBox (pasteTargetBox, "copypaste_paste", "Paste to", comboListener);

    setUpHeaderButton (pushButton, "Push", "copypaste_push", {}, VkCLAF_CopyPastePushButton, buttonListener);
    // Palette index 61 is applied again in applyColours, so the button follows skin changes.
    ButtonStrip::colourButton (pushButton, palette, 61);
    addAndMakeVisible (pushButton);
}

void VkBrindle_GuiMain::setUpCaption (juce::Label& caption, const juce::String& text)
{
    caption.setText (text, juce::dontSendNotification);
    caption.setLookAndFeel (&VkBrindle_PanelLabel);
    caption.setEditable (false, false, false);
    caption.setInterceptsMouseClicks (false, false);
    // This grey only holds until applyColours replaces it with palette[67].
    caption.setColour (juce::Label::textColourId, juce::Colour (captionColourBeforeSkin));
    caption.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (caption);
}

void VkBrindle_GuiMain::setUpSnapshotBox (juce::ComboBox& box, const juce::String& boxID,
                                          const juce::String& tooltip, juce::ComboBox::Listener* comboListener)
{
    box.setComponentID (boxID);
    box.setTooltip (tooltip);
    box.setLookAndFeel (&VkBrindle_CLAF_FlatComboBox);
    box.setEditableText (false);
    box.setJustificationType (juce::Justification::centredLeft);
    box.addListener (comboListener);
    // The same two palette entries are read again in applyColours.
    box.setColour (juce::ComboBox::backgroundColourId, juce::Colour (palette[65]));
    box.setColour (juce::ComboBox::textColourId, juce::Colour (palette[66]));

    box.addItem ("--", noSnapshotItemId);
    for (int n = 1; n <= numSnapshots; ++n)
        box.addItem (juce::String (n), n + 1);

    // Asynchronous, so the editor hears "no snapshot" once it is listening.
    box.setSelectedId (noSnapshotItemId, juce::sendNotificationAsync);
    addAndMakeVisible (box);
}

void VkBrindle_GuiMain::setUndoButtonEnabled (bool enabled)
{
    undoButton.setColour (juce::TextButton::textColourOffId,
                          juce::Colour (enabled ? undoRedoEnabledTextColour : undoRedoDisabledTextColour));
    undoButton.setEnabled (enabled);
}

void VkBrindle_GuiMain::setRedoButtonEnabled (bool enabled)
{
    redoButton.setColour (juce::TextButton::textColourOffId,
                          juce::Colour (enabled ? undoRedoEnabledTextColour : undoRedoDisabledTextColour));
    redoButton.setEnabled (enabled);
}

//==============================================================================
void VkBrindle_GuiMain::resized()
{
    const int w = getWidth();
    const int h = getHeight();

    // Runs first, so the panels know the new width before the mode panel's setBounds lays them
    // out.
    publishWidth (w);

    const int hdr = headerHeight (h);
    // jmax keeps the height at 0 when the container is shorter than the header.
    modePanel->setBounds (0, hdr, w, juce::jmax (0, h - hdr));

    layOutHeader (w, h);
    layOutFooter (w, h);
}

void VkBrindle_GuiMain::publishWidth (int width)
{
    const juce::var newWidth ((double) width);

    // Returns early when the width is unchanged, for example on a height-only resize. A first
    // resize to exactly 1252 also sends nothing, because the panels already hold that value.
    if (guiWidthValue.getValue().equalsWithSameType (newWidth))
        return;

    // Told at once, not from the message loop: the panels that scale their
    // designs by the width must have it before the layout below reaches them.
    guiWidthValue.setValue (newWidth);
    // setValue alone posts its notification to the message loop. sendChangeMessage with true
    // delivers it synchronously.
    guiWidthValue.getValueSource().sendChangeMessage (true);
}

void VkBrindle_GuiMain::layOutHeader (int w, int h)
{
    const auto nonNegative = [] (int size) { return juce::jmax (0, size); };

    // The company label is anchored at about 91.7% of the width. Its width runs to 0.3% short of
    // the right edge, and its height is what remains above 94.5% of the height below makerY.
    const int makerX = scaled (w, 0.917f);
    const int makerY = scaled (h, 0.0254f);
    companyLabel.setBounds (makerX, makerY, nonNegative (w - makerX - scaled (w, 0.003f)),
                            nonNegative (h - makerY - scaled (h, 0.945f)));

    const int y1 = scaled (h, 0.0135f);
    const int h1 = nonNegative (h - y1 - scaled (h, 0.952f));
    const int gap = scaled (w, 0.005f);
    // At a width of 1252, versionX is 287 and versionW is 87.
    const int versionX = truncated (w, 0.23f);
    const int versionW = truncated (w, 0.07f);
    versionButton.setBounds (versionX, y1, versionW, h1);

    // Each button chains from the previous one's right edge plus gap. At a width of 1252, the menu
    // button starts near 287 + 87 + 106 + 2 × gap and is 85 wide.
    pluginMenuButton.setBounds (versionX + versionW + truncated (w, 0.085f) + 2 * gap, y1, truncated (w, 0.068f), h1);
    presetButton.setBounds (pluginMenuButton.getRight() + gap, y1, truncated (w, 0.2f), h1);
    // Given the preset button's exact bounds, so the label sits over it.
    presetNameLabel.setBounds (presetButton.getBounds());
    presetLeftButton.setBounds (presetButton.getRight() + gap, y1, truncated (w, 0.02f), h1);
    presetRightButton.setBounds (presetLeftButton.getRight() + gap, y1, truncated (w, 0.02f), h1);

    const int undoW = scaled (w, 0.03f);
    const int undoH = truncated (h, 0.043f);
    // Centres the undo and redo buttons vertically on the header row using integer halves, then
    // nudges them down by 0.2% of the height.
    const int undoY = y1 + h1 / 2 - undoH / 2 + scaled (h, 0.002f);
    undoButton.setBounds (scaled (w, 0.15f), undoY, undoW, undoH);
    redoButton.setBounds (undoButton.getRight() + scaled (w, 0.004f), undoY, undoW, undoH);

    const int rightY = scaled (h, 0.0133f);
    const int rightH = scaled (h, 0.0329f);
    // The right-hand group starts at 73.5% of the width. Midi learn and panic each follow the
    // previous right edge with a 1% gap.
    muteButton.setBounds (scaled (w, 0.735f), rightY, scaled (w, 0.0425f), rightH);
    midiLearnButton.setBounds (muteButton.getRight() + truncated (w, 0.01f), rightY, scaled (w, 0.059f), rightH);
    panicButton.setBounds (midiLearnButton.getRight() + truncated (w, 0.01f), rightY, scaled (w, 0.042f), rightH);
}

void VkBrindle_GuiMain::layOutFooter (int w, int h)
{
    const int y2 = scaled (h, 0.962f);
    const int h2 = juce::jmax (0, h - y2 - scaled (h, 0.012f));
    // Caption width is w − 0.16w − 0.77w, roughly 7% of the width. The same width is used for both
    // captions.
    const int captionW = juce::jmax (0, w - scaled (w, 0.16f) - scaled (w, 0.77f));
    const int boxW = scaled (w, 0.035f);
    const int arrowW = scaled (w, 0.017f);

    snapshotLabel.setBounds (scaled (w, 0.16f), y2, captionW, h2);
    copyPasteLabel.setBounds (scaled (w, 0.433f), y2, captionW, h2);
    // The copy box, arrow, paste box, arrow and push button each chain from the previous right
    // edge with small gaps.
    copySourceBox.setBounds (copyPasteLabel.getRight() + scaled (w, 0.01f), y2, boxW, h2);
    copyArrowLabel.setBounds (copySourceBox.getRight() + scaled (w, 0.006f), y2, arrowW, h2);
    pasteTargetBox.setBounds (copyArrowLabel.getRight() + scaled (w, 0.005f), y2, boxW, h2);
    pasteArrowLabel.setBounds (pasteTargetBox.getRight() + scaled (w, 0.006f), y2, arrowW, h2);
    pushButton.setBounds (pasteArrowLabel.getRight() + scaled (w, 0.005f), y2, boxW, h2);

    // Drawn in design pixels and scaled about the container's origin as one
    // picture, by the width the panels were told. A container of no width
    // shows nothing, and a scale of 0 would leave no way back to the
    // selector's own coordinates.
    const auto scale = (float) (double) guiWidthValue.getValue() / referenceWidth;

    // The bounds are in design pixels and the transform scales them about the parent's origin. At
    // a scale of 0.5, the selector lands near (143, 365) at about 124 × 11.
    if (scale > 0.0f)
    {
        snapshotSelector->setBounds (selectorX, selectorY, selectorW, selectorH);
        snapshotSelector->setTransform (juce::AffineTransform::scale (scale));
    }
    else
    {
        // The transform is cleared before the bounds are emptied, so the empty bounds are not
        // interpreted through an old scale.
        snapshotSelector->setTransform ({});
        snapshotSelector->setBounds ({});
    }
}

//==============================================================================
juce::Rectangle<int> VkBrindle_GuiMain::titleArea (int w, int h)
{
    // The width-based margin is used as the top offset and is also subtracted twice from both the
    // width and the height. This leaves about 0.123w by (0.065h − 0.016w), clamped at 0.
    const int margin = scaled (w, 0.008f);
    return { scaled (w, 0.01f), margin,
             juce::jmax (0, w - 2 * margin - scaled (w, 0.001f) - scaled (w, 0.86f)),
             juce::jmax (0, h - 2 * margin - scaled (h, 0.935f)) };
}

void VkBrindle_GuiMain::paint (juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();

    // The header colour covers the whole area first, and the body fill below then paints over
    // everything under the header.
    g.fillAll (juce::Colour (headerColour));

    g.setColour (juce::Colour (headerLineColour));
    // A one-pixel line at 5.7% of the height, just above where the body fill starts at 6%.
    g.fillRect (0, scaled (h, 0.057f), w, 1);

    const int hdr = headerHeight (h);
    g.setColour (juce::Colour (palette[71]).darker (0.1f));
    g.fillRect (0, hdr, w, juce::jmax (0, h - hdr));

    const auto title = titleArea (w, h);
    g.setColour (juce::Colour (titleColour));
    // The font height equals the title area's height. drawFittedText keeps one line and may
    // squeeze the text to half its width before truncating it.
    g.setFont (juce::Font ("Robot Bold", (float) title.getHeight(), juce::Font::bold));
    g.drawFittedText ("VK-Brindle", title, juce::Justification::centred, 1, 0.5f);
}

void VkBrindle_GuiMain::applyColours()
{
    // Passes the skin number to the panel and the selector. The rest repeats the palette lookups
    // made at construction, so those controls pick up the palette's current entries.
    const int skin = skinNumber();

    modePanel->setColourTheme (skin);

    snapshotSelector->setColourTheme (skin);

    for (auto* box : { &copySourceBox, &pasteTargetBox })
    {
        box->setColour (juce::ComboBox::backgroundColourId, juce::Colour (palette[65]));
        box->setColour (juce::ComboBox::textColourId, juce::Colour (palette[66]));
    }

    for (auto* caption : { &snapshotLabel, &copyPasteLabel, &copyArrowLabel, &pasteArrowLabel })
        caption->setColour (juce::Label::textColourId, juce::Colour (palette[67]));

    ButtonStrip::colourButton (pushButton, palette, 61);
}

void VkBrindle_GuiMain::timerCallback()
{
    // ComboBox notifies only when the selection actually changes, so a box already on "--" reports
    // nothing.
    copySourceBox.setSelectedId (noSnapshotItemId, juce::sendNotificationAsync);
    pasteTargetBox.setSelectedId (noSnapshotItemId, juce::sendNotificationAsync);
    // Stopping here makes each start of the timer fire only once.
    stopTimer();
}

void VkBrindle_GuiMain::handleAsyncUpdate()
{
    // AsyncUpdater merges any number of triggers into a single repaint on the message thread.
    repaint();
}
