// MIDI-learn mode in the real editor on the real processor: a right-click on
// any control of any settings page changes no parameter, and offers the learn
// menu for exactly the controls that show a parameter, armed for that one.
//
// Which parameter a control shows is found from the outside: each parameter
// in turn is set elsewhere, and the controls whose value, toggle or choice
// follow it are its controls.

#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <typeinfo>

#include <gtest/gtest.h>

#include "EditorWindowRig.h"
#include "support/gui/OnScreenFixture.h"

namespace learn_right_click_test
{
/** Hears which sliders, buttons and combo boxes report a change while a
    parameter is set elsewhere (a trigger's button is back off before the
    setter returns, so its state alone would not tell). */
struct ChangeWatcher : juce::Slider::Listener, juce::Button::Listener, juce::ComboBox::Listener
{
    // Registers this watcher on every slider, button and combo box in the list, and keeps each
    // kind in its own list so the destructor removes exactly those registrations. The else-if
    // chain puts a component in at most one list.
    explicit ChangeWatcher (const std::vector<juce::Component*>& all)
    {
        for (auto* c : all)
        {
            if (auto* slider = dynamic_cast<juce::Slider*> (c))
                slider->addListener (this), sliders.push_back (slider);
            else if (auto* button = dynamic_cast<juce::Button*> (c))
                button->addListener (this), buttons.push_back (button);
            else if (auto* combo = dynamic_cast<juce::ComboBox*> (c))
                combo->addListener (this), combos.push_back (combo);
        }
    }

    // The controls belong to the editor and outlive this watcher, so every registration must be
    // removed here.
    ~ChangeWatcher() override
    {
        for (auto* s : sliders) s->removeListener (this);
        for (auto* b : buttons) b->removeListener (this);
        for (auto* c : combos) c->removeListener (this);
    }

    void sliderValueChanged (juce::Slider* s) override { changed.insert (s); }
    void buttonClicked (juce::Button* b) override { changed.insert (b); }
    // Presses and hovers are not counted; only the three change callbacks record a control.
    void buttonStateChanged (juce::Button*) override {}
    void comboBoxChanged (juce::ComboBox* c) override { changed.insert (c); }

    std::vector<juce::Slider*> sliders;
    std::vector<juce::Button*> buttons;
    std::vector<juce::ComboBox*> combos;
    // This is a set, so a control that reports several times for one parameter change counts once.
    std::set<juce::Component*> changed;
};

// Walks depth first, adding each component before its children. out ends up with the whole tree
// below root, but not root itself.
void collect (juce::Component& root, std::vector<juce::Component*>& out)
{
    for (auto* child : root.getChildren())
    {
        out.push_back (child);
        collect (*child, out);
    }
}

// Builds the path from the component up to, but not including, the topmost parent, using the ID
// where there is one and the name otherwise. The dynamic type is appended so failures can be told
// apart.
juce::String describe (juce::Component& c)
{
    juce::String path;
    for (auto* p = &c; p != nullptr && p->getParentComponent() != nullptr; p = p->getParentComponent())
        path = "/" + (p->getComponentID().isNotEmpty() ? p->getComponentID() : p->getName()) + path;
    return path + " (" + typeid (c).name() + ")";
}

class LearnRightClickOnScreen : public OnScreenFixture
{
protected:
    void SetUp() override
    {
        // After a fatal failure in the base setup, gtest skips the test body, so the editor is
        // never opened.
        OnScreenFixture::SetUp();
        if (HasFatalFailure())
            return;

        editor = &rig.open();
        showOnDesktop (*editor);
        pumpMessages (100);
    }

    void TearDown() override
    {
        // Closes any learn menu a failed check left open before the base fixture tears down.
        juce::PopupMenu::dismissAllActiveMenus();
        pumpMessages (50);
        OnScreenFixture::TearDown();
    }

    juce::TabbedComponent& tabs() { return *editor->guiMain->modePanel->tabs; }

