/*
 * Carries out the editor's header buttons and menu choices. presetButtonClicked and
 * pluginMenuClicked build a menu through the preset handler and show it through showMenu, and the
 * chosen item ID goes to handleMenuResult, which loads a preset or runs a plug-in menu action. The
 * arrows step through the preset list and record a refused preset in refusedStep, so the next
 * press moves past it. numMenusOpen counts menus shown but not yet answered, so the destructor can
 * dismiss one. Each deferred answer holds a weak reference and is dropped once this object is
 * gone.
 */
#include "editor/VkMenuActions.h"

#include "editor/VkBrindle_PluginMenuPresetHandler.h"
#include "editor/VkDocumentOpener.h"
#include "editor/VkMessages.h"
#include "editor/VkParameterInitialiser.h"
#include "gui/elements/VkBrindle_GuiCommon.h"
#include "processor/VkbrindleAudioProcessor.h"

using Handler = VkBrindle_PluginMenuPresetHandler;

VkMenuActions::VkMenuActions (VkbrindleAudioProcessor& p, VkBrindle_PluginMenuPresetHandler& h, Editor& e,
                              VkFileDialogs& dialogs, VkMessages& m, VkDocumentOpener& o)
    : showMenu ([] (juce::PopupMenu menu, const juce::PopupMenu::Options& options, std::function<void (int)> answer)
                { menu.showMenuAsync (options, std::move (answer)); }),
      presetFiles (p, dialogs, m),
      customScaleFiles (p, dialogs, m),
      processor (p),
      presetHandler (h),
      editor (e),
      messages (m),
      opener (o),
      folderChooser (p, dialogs)
{
}

VkMenuActions::~VkMenuActions()
{
    // Cleared before the menus are dismissed, so any answer that arrives after this point is
    // dropped.
    masterReference.clear();

    // An open menu still draws with the editor's menu look, which goes with
    // the editor; menus are exclusive, so the open one is ours.
    if (numMenusOpen > 0)
        juce::PopupMenu::dismissAllActiveMenus();
}

void VkMenuActions::show (juce::PopupMenu menu, const juce::PopupMenu::Options& options,
                          std::function<void (int)> onResult)
{
    juce::WeakReference<VkMenuActions> self (this);
    // Counted before showing, because the shower may answer before it returns, and the answer
    // decrements the count.
    ++numMenusOpen;

    showMenu (std::move (menu), options, [self, onResult = std::move (onResult)] (int result)
    {
        if (self == nullptr)
            return;

        // A result of 0, from a dismissed menu, also decrements the count and still reaches
        // onResult.
        --self->numMenusOpen;
        onResult (result);
    });
}

void VkMenuActions::presetButtonClicked (juce::Button& button)
{
    const auto folder = processor.presetLocation.toString();

    if (folder.isEmpty())
    {
        messages.showMessage ({}, "Please set preset folder");
        return;
    }

    // Reset before the menu is built, so an old result does not remain while this menu is open.
    // The answer stores the new result, 0 included.
    presetHandler.lastPresetMenuResult = 0;
    auto menu = presetHandler.buildPresetMenu (folder);

    // An empty menu is not shown, so no answer follows and the count does not change.
    if (menu.getNumItems() == 0)
        return;

    const auto& window = editor.editorComponent();

    // Capturing this is enough here, because show's wrapper drops the answer once this object is
    // gone.
    show (std::move (menu), Handler::presetMenuOptions (button, window.getWidth(), window.getHeight()),
          [this] (int result)
          {
              presetHandler.lastPresetMenuResult = result;

              if (result > 0)
                  handleMenuResult (result);
          });
}

