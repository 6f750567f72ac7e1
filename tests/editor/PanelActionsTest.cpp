// The row panels' own controls reach the editor's actions: the IDs they carry
// are the ones the actions know, and a click or a slider move on them acts.

#include <gtest/gtest.h>

#include <set>

#include "EditorActionsRig.h"
#include "gui/panels/VkBrindle_GeneralRowPanel.h"
#include "gui/panels/VkBrindle_Row1PanelMain.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/MessagePump.h"

namespace
{
/** The editor's listeners, passing on to its actions. */
struct Forward : juce::Button::Listener, juce::Slider::Listener
{
    // Keeps a reference only, so the actions object must outlive this listener.
    explicit Forward (VkEditorActions& a) : actions (a) {}
    // Each callback passes the component on by reference, the form the actions take.
    void buttonClicked (juce::Button* b) override { actions.buttonClicked (*b); }
    void sliderValueChanged (juce::Slider* s) override { actions.sliderValueChanged (*s); }
    VkEditorActions& actions;
};

/** The three row panels as the mode page builds them. */
struct RowPanelsRig : EditorActionsRig
{
    RowPanelsRig()
    {
        auto& state = *processor.valueTreeState;
        auto* octaves = &processor.knobRangeOctaves;
        // Row 1 receives forward twice, while rows 2 and 3 receive it once; all three share one
        // state and one octaves pointer.
        row1 = std::make_unique<VkBrindle_Row1PanelMain> (state, &forward, &forward, octaves, juce::Value (juce::var (1252.0)),
                                                          juce::Value(), juce::Value(), juce::Value(), juce::Value(),
                                                          juce::Value());
        row2 = std::make_unique<VkBrindle_GeneralRowPanel> (state, 2, &forward, octaves, juce::Value(), juce::Value(),
                                                            juce::Value(), juce::Value(), juce::Value());
        row3 = std::make_unique<VkBrindle_GeneralRowPanel> (state, 3, &forward, octaves, juce::Value(), juce::Value(),
                                                            juce::Value(), juce::Value(), juce::Value());
        // The casts give the initializer list one element type, since the two panel classes would
        // not deduce a common one.
        for (auto* panel : { (juce::Component*) row1.get(), (juce::Component*) row2.get(), (juce::Component*) row3.get() })
            page.addAndMakeVisible (panel);
    }

    ~RowPanelsRig()
    {
        // The destructor body runs before any member is destroyed, so the panels are detached from
        // page while both still exist.
        page.removeAllChildren();
    }

    /** A click on the page's one button with this ID, as the framework delivers it. */
    void clickOnPage (const juce::String& id)
    {
        auto* button = ComponentSearch::findAs<juce::Button> (page, id);
        // On failure ASSERT returns from this helper only, so the click is skipped and the test
        // goes on.
        ASSERT_NE (button, nullptr) << id;
        button->triggerClick();
        // triggerClick delivers the click asynchronously, so pumping messages lets the action run
        // before the caller reads values.
        MessagePump::run (10);
    }

    juce::Slider& slider (const juce::String& id)
    {
        auto* found = ComponentSearch::findAs<juce::Slider> (page, id);
        // Throws instead of ASSERT because ASSERT cannot be used in a function returning a
        // reference.
        if (found == nullptr)
            throw std::runtime_error (("no slider " + id).toStdString());
        return *found;
    }

    // Declared before page and the panels, so it is built first and destroyed last, outliving the
    // panels that hold its address.
    Forward forward { actions };
    juce::Component page;
    std::unique_ptr<VkBrindle_Row1PanelMain> row1;
    std::unique_ptr<VkBrindle_GeneralRowPanel> row2, row3;
};

// Walks the whole component tree depth first and records the ID of every button the action table
// knows; other children are still descended into.
void collectButtons (juce::Component& parent, std::multiset<juce::String>& ids)
{
    for (auto* child : parent.getChildren())
    {
        // The multiset keeps duplicates, so an ID carried by two buttons makes the comparison
        // fail.
        if (dynamic_cast<juce::Button*> (child) != nullptr && VkEditorButtonTable::find (child->getComponentID()) != nullptr)
            ids.insert (child->getComponentID());
        collectButtons (*child, ids);
    }
}
} // namespace

