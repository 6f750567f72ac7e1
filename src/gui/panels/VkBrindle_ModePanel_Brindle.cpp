/*
 * Builds the sequencer's main page: row 1, rows 2 and 3, and three settings pages shown in a
 * bottom tabbed component that never deletes them. resized stacks the rows, each one pixel below
 * the last, and gives the tabs what is left. A timer copies the front tab's index into the
 * caller's int. applyColours hands the skin number to all six panels, then recolours the tabs.
 * Custom-scale text is stored on row 1's unit, which reads it on a later deferred update.
 */
#include "gui/panels/VkBrindle_ModePanel_Brindle.h"

#include "gui/elements/LayoutMath.h"

namespace
{
// Used only until the first resized replaces it with a depth taken from the page height.
constexpr int firstTabBarDepth = 30;
} // namespace

VkBrindle_ModePanel_Brindle::VkBrindle_ModePanel_Brindle (juce::AudioProcessorValueTreeState& state,
                                                          juce::Slider::Listener* sliderListener,
                                                          juce::Button::Listener* buttonListener,
                                                          juce::ComboBox::Listener* comboListener,
                                                          int* selectedTabIndex,
                                                          const std::atomic<int>* knobRangeOctaves,
                                                          int transposerNote,
                                                          const MidiReTriggerPanel::StoredNotes& retriggerNotes,
                                                          int baseMidiNote,
                                                          juce::Value guiWidthValue,
                                                          juce::Value row1StepValue,
                                                          juce::Value row2StepValue,
                                                          juce::Value row3StepValue,
                                                          juce::Value row1RootValue,
                                                          juce::Value row1ScaleValue,
                                                          juce::Value customScaleOn,
                                                          juce::Value customScaleRoot)
    : selectedTab (selectedTabIndex)
{
    row1Panel = std::make_unique<VkBrindle_Row1PanelMain> (state, sliderListener, buttonListener, knobRangeOctaves,
                                                           guiWidthValue, row1StepValue, row1RootValue,
                                                           row1ScaleValue, customScaleOn, customScaleRoot);
    addAndMakeVisible (*row1Panel);

    for (auto* stepValue : { &row2StepValue, &row3StepValue })
    {
        // The row number follows from the rows already added: the first pass builds row 2, the
        // second row 3. Each gets its own step value but shares row 1's root, scale and
        // custom-scale values.
        const auto row = rowPanels.size() + 2;
        addAndMakeVisible (rowPanels.add (new VkBrindle_GeneralRowPanel (state, row, buttonListener, knobRangeOctaves,
                                                                         *stepValue, row1RootValue, row1ScaleValue,
                                                                         customScaleOn, customScaleRoot)));
    }

    lfoPanel = std::make_unique<VkBrindle_LfoPanel> (state);
    rowSettingsPanel = std::make_unique<VkBrindle_SeqRowSettingsPanel> (state, buttonListener);
    midiPanel = std::make_unique<VkBrindle_MidiSettingPanel> (state, comboListener, transposerNote, retriggerNotes,
                                                              baseMidiNote);
    // The pages must exist first, since buildTabs hands their raw pointers to the tabbed
    // component.
    buildTabs();

    setOpaque (true);
    startTimer (tickMs);
}

VkBrindle_ModePanel_Brindle::~VkBrindle_ModePanel_Brindle()
{
    // Stopped first, so the tick cannot read the tabs once they are reset below.
    stopTimer();

    // The tabbed component goes before the pages it shows.
    tabs.reset();
    row1Panel.reset();
    rowPanels.clear();   // from the back: row 3 first
    lfoPanel.reset();
    rowSettingsPanel.reset();
    midiPanel.reset();
}

void VkBrindle_ModePanel_Brindle::buildTabs()
{
    tabs = std::make_unique<juce::TabbedComponent> (juce::TabbedButtonBar::TabsAtBottom);
    tabs->setLookAndFeel (&VkBrindle_CLAF_TabPanel);
    VkBrindle_CLAF_TabPanel.setColour (juce::TabbedButtonBar::frontTextColourId, juce::Colour (palette[39]));
    VkBrindle_CLAF_TabPanel.setColour (juce::TabbedButtonBar::tabTextColourId, juce::Colour (palette[40]));

    // The page owns its three pages; the tabbed component only shows them.
    const auto tabColour = juce::Colour (palette[1]);
    // false keeps deletion with the unique pointers. The order of these calls fixes the indices
    // seqSettingsTab, lfoTab and midiTab.
    tabs->addTab ("SEQ Settings", tabColour, rowSettingsPanel.get(), false);
    tabs->addTab ("LFO", tabColour, lfoPanel.get(), false);
    tabs->addTab ("Midi", tabColour, midiPanel.get(), false);
    tabs->setTabBarDepth (firstTabBarDepth);

    // Opens on the stored tab, and true sends the tab-change notification.
    if (selectedTab != nullptr)
        tabs->setCurrentTabIndex (*selectedTab, true);

    addAndMakeVisible (*tabs);
}