    /** Every component that a click at its own centre reaches, on the page in front. */
    std::vector<juce::Component*> clickableControls()
    {
        std::vector<juce::Component*> all, reached;
        collect (*editor, all);

        // A component counts only if it is showing, has a size, and the editor's hit test at its
        // centre returns that same component. Controls that are covered are skipped. A part of a
        // control, such as a combo box's text, may be reached instead of the control itself;
        // shownBy handles that case.
        for (auto* c : all)
            if (c->isShowing() && ! c->getLocalBounds().isEmpty()
                && editor->getComponentAt (editor->getLocalPoint (c, c->getLocalBounds().getCentre())) == c)
                reached.push_back (c);

        return reached;
    }

    std::vector<juce::RangedAudioParameter*> parameters()
    {
        std::vector<juce::RangedAudioParameter*> out;
        // Parameters that are not ranged are skipped. The order is the processor's, and allValues
        // and changedParameters rely on it to compare values index by index.
        for (auto* p : rig.processor->getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p))
                out.push_back (ranged);
        return out;
    }

    /** For each control of the page, the parameters it follows: of all
        parameters that move it, those that move the fewest controls (a
        snapshot recall moves many). */
    std::map<juce::Component*, std::set<juce::String>> parametersShown()
    {
        std::vector<juce::Component*> all;
        collect (*editor, all);
        ChangeWatcher watcher (all);
        std::map<juce::Component*, std::vector<std::pair<size_t, juce::String>>> movedBy;

        // Each parameter is flipped to the far end of its normalised range (below 0.5 goes to 1,
        // otherwise to 0), and the controls that reported are noted along with how many there
        // were. The value is then restored. For example, a parameter at 0.3 is set to 1.0 and then
        // back to 0.3.
        for (auto* p : parameters())
        {
            watcher.changed.clear();
            const auto old = p->getValue();
            p->setValueNotifyingHost (old < 0.5f ? 1.0f : 0.0f);
            // The set is copied before the restore, whose own reports would otherwise be mixed in.
            const auto moved = watcher.changed;
            p->setValueNotifyingHost (old);

            for (auto* c : moved)
                movedBy[c].push_back ({ moved.size(), p->paramID });
        }

        std::map<juce::Component*, std::set<juce::String>> out;
        // For each control, keeps only the parameters that moved the fewest controls. If one
        // parameter moved just this control and a recall moved 200 including it, only the first is
        // kept. Ties keep every tied parameter.
        for (auto& [control, candidates] : movedBy)
        {
            size_t fewest = SIZE_MAX;
            for (auto& candidate : candidates)
                fewest = std::min (fewest, candidate.first);
            for (auto& candidate : candidates)
                if (candidate.first == fewest)
                    out[control].insert (candidate.second);
        }

        return out;
    }

    /** A click on a part of a control (a combo box's text) is a click on the control. */
    static const std::set<juce::String>* shownBy (const std::map<juce::Component*, std::set<juce::String>>& shown,
                                                  juce::Component& clicked)
    {
        // Walks up from the clicked component to the first ancestor that shows a parameter.
        // Returns null if there is none.
        for (auto* c = &clicked; c != nullptr; c = c->getParentComponent())
            if (auto found = shown.find (c); found != shown.end())
                return &found->second;
        return nullptr;
    }

    juce::Component* openMenuWindow() const
    {
        auto& desktop = juce::Desktop::getInstance();

        // The first other visible desktop window that has children and is under 400 pixels wide is
        // taken as the open menu.
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* c = desktop.getComponent (i); c != editor && c->isVisible() && c->getNumChildComponents() > 0
                                                    && c->getWidth() < 400)
                return c;