TEST (PanelActions, TheRowPanelsCarryEveryRowActionIdOnceAndNoHeaderId)
{
    RowPanelsRig rig;
    std::multiset<juce::String> onPage;
    collectButtons (rig.page, onPage);

    // A table ID found on these panels and listed here would make onPage differ from expected, so
    // no header button may sit in a row panel.
    const std::set<juce::String> headerIds { "midilearn", "copypaste_push", "undo", "redo", "midipanic",
                                             "customScale_save", "customScale_load", "plugin_menu", "button_preset",
                                             "button_preset_left", "button_preset_right" };
    std::multiset<juce::String> expected;
    for (const auto& id : VkEditorButtonTable::ids())
        if (headerIds.count (id) == 0)
            expected.insert (id);

    // Pins the number of row action IDs, so an ID added to or dropped from the table is noticed
    // even when the panels change with it.
    EXPECT_EQ (expected.size(), 64u);
    EXPECT_EQ (onPage, expected);
}

TEST (PanelActions, ClicksOnThePanelsButtonsRunTheirActions)
{
    RowPanelsRig rig;
    juce::Random values (9);
    // Seed 9 gives parameters 3 to 211 reproducible values, so each action shows as a change.
    for (int i = 3; i < 212; ++i)
        rig.set (i, values.nextFloat());

    rig.clickOnPage ("seqmode2_rndrststep_step5_rst");
    EXPECT_EQ (rig.values ({ 31, 32, 33, 34, 35, 36, 37 }), (std::vector<float> { 0.0f, 0.5f, 0.79f, 0.5f, 1.0f, 0.0f, 0.0f }));

    rig.clickOnPage ("setall_row2_button6");
    EXPECT_EQ (rig.values (EditorActionsRig::lane (124, 2)), std::vector<float> (16, 1.0f));

    rig.clickOnPage ("row3_onoff_rst");
    EXPECT_EQ (rig.values (EditorActionsRig::lane (169, 2)), std::vector<float> (16, 1.0f));
}

TEST (PanelActions, SetAllSlidersOfRowOneKeepTheTargetAndWriteTheChosenLane)
{
    RowPanelsRig rig;

    rig.slider ("setalltarget").setValue ((double) 2.01f, juce::sendNotificationSync);
    // The slider value 2.01 must land on target 2.
    EXPECT_EQ (rig.processor.setAllTarget, 2);

    rig.slider ("setallknob").setValue (0.42, juce::sendNotificationSync);
    EXPECT_EQ (rig.values (EditorActionsRig::lane (6, 7)), std::vector<float> (16, 0.42f));
}

TEST (PanelActions, InLearnModeASetAllMoveMadeWithTheMenuPressDoesNothing)
{
    RowPanelsRig rig;
    rig.slider ("setalltarget").setValue ((double) 2.01f, juce::sendNotificationSync);
    auto& box = rig.slider ("setallknob");

    // In learn mode, a move made with the right button or with ctrl and left writes nothing; a
    // plain left press in learn mode, or any press outside it, writes the lane.
    const struct { bool learnMode; int held; bool writes; } cases[] = {
        { true, juce::ModifierKeys::rightButtonModifier, false },
        { true, juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier, false },
        { true, juce::ModifierKeys::leftButtonModifier, true },
        { false, juce::ModifierKeys::rightButtonModifier, true },
    };

    for (const auto& c : cases)
    {
        rig.midiLearnMode = false;
        // Starting each case at 0.2 makes 0.42 a real change, since a slider set to the value it
        // already holds sends no notification.
        box.setValue (0.2, juce::sendNotificationSync);
        const auto before = rig.values (EditorActionsRig::lane (6, 7));
        // Checks that the lane starts uniform, so the case's result can be compared with it.
        ASSERT_EQ (before, std::vector<float> (16, before.front()));

        rig.midiLearnMode = c.learnMode;
        // currentModifiers is static, so it is reset right after the move to keep later cases and
        // tests from seeing the held keys.
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys (c.held);
        box.setValue (0.42, juce::sendNotificationSync);
        juce::ModifierKeys::currentModifiers = {};

        EXPECT_EQ (rig.values (EditorActionsRig::lane (6, 7)), c.writes ? std::vector<float> (16, 0.42f) : before)
            << c.learnMode << " " << c.held;
    }
}