void VkMenuActions::presetArrowClicked (bool next)
{
    // After a refused step the current preset is still the one before it;
    // stepping from there again would reach the same file on every press.
    const auto current = processor.getCurPresetPath();
    // Example: with presets A, B and C and A current, the right arrow reaches B, which is refused,
    // so refusedStep becomes {B, A}. The next right press finds A still current and steps from B,
    // reaching C instead of B again.
    const bool goOnFromRefused = current.isNotEmpty() && current == refusedStep.current;
    const int itemId = presetHandler.stepPreset (next, goOnFromRefused ? refusedStep.path : current,
                                                 processor.presetLocation.toString());

    // itemId counts from 1 into presetPaths, which explains the bounds check here and the - 1
    // index below.
    if (itemId <= 0 || itemId > presetHandler.presetPaths.size())
        return;

    // The current preset is stored too, so once another preset becomes current by other means, the
    // refusal no longer applies.
    if (! loadPresetItem (itemId))
        refusedStep = { presetHandler.presetPaths[itemId - 1], current };
}

bool VkMenuActions::loadPresetItem (int itemId)
{
    // An out-of-range ID, including 0, or a refused load leaves refusedStep as it was.
    if (itemId <= 0 || itemId > presetHandler.presetPaths.size()
        || ! presetFiles.loadPreset (presetHandler.presetPaths[itemId - 1]))
        return false;

    // Any successful load, from the menu or from an arrow, forgets the refused step.
    refusedStep = {};
    return true;
}

void VkMenuActions::pluginMenuClicked (juce::Button& button)
{
    const auto& window = editor.editorComponent();
    // The button may be gone by the time the menu answers; the SafePointer then reads null and the
    // button's state is left alone.
    juce::Component::SafePointer<juce::Button> clicked (&button);

    show (presetHandler.buildPluginMenu(), Handler::pluginMenuOptions (button, window.getWidth(), window.getHeight()),
          [this, clicked] (int result)
          {
              if (result > 0)
                  handleMenuResult (result);

              // Reset even for result 0, so a dismissed menu also releases the button.
              if (clicked != nullptr)
                  clicked->setState (juce::Button::buttonNormal);
          });
}

void VkMenuActions::handleMenuResult (int itemId)
{
    // IDs outside the plug-in range are taken as preset menu IDs; loadPresetItem ignores any
    // outside the list built last.
    if (! Handler::isPluginMenuItemId (itemId))
    {
        loadPresetItem (itemId);
        return;
    }

    // The skin index is the offset from firstSkinItemId, so firstSkinItemId itself is skin 0.
    if (itemId >= Handler::firstSkinItemId && itemId <= Handler::lastSkinItemId)
    {
        applySkin (itemId - Handler::firstSkinItemId);
        return;
    }

    switch (itemId)
    {
        case Handler::saveItemId:             presetFiles.save(); break;
        case Handler::saveAsItemId:           presetFiles.saveAs(); break;
        case Handler::initialiseItemId:       VkParameterInitialiser::initialise (processor); break;
        case Handler::setPresetFolderItemId:  folderChooser.choose(); break;
        case Handler::openPresetFolderItemId: opener.openFolder (processor.presetLocation.toString()); break;

        case Handler::websiteItemId:
        case Handler::manualItemId:
        case Handler::bugReportItemId:        opener.openAddress (Handler::linkAddress (itemId)); break;

        case Handler::aboutItemId:
            messages.showMessage ({}, Handler::aboutText(), &editor.editorComponent());
            break;

        case Handler::resetWindowSizeItemId:
            editor.editorComponent().setSize (processor.defaultWindowWidth, processor.defaultWindowHeight);
            break;

        // Plug-in menu IDs with no case here do nothing.
        default: break;
    }
}

void VkMenuActions::applySkin (int skin)
{
    // The skin is remembered only once something shows it.
    auto* container = editor.mainContainer();

    if (container == nullptr)
        return;

    container->setColourTheme (skin);
    container->repaint();
    processor.storeSkinColour (skin);
}

void VkMenuActions::savePresetAs()
{
    presetFiles.saveAs();
}

void VkMenuActions::saveCustomScale()
{
    customScaleFiles.saveCustomScale();
}

void VkMenuActions::loadCustomScale()
{
    customScaleFiles.loadCustomScale();
}
