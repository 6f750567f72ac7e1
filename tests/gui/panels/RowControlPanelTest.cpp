/*
 * Checks the sequencer row control panel from the outside. Row 1 builds only a step-order selector
 * and three captioned menus stacked beneath it. Rows 2 and 3 also build Slave and ReTrig buttons,
 * placed by fractions of the panel size. Each test builds its panels on the fixture's shared
 * parameter rig, so a parameter set without the host shows on the bound controls, and host-visible
 * writes are read back from host.events(). Clicks go through HeadlessMouse and skins through
 * setColourTheme, and the last test renders rows 1 and 2 in every skin into a gallery file.
 */
#include <gtest/gtest.h>

#include "gui/panels/VkBrindle_RowControlPanel.h"
#include "gui/elements/LitButtons.h"
#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/ComponentSearch.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/HeadlessMouse.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
using RowControlPanel = BoundControlTest;
using Box = juce::Rectangle<int>;

/** Stands in for the editor's button listener. */
struct ClickRecorder : juce::Button::Listener
{
    // Adds the component ID of each clicked button in click order, so a test can check both which
    // buttons reported and how many times.
    void buttonClicked (juce::Button* b) override { clicked.add (b->getComponentID()); }
    juce::StringArray clicked;
};

TEST_F (RowControlPanel, RowOneStacksItsMenusUnderTheSelector)
{
    // The third argument is the row, counted from 1 as in the parameter IDs; nullptr means no
    // button listener is attached.
    VkBrindle_RowControlPanel panel (rig.state(), nullptr, 1);
    panel.setSize (227, 140);

    EXPECT_EQ (panel.stepOrderSelector->getBounds(), Box (7, 1, 213, 31));
    ASSERT_EQ (panel.menus.size(), 3);
    EXPECT_EQ (panel.menus[0]->getBounds(), Box (45, 44, 173, 21));
    EXPECT_EQ (panel.menus[1]->getBounds(), Box (45, 76, 173, 21));
    EXPECT_EQ (panel.menus[2]->getBounds(), Box (45, 108, 173, 21));

    // Row 1 never adds Slave or ReTrig as children and never binds the slave attachment; -1 is
    // what JUCE returns for a component that is not a child.
    EXPECT_EQ (panel.getIndexOfChildComponent (&panel.slaveButton), -1);
    EXPECT_EQ (panel.getIndexOfChildComponent (&panel.reTrigButton), -1);
    // No component anywhere under the panel carries row 1's ReTrig ID either.
    EXPECT_EQ (ComponentSearch::findById (panel, "retrig_seq1"), nullptr);
    EXPECT_EQ (panel.slaveAttachment, nullptr);

    const char* captions[] = { "Speed", "Step Size", "Start Step" };
    const char* ids[] = { "brindle_row1_seqspd", "brindle_row1_seqstepsize", "brindle_row1_seqstartstep" };

    // Captions and the IDs that bind each menu to its row-1 parameter follow the same order:
    // speed, step size, start step.
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_EQ (panel.menus[k]->caption, captions[k]);
        EXPECT_EQ (ComponentSearch::findById (panel, ids[k]), &panel.menus[k]->menu);
    }

    // Row 1 shows the step size with a word, "16 Step"; rows 2 and 3 show the bare number.
    EXPECT_EQ (panel.menus[1]->menu.getText(), "16 Step");
    // The step-order selector is reached through its row-1 direction parameter ID.
    EXPECT_NE (ComponentSearch::findById (panel, "brindle_row1_seqdir"), nullptr);
}

TEST_F (RowControlPanel, OtherRowsPlaceMenusAndButtonsByFractions)
{
    // 250 wide lands on halves (7.5, 112.5, 132.5), which go to the even neighbour.
    const struct { int row, w, h; Box selector, speed, size, start, slave, reTrig; } cases[] = {
        { 2, 228, 116, { 7, 1, 214, 31 }, { 9, 43, 103, 23 }, { 9, 78, 103, 23 }, { 118, 78, 103, 23 },
          { 121, 44, 47, 22 }, { 175, 44, 47, 22 } },
        { 3, 250, 200, { 8, 1, 235, 54 }, { 10, 75, 112, 39 }, { 10, 136, 112, 39 }, { 132, 136, 112, 39 },
          { 132, 76, 51, 38 }, { 191, 76, 51, 38 } },
    };

    // Each case builds a fresh panel at its own size, and streaming c.w after each expectation
    // names the failing case.
    for (auto& c : cases)
    {
        VkBrindle_RowControlPanel panel (rig.state(), nullptr, c.row);
        panel.setSize (c.w, c.h);

        EXPECT_EQ (panel.stepOrderSelector->getBounds(), c.selector) << c.w;
        EXPECT_EQ (panel.menus[0]->getBounds(), c.speed) << c.w;
        EXPECT_EQ (panel.menus[1]->getBounds(), c.size) << c.w;
        EXPECT_EQ (panel.menus[2]->getBounds(), c.start) << c.w;
        EXPECT_EQ (panel.slaveButton.getBounds(), c.slave) << c.w;
        EXPECT_EQ (panel.reTrigButton.getBounds(), c.reTrig) << c.w;

        // Rows 2 and 3 use shorter captions than row 1 for the same three menus.
        const char* captions[] = { "Speed", "Size", "Start" };

        for (int k = 0; k < 3; ++k)
            EXPECT_EQ (panel.menus[k]->caption, captions[k]);

        EXPECT_EQ (panel.menus[1]->menu.getText(), "16") << "plain numbers";
        EXPECT_EQ (panel.slaveButton.getButtonText(), "Slave");
        EXPECT_EQ (panel.reTrigButton.getButtonText(), "ReTrig");
    }
}

