// The MIDI-learn popup in the real editor window: the editor hears a
// right-click on a step knob through its container and opens the menu there.

#include <gtest/gtest.h>

#include "EditorWindowRig.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/OnScreenFixture.h"

namespace
{
const juce::String stepNote ("brindle_row1_step3note");

class EditorMidiLearnOnScreen : public OnScreenFixture
{
protected:
    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        pumpMessages (50);
        OnScreenFixture::TearDown();
    }

    juce::Component* openMenuWindow() const
    {
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* c = desktop.getComponent (i); c != rig.editor.get() && c->isVisible() && c->getNumChildComponents() > 0
                                                    && c->getWidth() < 400)
                return c;

        return nullptr;
    }

    /** Opens the editor on the desktop and right-clicks the step knob. */
    juce::Component* rightClickKnob (bool learnMode)
    {
        auto& editor = rig.open();
        showOnDesktop (editor);
        if (auto* peer = editor.getPeer())
            peer->grabFocus();
        pumpMessages (100);

        if (learnMode)
        {
            editor.guiMain->midiLearnButton.triggerClick();
            pumpMessages (20);
        }

        auto* knob = ComponentSearch::findById (editor, stepNote);
        if (knob == nullptr)
            return nullptr;

        const auto centre = knob->getLocalBounds().getCentre();
        deliver (*knob, centre, juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier));
        deliver (*knob, centre, {});
        pumpMessages (150);
        return openMenuWindow();
    }

    /** Points at the menu's first item, then clicks it. The menu lights an
        item from a timer of its own and takes a click only once it has been
        open a moment; on a loaded machine that can take longer than any
        fixed wait, so the click is repeated until the learn is armed or the
        menu has gone (a gone menu takes no more clicks). */
    void chooseFirstItem (juce::Component& window)
    {
        juce::Component::SafePointer<juce::Component> first (window.getChildComponent (0));
        ASSERT_NE (first, nullptr);
        const auto centre = first->getLocalBounds().getCentre();

        for (int attempt = 0; attempt < 20 && first != nullptr && ! rig.processor->learnActive.load(); ++attempt)
        {
            moveTo (*first, centre);
            pumpMessages (100);
            if (first == nullptr)
                break;
            press (*first, centre);
            if (first != nullptr)
                release (*first, centre);
            pumpMessages (100);
        }
    }

    EditorWindowRig rig;
};
} // namespace

TEST_F (EditorMidiLearnOnScreen, RightClickInLearnModeOpensTheMenuBesideTheKnobAndItsFirstItemArmsTheLearn)
{
    auto* window = rightClickKnob (true);
    ASSERT_NE (window, nullptr) << "no menu window opened";
    ASSERT_TRUE (rig.editor->midiLearnMode);

    auto* knob = ComponentSearch::findById (*rig.editor, stepNote);
    EXPECT_FALSE (knob->getScreenBounds().expanded (2).getIntersection (window->getScreenBounds()).isEmpty());

    ASSERT_GT (window->getNumChildComponents(), 0);
    EXPECT_EQ (window->getChildComponent (0)->getHeight(), (int) (0.033f * (float) rig.editor->getHeight()));

    chooseFirstItem (*window);

    EXPECT_TRUE (rig.processor->learnActive.load());
    EXPECT_EQ (rig.processor->learnParamId, stepNote);
}

TEST_F (EditorMidiLearnOnScreen, OutsideLearnModeARightClickOpensNothing)
{
    EXPECT_EQ (rightClickKnob (false), nullptr);
    ASSERT_NE (ComponentSearch::findById (*rig.editor, stepNote), nullptr);
    EXPECT_FALSE (rig.processor->learnActive.load());
}

TEST_F (EditorMidiLearnOnScreen, ClosingTheEditorWithTheMenuOpenIsSafe)
{
    ASSERT_NE (rightClickKnob (true), nullptr) << "no menu window opened";

    rig.close();
    pumpMessages (100);

    // The menu may outlive the window; choosing from it then does nothing.
    if (auto* window = openMenuWindow())
        chooseFirstItem (*window);

    EXPECT_FALSE (rig.processor->learnActive.load());
}
