/*
 * Renders every button strip in each skin to a gallery sheet, one sheet per skin. Each skin is
 * applied to all four strips, and then each strip is stepped through its values and captured
 * offscreen. The target strip is driven by its parameter and ticked, and the set-all strip by
 * showTarget. The octave and snapshot strips are driven through their parameters. The custom look
 * and feel is installed as the default for the duration of the test.
 */
#include <gtest/gtest.h>

#include "gui/elements/VkBrindle_GuiElement_MultiButton.h"
#include "gui/elements/VkBrindle_LfoTargetParamSelectButton.h"
#include "gui/elements/VkBrindle_SetAllVeloGateProb_TargetParamSelectButton.h"
#include "gui/elements/VkBrindle_SnapshotButton.h"
#include "gui/elements/LitButtons.h"
#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
using ButtonStripsGallery = BoundControlTest;

// One sheet per skin: a row per strip, each value lit in turn.
TEST_F (ButtonStripsGallery, EveryStripWithEveryValueLitInEverySkin)
{
    VKBrindle_CustomLookAndFeel fonts;
    ScopedDefaultLook installed { fonts };
    // Passed as-is to the octave multi-button.
    juce::Value guiWidth (1252);

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        GallerySheet sheet (juce::String ("button_strips_") + PaletteTable::skinName (skin), 8, 2);
        VkBrindle_LfoTargetParamSelectButton target (rig.state(), true, 1);
        VkBrindle_SetAllVeloGateProb_TargetParamSelectButton setAll (nullptr);
        VkBrindle_SnapshotButton snapshot (rig.state());
        VkBrindle_GuiElement_MultiButton octave (7, rig.state(), guiWidth);

        for (VkBrindle_GuiCommon* strip : std::initializer_list<VkBrindle_GuiCommon*> { &target, &setAll, &snapshot, &octave })
            strip->setColourTheme (skin);

        for (int v = 0; v < 4; ++v)
        {
            // The value v / 4 gives target v, the same scaling ButtonStripsTest uses for this
            // parameter.
            rig.setWithoutHost ("brindle_row2_targetmenu_main", (float) v / 4.0f);
            LitButtons::tick (target);
            sheet.add ("target " + juce::String (v), OffscreenRender::component (target, 192, 28));
        }

        // Four blank 1 × 1 images fill the target row's remaining places, so the set-all strip
        // starts on a fresh row.
        for (int v = 0; v < 4; ++v)
            sheet.add ({}, juce::Image (juce::Image::ARGB, 1, 1, true));

        for (int v = 0; v < 4; ++v)
        {
            setAll.showTarget (v);
            LitButtons::tick (setAll);
            sheet.add ("set-all " + juce::String (v), OffscreenRender::component (setAll, 122, 22));
        }

        for (int v = 0; v < 5; ++v)
        {
            rig.setWithoutHost ("brindle_row1_step7oct", (float) v / 4.0f);
            sheet.add ("octave " + juce::String (v), OffscreenRender::component (octave, 49, 14));
        }

        for (int v = 0; v < 8; ++v)
        {
            rig.setWithoutHost ("brindle_snapshot", (float) v / 7.0f);
            // Delivers the pending update at once instead of waiting for the message loop, so the
            // pattern check can run straight away.
            snapshot.handleUpdateNowIfNeeded();
            EXPECT_EQ (LitButtons::pattern (snapshot.buttons), LitButtons::only (v, 8));
            sheet.add ("snapshot " + juce::String (v + 1), OffscreenRender::component (snapshot, 249, 22));
        }

        EXPECT_TRUE (sheet.write().existsAsFile());
    }
}
} // namespace
