#include <gtest/gtest.h>

#include <memory>

#include "editor/VkEditorActions.h"
#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/PluginRig.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
const juce::String lfoRate ("brindle_lfo1_rate");

/** As the editor hears its window: a mouse listener of the whole container,
    passing every mouse-down on to its actions, in MIDI-learn mode. */
class StandInEditor : public juce::Component
{
public:
    explicit StandInEditor (VkbrindleAudioProcessor& processor)
        : actions (processor, random, midiLearnMode, copySourceSnapshot, pasteTargetSnapshot)
    {
        rateKnob.setComponentID (lfoRate);
        container.addAndMakeVisible (rateKnob);
        addAndMakeVisible (container);
        container.addMouseListener (this, true);

        setSize (1126, 684);
        container.setBounds (getLocalBounds());
        rateKnob.setBounds (300, 200, 60, 60);
    }

    ~StandInEditor() override { container.removeMouseListener (this); }

    void mouseDown (const juce::MouseEvent& e) override { actions.mouseDown (e, *this); }

    juce::Random random { 1 };
    bool midiLearnMode = true;
    int copySourceSnapshot = -1, pasteTargetSnapshot = -1;
    VkEditorActions actions;
    juce::Component container;
    juce::Slider rateKnob;
};

class MidiLearnPopupOnScreen : public OnScreenFixture
{
protected:
    VKBrindle_CustomLookAndFeel defaultLook;
    ScopedDefaultLook installed { defaultLook };
    PluginRig rig;
    std::unique_ptr<StandInEditor> editor = std::make_unique<StandInEditor> (rig.processor());

    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        pumpMessages (50);
        OnScreenFixture::TearDown();
    }

    /** The one visible desktop window that is not the editor and holds items. */
    juce::Component* openMenuWindow() const
    {
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* c = desktop.getComponent (i); c != editor.get() && c->isVisible() && c->getNumChildComponents() > 0)
                return c;

        return nullptr;
    }

    /** Shows the editor and right-clicks the knob. */
    juce::Component* rightClickKnob()
    {
        showOnDesktop (*editor);

        // Menus close at once when no window of the process has the keyboard
        // focus; without a window manager nothing hands it out, so take it.
        if (auto* peer = editor->getPeer())
            peer->grabFocus();
        pumpMessages (50);

        deliver (editor->rateKnob, { 30, 30 }, juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier));
        deliver (editor->rateKnob, { 30, 30 }, {});
        pumpMessages (150);
        return openMenuWindow();
    }

    /** Points at the menu's first item, then clicks it. */
    void chooseFirstItem (juce::Component& window)
    {
        auto* first = window.getChildComponent (0);
        ASSERT_NE (first, nullptr);
        const auto centre = first->getLocalBounds().getCentre();
        moveTo (*first, centre);
        pumpMessages (100);
        press (*first, centre);
        release (*first, centre);
        pumpMessages (100);
    }
};
} // namespace

TEST_F (MidiLearnPopupOnScreen, OpensBesideTheControlAndItsFirstItemArmsTheLearn)
{
    auto* window = rightClickKnob();
    ASSERT_NE (window, nullptr) << "no menu window opened";

    const auto knob = editor->rateKnob.getScreenBounds();
    const auto menu = window->getScreenBounds();
    EXPECT_FALSE (knob.expanded (2).getIntersection (menu).isEmpty()) << knob.toString() << " / " << menu.toString();
    EXPECT_GE (menu.getWidth(), 20);

    auto* first = window->getChildComponent (0);
    ASSERT_NE (first, nullptr);
    EXPECT_EQ (first->getHeight(), 22);

    chooseFirstItem (*window);

    EXPECT_EQ (openMenuWindow(), nullptr);
    EXPECT_TRUE (rig.processor().learnActive.load());
    EXPECT_EQ (rig.processor().learnParamId, lfoRate);
}

TEST_F (MidiLearnPopupOnScreen, ClosingTheEditorWhileTheMenuIsOpenIsSafe)
{
    ASSERT_NE (rightClickKnob(), nullptr) << "no menu window opened";

    editor.reset();
    pumpMessages (100);

    // The menu may outlive the editor; choosing from it then does nothing.
    if (auto* window = openMenuWindow())
        chooseFirstItem (*window);

    EXPECT_EQ (openMenuWindow(), nullptr);
    EXPECT_FALSE (rig.processor().learnActive.load());
    EXPECT_EQ (rig.processor().learnParamId, "");
}
