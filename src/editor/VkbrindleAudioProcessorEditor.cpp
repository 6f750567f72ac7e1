#include "editor/VkbrindleAudioProcessorEditor.h"


namespace
{
/** The menus whose pick the editor stores, with the item IDs each menu has:
    a pick outside them (no selection is ID 0) is ignored. */
enum class ComboTarget { baseNote, transposerNote, retriggerNote, copySource, pasteTarget };

struct ComboRoute
{
    const char* componentId;
    ComboTarget target;
    int firstItemId, lastItemId;
    int retriggerSlot;
};

const ComboRoute comboRoutes[] = {
    { "basemidinote", ComboTarget::baseNote, 1, 8, 0 },             // "12" .. "96"
    { "miditransp_assignmenu", ComboTarget::transposerNote, 1, 9, 0 },   // "C0" .. "C8"
    { "midiReTrigger_assignedNote1", ComboTarget::retriggerNote, 1, 129, 0 },   // "---", notes 0..127
    { "midiReTrigger_assignedNote2", ComboTarget::retriggerNote, 1, 129, 1 },
    { "midiReTrigger_assignedNote3", ComboTarget::retriggerNote, 1, 129, 2 },
    { "copypaste_copy", ComboTarget::copySource, 1, 9, 0 },        // "--", snapshots "1" .. "8"
    { "copypaste_paste", ComboTarget::pasteTarget, 1, 9, 0 },
};

// The corner handle's side, as a fraction of the window's width.
constexpr float resizerSideFraction = 0.018f;
constexpr int resizerInset = 2;

// Corner drags stay within these multiples of the design size.
constexpr float smallestScale = 0.4f;
constexpr float largestScale = 5.0f;

constexpr int numSkins = 5;
} // namespace

VkbrindleAudioProcessorEditor::VkbrindleAudioProcessorEditor (VkbrindleAudioProcessor& owner)
    : juce::AudioProcessorEditor (owner),
      processor (owner),
      customLookAndFeel (sharedLook.getLook())
{
    // The shared look is the default by now, with the editor's colours and
    // "Robot Bold" as the default sans-serif face.
    tooltipWindow.setLookAndFeel (&customLookAndFeel);

    auto& engine = *processor.engine;
    guiMain = std::make_unique<VkBrindle_GuiMain> (
        *processor.valueTreeState, this, this, this, &processor.selectedTabIndex, &processor.knobRangeOctaves,
        processor.pluginVersionText, processor.presetName, processor.transposerNote.load(),
        processor.retriggerNotes, processor.baseMidiNote.load(), engine.row1StepValue, engine.row2StepValue,
        engine.row3StepValue, processor.row1RootValue, processor.row1ScaleValue, engine.seqUnit.customScaleOn,
        engine.seqUnit.customScaleRoot);

    // The selector starts at "-"; after a reopen it must show the lane that
    // a set-all drag writes, which the processor keeps.
    showSetAllTarget();
    actions.startCopyPasteBoxReset = [this] (int delayMs) { guiMain->startTimer (delayMs); };
    actions.showPresetMenu = [this] { menuActions.presetButtonClicked (guiMain->presetButton); };
    actions.previousPreset = [this] { menuActions.presetArrowClicked (false); };
    actions.nextPreset = [this] { menuActions.presetArrowClicked (true); };
    actions.showPluginMenu = [this] { menuActions.pluginMenuClicked (guiMain->pluginMenuButton); };
    actions.saveCustomScale = [this] { menuActions.saveCustomScale(); };
    actions.loadCustomScale = [this] { menuActions.loadCustomScale(); };

    applyStoredSkin();
    handOverCustomScaleText (engine.seqUnit.customScaleText.toString());

    addAndMakeVisible (*guiMain);
    guiMain->addMouseListener (this, true);

    // Linked before listening, so opening the window starts no hand-over.
    customScaleText.referTo (engine.seqUnit.customScaleText);
    customScaleText.addListener (this);

    resizer = std::make_unique<juce::ResizableCornerComponent> (this, &constrainer);
    addAndMakeVisible (*resizer);

    constrainer.setSizeLimits ((int) (baseWidth * smallestScale), (int) (baseHeight * smallestScale),
                               (int) (baseWidth * largestScale), (int) (baseHeight * largestScale));
    constrainer.setFixedAspectRatio ((double) baseWidth / (double) baseHeight);

    // As stored: only corner drags are held to the limits and the ratio.
    setSize (processor.windowWidth, processor.windowHeight);
    setBufferedToImage (true);

    startTimer (undoRedoTimerId, undoRedoIntervalMs);
    startTimer (windowSizeTimerId, windowSizeIntervalMs);
}

