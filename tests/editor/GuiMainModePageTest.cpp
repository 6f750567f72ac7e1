#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <juce_audio_utils/juce_audio_utils.h>

#include "GuiMainRig.h"
#include "gui/panels/MidiTranspPanel.h"
#include "gui/panels/RepaintRecorder.h"
#include "gui/panels/VkBrindle_RootScalePanel.h"
#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/HeadlessMouse.h"
#include "support/gui/MessagePump.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TimerTicks.h"

namespace
{
using GuiMainModePage = GuiMainRig;

/** A click on the tab button as the container shows it: the footer controls
    beside the tab buttons must leave them their clicks. */
void clickTab (VkBrindle_GuiMain& main, int index)
{
    auto& bar = main.modePanel->tabs->getTabbedButtonBar();
    auto* button = bar.getTabButton (index);
    const auto centre = main.getLocalPoint (button, button->getLocalBounds().getCentre());

    auto* hit = main.getComponentAt (centre);
    ASSERT_EQ (hit, button) << "tab " << index;

    HeadlessMouse mouse (*hit);
    mouse.press (hit->getLocalPoint (&main, centre).toFloat());
    mouse.release();
}

TEST_F (GuiMainModePage, OpensOnTheStoredTabAndKeepsTheOneInFrontForTheNextWindow)
{
    auto& stored = rig.processor().selectedTabIndex;
    stored = 1;

    {
        auto main = buildAt (1126, 684);
        auto& tabs = *main->modePanel->tabs;
        EXPECT_EQ (tabs.getCurrentTabIndex(), 1);
        EXPECT_EQ (tabs.getCurrentTabName(), "LFO");

        clickTab (*main, 2);
        EXPECT_EQ (tabs.getCurrentTabName(), "Midi");
        EXPECT_TRUE (MessagePump::until ([&] { return stored == 2; }, 20 + 30)) << "about 20 ms of message loop";

        clickTab (*main, 0);
        EXPECT_TRUE (MessagePump::until ([&] { return stored == 0; }, 50));
        clickTab (*main, 2);
        EXPECT_TRUE (MessagePump::until ([&] { return stored == 2; }, 50));
    }

    auto reopened = buildAt (1126, 684);
    EXPECT_EQ (reopened->modePanel->tabs->getCurrentTabName(), "Midi");
}

TEST_F (GuiMainModePage, PageFillsTheBodyAndTheFooterLiesOverItsBottomStrip)
{
    auto main = buildAt (1252, 760);
    auto& m = *main;
    const auto children = m.getChildren();

    EXPECT_TRUE (m.modePanel->isOpaque());
    EXPECT_LT (children.indexOf (m.modePanel.get()), children.indexOf (&m.pushButton));
    EXPECT_LT (children.indexOf (m.modePanel.get()), children.indexOf (m.snapshotSelector.get()));
    EXPECT_EQ (m.modePanel->getBounds(), juce::Rectangle<int> (0, 46, 1252, 714));
}

/** The container's keyboards. */
std::vector<juce::MidiKeyboardComponent*> keyboardsIn (juce::Component& root)
{
    std::vector<juce::MidiKeyboardComponent*> keyboards;
    std::function<void (juce::Component&)> visit = [&] (juce::Component& c)
    {
        if (auto* keyboard = dynamic_cast<juce::MidiKeyboardComponent*> (&c))
            keyboards.push_back (keyboard);

        for (auto* child : c.getChildren())
            visit (*child);
    };
    visit (root);
    return keyboards;
}

/** The state a keyboard shows, as the panel holding it keeps it. */
const juce::MidiKeyboardState* stateShownBy (juce::MidiKeyboardComponent& keyboard)
{
    auto* parent = keyboard.getParentComponent();

    if (auto* rootScale = dynamic_cast<VkBrindle_RootScalePanel*> (parent))
        return &rootScale->keyboardState;

    if (auto* transposer = dynamic_cast<MidiTranspPanel*> (parent))
        return &transposer->getKeyboardState();

    return nullptr;
}

/** Installed as a keyboard's cached image (which the keyboard owns): hears
    the repaints the keyboard asks for itself, not those of its parents. A
    keyboard's own timer compares each key's held state with the one it drew
    last and repaints, key by key, each that changed: at every such repaint
    the keys its state holds are the ones it now shows held. A keyboard
    shows what its state holds once it drew them or had nothing to draw;
    the keys that were drawn before a later change of its state count for
    nothing. */
class HeldKeysWatch : public juce::CachedComponentImage
{
public:
    HeldKeysWatch (const juce::MidiKeyboardComponent& k, const juce::MidiKeyboardState& s) : keyboard (k), state (s) {}

    void paint (juce::Graphics&) override {}
    bool invalidateAll() override { return true; }
    bool invalidate (const juce::Rectangle<int>&) override
    {
        shown = held();
        return true;
    }
    void releaseResources() override {}

    bool showsWhatItHolds() const { return shown == held(); }
    bool showsKeysHeld() const { return ! shown.isZero(); }

private:
    juce::BigInteger held() const
    {
        juce::BigInteger notes;

        for (auto note = keyboard.getRangeStart(); note <= keyboard.getRangeEnd(); ++note)
            notes.setBit (note, state.isNoteOnForChannels (0xffff, note));

        return notes;
    }

