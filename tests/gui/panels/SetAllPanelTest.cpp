/*
 * Checks the set-all panel, which places a target selector on the left and a value box on the
 * right. It covers layout at several sizes, the messages both controls send to the slider listener
 * passed at construction, and how each skin colours the two children and the gap between them. The
 * skin test forces each child's timer and pending async update to run, so colours apply without a
 * message loop, and it writes a gallery sheet with one render per skin.
 */
#include <gtest/gtest.h>

#include "gui/panels/VkBrindle_SetAllVeloGateProbPanel.h"
#include "gui/elements/SliderListenerRecorder.h"
#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "support/gui/AssertionCheckedTest.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/HeadlessMouse.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
using SetAllPanel = AssertionCheckedTest;

TEST_F (SetAllPanel, SelectorOnTheLeftAndValueBoxOnTheRight)
{
    // A null listener is enough here, because only the layout is checked.
    VkBrindle_SetAllVeloGateProbPanel panel (nullptr);

    // 197: 0.38 w = 74.86 -> 75, 0.65 w = 128.05 -> 128; 100: 38, 65;
    // 150: 0.38 w = 57 exactly, 0.65 w = 97.5 -> 98 (halves to even).
    const struct { int w, h; juce::Rectangle<int> selector, box; } sizes[] = {
        { 197, 22, { 0, 0, 122, 22 }, { 128, 0, 69, 22 } },
        { 100, 20, { 0, 0, 62, 20 }, { 65, 0, 35, 20 } },
        { 150, 30, { 0, 0, 93, 30 }, { 98, 0, 52, 30 } },
        { 0, 0, { 0, 0, 0, 0 }, { 0, 0, 0, 0 } },
    };

    for (auto& s : sizes)
    {
        panel.setSize (s.w, s.h);
        EXPECT_EQ (panel.targetSelector->getBounds(), s.selector) << s.w;
        EXPECT_EQ (panel.valueBox->getBounds(), s.box) << s.w;
    }

    EXPECT_TRUE (panel.targetSelector->isVisible());
    EXPECT_TRUE (panel.valueBox->isVisible());
}

TEST_F (SetAllPanel, BothControlsReportToTheListenerGiven)
{
    SliderListenerRecorder editor;
    VkBrindle_SetAllVeloGateProbPanel panel (&editor);
    panel.setSize (197, 22);

    HeadlessMouse target (panel.targetSelector->selectorSlider);
    // x = 75 lies inside the third button of the 122-pixel selector strip.
    target.press ({ 75.0f, 11.0f });
    target.release();
    ASSERT_FALSE (editor.heard.empty());
    EXPECT_EQ (editor.heard.back().first, "setalltarget");
    // The value is narrowed to float and then truncated to int before it is compared.
    EXPECT_EQ ((int) (float) editor.heard.back().second, 2) << "the third button, G";

    // Cleared so that only the messages caused by the box drag are checked.
    editor.heard.clear();
    HeadlessMouse box (panel.valueBox->dragSlider);
    // A 20-pixel upward drag, from the box's bottom edge to y 2, is expected to report 0.08.
    box.press ({ 69.0f, 22.0f });
    box.dragTo ({ 69.0f, 2.0f });
    box.release();
    ASSERT_FALSE (editor.heard.empty());
    EXPECT_EQ (editor.heard.back().first, "setallknob");
    EXPECT_NEAR (editor.heard.back().second, 0.08, 1e-6);
}

TEST_F (SetAllPanel, SkinReachesBothChildrenAndTheGapBetweenThem)
{
    VKBrindle_CustomLookAndFeel fonts;
    ScopedDefaultLook installed { fonts };
    GallerySheet sheet ("set_all_panel", 1, 3);
    VkBrindle_SetAllVeloGateProbPanel panel (nullptr);
    panel.setSize (197, 22);
    // This value is what produces the label text "SetAll-080" checked after the loop.
    panel.valueBox->dragSlider.setValue (0.8);
    panel.targetSelector->showTarget (2);

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        const auto p = PaletteTable::skin (skin);
        panel.setColourTheme (skin);
        // Timer and async update are run by hand, so the new colours reach the children without
        // pumping messages.
        panel.targetSelector->timerCallback();
        panel.targetSelector->handleUpdateNowIfNeeded();
        panel.valueBox->timerCallback();
        panel.valueBox->handleUpdateNowIfNeeded();

        // Both children expect the skin index offset by 3000.
        EXPECT_EQ (panel.targetSelector->colourThemeId, 3000 + skin);
        EXPECT_EQ (panel.valueBox->colourThemeId, 3000 + skin);
        EXPECT_EQ (panel.valueBox->valueLabel.findColour (juce::Label::backgroundColourId).getARGB(), p[20]) << skin;
        EXPECT_EQ (panel.targetSelector->buttons[0].findColour (juce::TextButton::buttonColourId).getARGB(), p[16]) << skin;

        const auto image = OffscreenRender::component (panel);
        // This is the gap between the selector's right edge (122) and the box's x (128), and it
        // must be page background.
        EXPECT_TRUE (PixelProbe::allMatch (image, { 122, 0, 6, 22 }, juce::Colour (p[1]))) << skin;
        sheet.add (PaletteTable::skinName (skin), image);
    }

    EXPECT_EQ (panel.valueBox->valueLabel.getText(), "SetAll-080");
    // write returns the file it produced, and that file must exist.
    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