TEST_F (RowControlPanel, ReTrigReportsItsRowAndChangesNoParameter)
{
    // Both rows that build a ReTrig button are checked, each with its own recorder acting as the
    // editor's listener.
    for (int row : { 2, 3 })
    {
        ClickRecorder editor;
        VkBrindle_RowControlPanel panel (rig.state(), &editor, row);
        panel.setSize (228, 116);
        // Clearing here drops whatever construction and sizing sent, so only the click's traffic
        // is left to inspect.
        host.clear();

        // The button is looked up by its row-specific ID, "retrig_seq2" or "retrig_seq3", and must
        // be the panel's own member.
        auto* reTrig = ComponentSearch::findAs<juce::Button> (panel, "retrig_seq" + juce::String (row));
        ASSERT_EQ (reTrig, &panel.reTrigButton);

        HeadlessMouse mouse (*reTrig);
        mouse.press ({ 10.0f, 10.0f });
        mouse.release();

        // Exactly one click reaches the listener, carrying the row's ID. No event reaches the
        // host, and the button stays off because it does not toggle.
        EXPECT_EQ (editor.clicked, juce::StringArray ("retrig_seq" + juce::String (row)));
        EXPECT_TRUE (host.events().empty()) << row;
        EXPECT_FALSE (reTrig->getToggleState()) << "a push button";
    }
}

TEST_F (RowControlPanel, SlaveFollowsItsParameterAndWritesTheToggle)
{
    VkBrindle_RowControlPanel panel (rig.state(), nullptr, 2);
    // A second panel on the same rig, for row 3, shows that each panel binds only its own row's
    // slave parameter.
    VkBrindle_RowControlPanel other (rig.state(), nullptr, 3);
    panel.setSize (228, 116);

    EXPECT_FALSE (panel.slaveButton.getToggleState());
    // setWithoutHost changes the parameter the way a recall would, and the bound toggle follows at
    // once, without the message loop running.
    rig.setWithoutHost ("brindle_row2_slave", 1.0f);
    EXPECT_TRUE (panel.slaveButton.getToggleState());
    EXPECT_FALSE (other.slaveButton.getToggleState()) << "row 3 has its own";

    // Clicking the lit toggle turns it off and writes 0, which the host must see as exactly what
    // gesture() builds for that parameter and value.
    HeadlessMouse mouse (panel.slaveButton);
    mouse.press ({ 10.0f, 10.0f });
    mouse.release();

    EXPECT_EQ (rig.value ("brindle_row2_slave"), 0.0f);
    EXPECT_EQ (host.events(), gesture ("brindle_row2_slave", 0.0f));
}

TEST_F (RowControlPanel, SkinReachesTheSelectorTheMenusAndTheButtons)
{
    VkBrindle_RowControlPanel panel (rig.state(), nullptr, 2);
    // Before any skin the ReTrig button has no on colour of its own, so the colours found later
    // come from setColourTheme.
    EXPECT_FALSE (panel.reTrigButton.isColourSpecified (juce::TextButton::buttonOnColourId)) << "no colour before a skin";

    // The test ends on skin 0 after two others, so each skin must overwrite the colours of the one
    // before.
    for (int skin : { 2, 4, 0 })
    {
        // p is the chosen skin's palette, and controls are compared to its entries by index.
        const auto p = PaletteTable::skin (skin);
        panel.setColourTheme (skin);

        // Theme IDs are expected to be 3000 plus the skin index, on the selector and on every
        // menu.
        EXPECT_EQ (panel.stepOrderSelector->colourThemeId, 3000 + skin);
        EXPECT_EQ (panel.stepOrderSelector->buttons[0].findColour (juce::TextButton::buttonColourId).getARGB(), p[16]);

        for (auto* menu : panel.menus)
        {
            EXPECT_EQ (menu->colourThemeId, 3000 + skin);
            EXPECT_EQ (menu->menu.findColour (juce::ComboBox::textColourId).getARGB(), p[24]);
        }

        // Slave and ReTrig take the same two palette entries.
        for (auto* b : { &panel.reTrigButton, &panel.slaveButton })
        {
            EXPECT_EQ (b->findColour (juce::TextButton::buttonOnColourId).getARGB(), p[15]) << b->getName();
            EXPECT_EQ (b->findColour (juce::TextButton::textColourOffId).getARGB(), p[18]) << b->getName();
        }
    }
}

TEST_F (RowControlPanel, GalleryOfRowsOneAndTwo)
{
    // The fonts look is installed as the default for as long as installed lives, so every rendered
    // image uses it.
    VKBrindle_CustomLookAndFeel fonts;
    ScopedDefaultLook installed { fonts };
    GallerySheet sheet ("row_control_panels", 5, 2);

    for (int row : { 1, 2 })
        for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
        {
            VkBrindle_RowControlPanel panel (rig.state(), nullptr, row);
            panel.setColourTheme (skin);
            LitButtons::tick (*panel.stepOrderSelector);
            // Each row renders at the size its layout test pins: 227 x 140 for row 1 and 228 x 116
            // for row 2.
            const auto image = row == 1 ? OffscreenRender::component (panel, 227, 140)
                                        : OffscreenRender::component (panel, 228, 116);
            sheet.add ("row " + juce::String (row) + " " + PaletteTable::skinName (skin), image);
        }

    // write() returns the file it produced; the test only checks that the file exists.
    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