    const juce::MidiKeyboardComponent& keyboard;
    const juce::MidiKeyboardState& state;
    // A new keyboard has drawn no key held.
    juce::BigInteger shown;
};

TEST_F (GuiMainModePage, IdleWindowRunsNoTimerOfItsOwnAndRepaintsNothing)
{
    auto main = buildAt (1126, 684);
    main->setColourTheme (0);

    // Before any message runs, so before any keyboard's timer has drawn a key.
    const auto keyboards = keyboardsIn (*main);
    std::vector<HeldKeysWatch*> watches;

    for (auto* keyboard : keyboards)
    {
        const auto* state = stateShownBy (*keyboard);
        ASSERT_NE (state, nullptr) << "a keyboard of no known panel, in " << keyboard->getParentComponent()->getName();
        watches.push_back (new HeldKeysWatch (*keyboard, *state));
        keyboard->setCachedComponentImage (watches.back());
    }
    ASSERT_FALSE (keyboards.empty());

    auto* recorder = new RepaintRecorder();
    main->setCachedComponentImage (recorder);

    // First reports, lit steps and the panels' first ticks, run at once
    // until a round changes nothing rather than waited for: on a loaded
    // machine a first tick would come late and show in the idle time.
    MessagePump::dispatchPending();
    for (int round = 0; round < 4; ++round)
    {
        const auto before = recorder->areas.size();
        const auto wholeBefore = recorder->wholeRepaints;
        TimerTicks::tickRunning (*main);
        MessagePump::dispatchPending();

        if (recorder->areas.size() == before && recorder->wholeRepaints == wholeBefore)
            break;
    }

    // The keyboards draw the keys they hold from a timer of their own, which
    // no tick reaches: the scale's keys are waited for, as each keyboard
    // itself draws them. Neither a repaint of the panels around a keyboard
    // counts, nor keys a keyboard drew before the rounds changed what it
    // holds: its drawing of the keys held now would come later, in the idle
    // time. Keys it drew during the rounds that are still the keys held do
    // count: that drawing is done (its timer may come during the rounds).
    const auto drewHeldKeys = [&]
    {
        return std::all_of (watches.begin(), watches.end(), [] (auto* w) { return w->showsWhatItHolds(); })
               && std::any_of (watches.begin(), watches.end(), [] (auto* w) { return w->showsKeysHeld(); });
    };
    ASSERT_TRUE (MessagePump::until (drewHeldKeys, 1000)) << "the scale's keys were never drawn held";

    recorder->clear();
    MessagePump::run (600);

    EXPECT_FALSE (main->isTimerRunning());
    EXPECT_TRUE (recorder->areas.empty()) << recorder->areas.size() << " areas, first "
                                          << (recorder->areas.empty() ? "" : recorder->areas[0].toString());
    EXPECT_EQ (recorder->wholeRepaints, 0);
    main->setCachedComponentImage (nullptr);

    for (auto* keyboard : keyboards)
        keyboard->setCachedComponentImage (nullptr);
}

TEST_F (GuiMainModePage, SkinReachesRowsPagesAndTabs)
{
    auto main = buildAt (1126, 684);
    auto& page = *main->modePanel;
    main->setColourTheme (1);
    const auto dark = PaletteTable::skin (1);

    std::vector<VkBrindle_GuiCommon*> panels { &page, page.row1Panel.get(), page.lfoPanel.get(),
                                               page.rowSettingsPanel.get(), page.midiPanel.get() };
    for (auto* row : page.rowPanels)
        panels.push_back (row);

    for (auto* p : panels)
        EXPECT_EQ (p->colourThemeId, 3001) << p->getName();

    auto& bar = page.tabs->getTabbedButtonBar();
    EXPECT_EQ (bar.findColour (juce::TabbedButtonBar::frontTextColourId), juce::Colour (dark[39]));
    EXPECT_EQ (bar.findColour (juce::TabbedButtonBar::tabTextColourId), juce::Colour (dark[40]));
}

// The design size is drawn once, as the whole editor window (EditorGallery).
TEST_F (GuiMainModePage, GalleryEverySkinWithEachTabInFrontAtTheFirstAndSmallSizes)
{
    VKBrindle_CustomLookAndFeel fonts;
    ScopedDefaultLook installed { fonts };

    for (auto [w, h] : { std::pair { 1126, 684 }, std::pair { 500, 304 } })
    {
        GallerySheet sheet ("main-container-" + juce::String (w) + "x" + juce::String (h), 3);
        auto main = buildAt (w, h);

        for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
        {
            main->setColourTheme (skin);

            for (int tab = 0; tab < 3; ++tab)
            {
                main->modePanel->tabs->setCurrentTabIndex (tab);

                // As a user sees it a moment later: the panels' first ticks
                // and what they post, run at once rather than waited for.
                TimerTicks::tickRunning (*main);
                MessagePump::dispatchPending();
                sheet.add (juce::String (PaletteTable::skinName (skin)) + ", "
                               + main->modePanel->tabs->getCurrentTabName(),
                           OffscreenRender::component (*main));
            }
        }

        EXPECT_TRUE (sheet.write().existsAsFile());
    }
}
} // namespace