        return nullptr;
    }

    std::vector<float> allValues()
    {
        std::vector<float> out;
        for (auto* p : parameters())
            out.push_back (p->getValue());
        return out;
    }

    // Delivers three events at the centre: one without buttons, one with the right button held,
    // and another without buttons. It then pumps so a menu has time to open.
    void rightClick (juce::Component& c)
    {
        const auto centre = c.getLocalBounds().getCentre();
        deliver (c, centre, {});
        deliver (c, centre, juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier));
        deliver (c, centre, {});
        pumpMessages (15);
    }

    juce::String changedParameters (const std::vector<float>& before)
    {
        juce::StringArray changed;
        const auto ps = parameters();
        const auto now = allValues();
        for (size_t i = 0; i < ps.size(); ++i)
            if (now[i] != before[i])
                changed.add (ps[i]->paramID + " " + juce::String (before[i]) + " -> " + juce::String (now[i]));
        return changed.joinIntoString (", ");
    }

    EditorWindowRig rig;
    VkbrindleAudioProcessorEditor* editor = nullptr;
};

TEST_F (LearnRightClickOnScreen, OnEveryPageEveryControlOffersTheMenuForItsParameterAndNoneChangesAValue)
{
    // Turns learn mode on through its button, as a user would.
    editor->guiMain->midiLearnButton.triggerClick();
    pumpMessages (20);
    ASSERT_TRUE (editor->midiLearnMode);

    int withParameter = 0;
    std::set<juce::Component*> done;

    for (int page = 0; page < tabs().getNumTabs(); ++page)
    {
        tabs().setCurrentTabIndex (page);
        pumpMessages (20);

        const auto controls = clickableControls();
        const auto shown = parametersShown();

        for (auto* c : controls)
        {
            // done keeps a control that is reached on several pages from being tested twice. A
            // control hidden since the list was taken is skipped.
            if (! done.insert (c).second || ! c->isShowing())
                continue;

            // A right-click must not switch pages. If one did, the page is put back so the rest of
            // the list still applies.
            if (tabs().getCurrentTabIndex() != page)
            {
                ADD_FAILURE() << "the page changed after a right-click";
                tabs().setCurrentTabIndex (page);
                pumpMessages (20);
            }

            const auto* expected = shownBy (shown, *c);
            const auto before = allValues();
            // Clears the arming left by the previous control, so the checks below see only this
            // click's effect.
            rig.processor->learnActive.store (false);
            rig.processor->learnParamId = {};

            rightClick (*c);
            auto* window = openMenuWindow();

            if (expected == nullptr)
            {
                EXPECT_EQ (window, nullptr) << "a menu opened for " << describe (*c) << ", which shows no parameter";
            }
            else
            {
                ++withParameter;
                std::ostringstream ids;
                for (auto& id : *expected)
                    ids << id << " ";

                EXPECT_NE (window, nullptr) << "no learn menu for " << describe (*c) << ", showing " << ids.str();

                if (window != nullptr)
                {
                    // Down then Return picks the menu's first item, which must arm learning for
                    // one of the parameters this control shows.
                    window->keyPressed (juce::KeyPress (juce::KeyPress::downKey));
                    window->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
                    pumpMessages (15);

                    EXPECT_TRUE (rig.processor->learnActive.load()) << describe (*c);
                    EXPECT_EQ (expected->count (rig.processor->learnParamId), 1u)
                        << describe (*c) << " armed " << rig.processor->learnParamId << ", it shows " << ids.str();
                }
            }

            EXPECT_EQ (changedParameters (before), "") << "after a right-click on " << describe (*c);
            EXPECT_TRUE (editor->midiLearnMode) << "learn mode ended by a right-click on " << describe (*c);

            // The menu is closed and learn mode is forced back on, so one control's failure does
            // not spoil the next.
            juce::PopupMenu::dismissAllActiveMenus();
            pumpMessages (5);
            editor->midiLearnMode = true;
        }
    }

    RecordProperty ("controlsWithParameter", withParameter);
    // Guards against the walk reaching only a few controls and passing on little evidence.
    EXPECT_GT (withParameter, 150);
}
} // namespace learn_right_click_test