VkbrindleAudioProcessorEditor::~VkbrindleAudioProcessorEditor()
{
    removeFinishedModalItems();

    stopTimer (undoRedoTimerId);
    stopTimer (windowSizeTimerId);
    stopTimer (customScaleTimerId);

    customScaleText.removeListener (this);

    if (guiMain != nullptr)
        guiMain->removeMouseListener (this);

    // The panel tree and the handle go before the look they are drawn with.
    guiMain.reset();
    resizer.reset();
    tooltipWindow.setLookAndFeel (nullptr);
}

void VkbrindleAudioProcessorEditor::removeFinishedModalItems()
{
    // A menu or combo list that the closing host dismissed stays on the modal
    // manager's list until the message loop removes it. When a host unloads
    // the plug-in with the editor open, JUCE's wrapper hands the message loop
    // back to its own thread while it is still deleting the window that held
    // this editor, and that deletion reads the same list: removed now, on the
    // closing thread, nothing is left for the two threads to share. The
    // manager keeps its updater private; a C-style cast is the one way in.
    juce::PopupMenu::dismissAllActiveMenus();

    if (auto* modal = juce::ModalComponentManager::getInstanceWithoutCreating())
        ((juce::AsyncUpdater*) modal)->handleUpdateNowIfNeeded();
}

void VkbrindleAudioProcessorEditor::showSetAllTarget()
{
    auto* page = guiMain->modePanel.get();
    auto* row1 = page != nullptr ? page->row1Panel.get() : nullptr;
    auto* setAll = row1 != nullptr ? row1->setAllPanel.get() : nullptr;

    if (setAll != nullptr && setAll->targetSelector != nullptr)
        setAll->targetSelector->showTarget (processor.setAllTarget);
}

void VkbrindleAudioProcessorEditor::applyStoredSkin()
{
    // The settings reader takes any number; the stored one stays as it is.
    const int skin = processor.skinColour;
    guiMain->setColourTheme (skin >= 0 && skin < numSkins ? skin : 0);
}

void VkbrindleAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF000000u));
}

void VkbrindleAudioProcessorEditor::resized()
{
    const int w = getWidth(), h = getHeight();

    if (guiMain != nullptr)
        guiMain->setBounds (0, 0, w, h);

    if (resizer != nullptr)
    {
        const int side = juce::roundToInt ((float) w * resizerSideFraction);
        resizer->setBounds (w - side - resizerInset, h - side - resizerInset, side, side);
    }
}

void VkbrindleAudioProcessorEditor::mouseDown (const juce::MouseEvent& e)
{
    actions.mouseDown (e, *this);
}

void VkbrindleAudioProcessorEditor::mouseDrag (const juce::MouseEvent& e)
{
    actions.mouseDrag (e);
}

void VkbrindleAudioProcessorEditor::sliderValueChanged (juce::Slider* slider)
{
    if (slider != nullptr)
        actions.sliderValueChanged (*slider);
}

void VkbrindleAudioProcessorEditor::buttonClicked (juce::Button* button)
{
    if (button == nullptr)
        return;

    actions.buttonClicked (*button);
}