void VkBrindle_ModePanel_Brindle::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (palette[71]));
}

void VkBrindle_ModePanel_Brindle::resized()
{
    using LayoutMath::scaled;
    const auto w = getWidth();
    const auto h = getHeight();

    const auto top = juce::jmin (scaled (h, 0.0074f), h);
    // Row 1 gets what is left after the top margin and a 60% reserve for the rows and tabs below,
    // both clamped. With h = 1000, a top of 7 and a reserve of 600 leave 393.
    const auto rowOneHeight = h - top - juce::jmin (scaled (h, 0.6f), h - top);
    const auto side = scaled (w, 0.004f);
    const auto x = juce::jmin (side, w);
    // Equal side margins, each clamped so the content width never goes negative.
    const auto contentWidth = w - x - juce::jmin (side, w - x);
    const auto otherRowHeight = scaled (h, 0.2f);

    if (row1Panel != nullptr)
        row1Panel->setBounds (x, top, contentWidth, rowOneHeight);

    // With the numbers above and rows 2 and 3 at 200 each, bottom ends at 7 + 393 + 1 + 200 + 1 +
    // 200 = 802. The tabs then start at 803 and get 1000 - 10 - 802 = 188 pixels.
    auto bottom = top + rowOneHeight;

    for (auto* rowPanel : rowPanels)
    {
        rowPanel->setBounds (x, bottom + 1, contentWidth, otherRowHeight);
        bottom = rowPanel->getBottom();
    }

    if (tabs == nullptr)
        return;

    // 10 pixels stay free at the bottom; below that size the tabs get none.
    tabs->setBounds (x, bottom + 1, contentWidth, juce::jmax (0, h - 10 - bottom));

    // The bar depth follows the page height, replacing the fixed depth from buildTabs.
    const auto depth = scaled (h, 0.038f);
    if (depth != tabs->getTabBarDepth())
        tabs->setTabBarDepth (depth);
}

void VkBrindle_ModePanel_Brindle::timerCallback()
{
    if (tabs == nullptr || selectedTab == nullptr)
        return;

    const auto current = tabs->getCurrentTabIndex();
    // Written only on a real tab switch, so the processor's int stays untouched otherwise.
    if (current != *selectedTab)
        *selectedTab = current;
}

void VkBrindle_ModePanel_Brindle::applyColours()
{
    // These colours go on the shared tab look-and-feel object; setTabColours sets the same ids on
    // the tabbed component itself.
    VkBrindle_CLAF_TabPanel.setColour (juce::TabbedButtonBar::frontTextColourId, juce::Colour (palette[39]));
    VkBrindle_CLAF_TabPanel.setColour (juce::TabbedButtonBar::tabTextColourId, juce::Colour (palette[40]));

    const auto skin = skinNumber();

    if (row1Panel != nullptr)
        row1Panel->setColourTheme (skin);

    for (auto* rowPanel : rowPanels)
        rowPanel->setColourTheme (skin);

    // The pages are cast to their common base so one loop can pass the skin to all three, skipping
    // any that is null.
    for (VkBrindle_GuiCommon* page : { static_cast<VkBrindle_GuiCommon*> (lfoPanel.get()),
                                       static_cast<VkBrindle_GuiCommon*> (rowSettingsPanel.get()),
                                       static_cast<VkBrindle_GuiCommon*> (midiPanel.get()) })
        if (page != nullptr)
            page->setColourTheme (skin);

    setTabColours();
}

void VkBrindle_ModePanel_Brindle::setTabColours()
{
    if (tabs == nullptr)
        return;

    tabs->setColour (juce::TabbedComponent::outlineColourId, juce::Colour (palette[1]));
    tabs->setColour (juce::TabbedButtonBar::frontTextColourId, juce::Colour (palette[39]));
    tabs->setColour (juce::TabbedButtonBar::tabTextColourId, juce::Colour (palette[40]));

    // addTab gave each tab the palette colour of build time, so every tab's background is set
    // again here.
    for (int i = 0; i < tabs->getNumTabs(); ++i)
        tabs->setTabBackgroundColour (i, juce::Colour (palette[1]));
}

void VkBrindle_ModePanel_Brindle::setCustomScaleMapText (const juce::String& mapText)
{
    if (row1Panel == nullptr || row1Panel->row1Unit == nullptr)
        return;

    auto& unit = *row1Panel->row1Unit;
    unit.customScaleText = mapText;
    // The text is stored first, then any pending update is cancelled and a new one queued. Several
    // calls before the update runs end in one update that reads the latest text.
    unit.cancelPendingUpdate();
    unit.triggerAsyncUpdate();
}