void VkbrindleAudioProcessorEditor::handleMenuResult (int itemId)
{
    menuActions.handleMenuResult (itemId);
}

VkBrindle_GuiCommon* VkbrindleAudioProcessorEditor::mainContainer()
{
    return guiMain.get();
}

void VkbrindleAudioProcessorEditor::comboBoxChanged (juce::ComboBox* box)
{
    if (box == nullptr)
        return;

    const auto& id = box->getComponentID();
    const int itemId = box->getSelectedId();

    for (const auto& route : comboRoutes)
    {
        if (id != route.componentId)
            continue;

        if (itemId < route.firstItemId || itemId > route.lastItemId)
            return;

        // Each note menu reports the item it starts on once after the editor
        // opens: the note this instance already holds is no change, and
        // storing it would overwrite what another instance may have stored
        // since. Block processing reads a new note at its next block.
        switch (route.target)
        {
            case ComboTarget::baseNote:
                if (12 * itemId != processor.baseMidiNote.load (std::memory_order_relaxed))
                    processor.storeBaseMidiNote (12 * itemId);
                break;
            case ComboTarget::transposerNote:
                if (12 * itemId != processor.transposerNote.load (std::memory_order_relaxed))
                    processor.storeTransposerNote (12 * itemId);
                break;
            case ComboTarget::retriggerNote:
                if (itemId - 2 != processor.retriggerNotes[(size_t) route.retriggerSlot].load (std::memory_order_relaxed))
                    processor.storeRetriggerNote (route.retriggerSlot, itemId - 2);
                break;
            case ComboTarget::copySource:
                copySourceSnapshot = itemId - 2;
                break;
            case ComboTarget::pasteTarget:
                pasteTargetSnapshot = itemId - 2;
                break;
        }

        return;
    }
}

void VkbrindleAudioProcessorEditor::valueChanged (juce::Value&)
{
    startTimer (customScaleTimerId, customScaleQuietMs);
}

void VkbrindleAudioProcessorEditor::timerCallback (int timerID)
{
    switch (timerID)
    {
        case undoRedoTimerId:
            updateUndoRedoButtons();
            break;
        case windowSizeTimerId:
            storeWindowSize();
            break;
        case customScaleTimerId:
            handOverCustomScaleText (customScaleText.toString());
            stopTimer (customScaleTimerId);
            break;
        default:
            break;
    }
}

void VkbrindleAudioProcessorEditor::updateUndoRedoButtons()
{
    auto& undo = *processor.undoManager;
    guiMain->setUndoButtonEnabled (undo.canUndo());
    guiMain->setRedoButtonEnabled (undo.canRedo());
}

void VkbrindleAudioProcessorEditor::storeWindowSize()
{
    // Settings, learns and unlearns whose store failed (a full disk) are
    // written by this check once the files can be written again, even if the
    // user changes nothing more.
    processor.storeWindowSize (getWidth(), getHeight());
    processor.storeUnwrittenBindings();
}

void VkbrindleAudioProcessorEditor::handOverCustomScaleText (const juce::String& text)
{
    if (guiMain != nullptr && guiMain->modePanel != nullptr)
        guiMain->modePanel->setCustomScaleMapText (text);
}

void VkbrindleAudioProcessorEditor::parentHierarchyChanged()
{
    // In a host the editor sits in the plug-in wrapper's window, and leaves
    // it only to be deleted. When the host closes the plug-in with the editor
    // open, the wrapper restarts JUCE's message thread before it takes that
    // window off the screen, and a repaint still due on the window can then
    // run on that thread while the window is being deleted. Taken off as the
    // editor leaves, on the thread closing it, it has nothing left to repaint.
    if (getParentComponent() == nullptr)
    {
        if (auto* former = windowHolder.getComponent(); former != nullptr && former->isOnDesktop())
            former->removeFromDesktop();
    }

    windowHolder = getParentComponent() != nullptr ? getTopLevelComponent() : nullptr;
}
