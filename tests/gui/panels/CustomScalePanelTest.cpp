/*
 * Tests the custom scale panel: twelve key toggles bound to customkey1 to customkey12, a root menu
 * bound to brindle_customscaleroot, and Save and Load buttons whose clicks go only to the editor's
 * button listener. The tests set parameters from the rig without the host and check that the panel
 * follows. They click controls with a headless mouse and check the host sees one gesture each.
 * They then check the key layout, skin colours and rendered key pixels.
 */
#include <gtest/gtest.h>

#include "gui/panels/VkBrindle_CustomScalePanel.h"
#include "lookandfeel/LookHelpers.h"
#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "support/gui/BoundControlTest.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/HeadlessMouse.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
using CustomScalePanel = BoundControlTest;

/** The editor's side of "Save" and "Load": the component IDs it hears. */
struct ClickedIds : juce::Button::Listener
{
    // Collects each clicked component ID in order, so Save then Load join to
    // "customScale_save,customScale_load".
    void buttonClicked (juce::Button* b) override { ids.add (b->getComponentID()); }
    juce::StringArray ids;
};

/** '1' for every key that is on, C first. */
juce::String keysOn (const VkBrindle_CustomScalePanel& panel)
{
    // For example, with only C# off the string is 101111111111.
    juce::String on;

    for (auto& key : panel.keyButtons)
        on << (key.getToggleState() ? "1" : "0");

    return on;
}

// One full click: a press and release at the component's centre.
void click (juce::Component& c)
{
    HeadlessMouse mouse (c);
    const auto centre = c.getLocalBounds().getCentre().toFloat();
    mouse.press (centre);
    mouse.release();
}

// Turns a key index 0 to 11 into its parameter ID numbered 1 to 12, e.g. 1 (C#) gives customkey2.
juce::String keyId (int k) { return "customkey" + juce::String (k + 1); }

TEST_F (CustomScalePanel, FreshPanelShowsEveryKeyOnAndRootC)
{
    ClickedIds editor;
    VkBrindle_CustomScalePanel panel (rig.state(), &editor);

    EXPECT_EQ (keysOn (panel), "111111111111");
    EXPECT_EQ (panel.rootMenu.getText(), "C");
    EXPECT_EQ (panel.rootMenu.getNumItems(), 12);
    // Item 6 being F# shows the twelve names run in key order from C.
    EXPECT_EQ (panel.rootMenu.getItemText (6), "F#");
    EXPECT_EQ (panel.rootMenu.getComponentID(), "custom_root");
    EXPECT_EQ (panel.rootMenu.getName(), "Custom Scale Root");
    EXPECT_EQ (panel.saveButton.getButtonText(), "Save");
    EXPECT_EQ (panel.loadButton.getButtonText(), "Load");

    for (auto& key : panel.keyButtons)
    {
        EXPECT_EQ (key.getName(), "KeyButtons");
        EXPECT_TRUE (key.getButtonText().isEmpty());
        EXPECT_TRUE (key.getComponentID().isEmpty()) << "the keys offer no MIDI learn";
    }
}

TEST_F (CustomScalePanel, EachKeyFollowsItsOwnParameterSetWithoutTheHost)
{
    VkBrindle_CustomScalePanel panel (rig.state(), nullptr);

    for (int k = 0; k < 12; ++k)
    {
        rig.setWithoutHost (keyId (k), 0.0f);
        // Only character k may read 0. The key is set back to 1 before the next pass, so each
        // check sees exactly one key off.
        EXPECT_EQ (keysOn (panel), juce::String ("111111111111").replaceSection (k, 1, "0")) << keyId (k);
        rig.setWithoutHost (keyId (k), 1.0f);
    }

    EXPECT_EQ (keysOn (panel), "111111111111");
}

TEST_F (CustomScalePanel, ClickingAKeyTogglesOnlyItsParameter)
{
    VkBrindle_CustomScalePanel panel (rig.state(), nullptr);
    panel.setSize (360, 120);

    click (panel.keyButtons[1]);   // C#
    EXPECT_EQ (rig.value ("customkey2"), 0.0f);
    EXPECT_EQ (keysOn (panel), "101111111111");
    // One gesture with normalised 0 shows the click wrote the parameter through the host exactly
    // once.
    EXPECT_EQ (host.events(), gesture ("customkey2", 0.0f));

    click (panel.keyButtons[11]);   // B: independent, not a radio group
    EXPECT_EQ (keysOn (panel), "101111111110");
    EXPECT_EQ (rig.value ("customkey2"), 0.0f);

    // A second click on C# turns it on again and leaves B off.
    click (panel.keyButtons[1]);
    EXPECT_EQ (rig.value ("customkey2"), 1.0f);
    EXPECT_EQ (rig.value ("customkey12"), 0.0f);
}

TEST_F (CustomScalePanel, PickingARootWritesItAndLeavesTheKeysInPlace)
{
    VkBrindle_CustomScalePanel panel (rig.state(), nullptr);
    panel.setSize (360, 120);

    std::vector<juce::Rectangle<int>> before;
    for (auto& key : panel.keyButtons)
        before.push_back (key.getBounds());

    // ID 5 is item index 4, E. The root is stored as 4 on a 0 to 11 range, so the host sees 4 /
    // 11.
    panel.rootMenu.setSelectedId (5, juce::sendNotificationSync);   // "E"
    EXPECT_EQ (rig.value ("brindle_customscaleroot"), 4.0f);
    EXPECT_EQ (host.events(), gesture ("brindle_customscaleroot", 4.0f / 11.0f));

    // The keys' bounds must not move when the root changes.
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ (panel.keyButtons[(size_t) k].getBounds(), before[(size_t) k]) << k;

    // From the parameter side, 10 / 11 selects A#, the eleventh name.
    rig.setWithoutHost ("brindle_customscaleroot", 10.0f / 11.0f);
    EXPECT_EQ (panel.rootMenu.getText(), "A#");
}

TEST_F (CustomScalePanel, SaveAndLoadOnlyReportTheirIdsToTheEditor)
{
    ClickedIds editor;
    VkBrindle_CustomScalePanel panel (rig.state(), &editor);
    panel.setSize (360, 120);
    // One key is off beforehand, so the later check would catch Save or Load resetting the keys.
    rig.setWithoutHost ("customkey4", 0.0f);
    const auto keysBefore = keysOn (panel);

    click (panel.saveButton);
    EXPECT_EQ (editor.ids.joinIntoString (","), "customScale_save");
    click (panel.loadButton);
    EXPECT_EQ (editor.ids.joinIntoString (","), "customScale_save,customScale_load");

    // No host events and the root still at 0: the buttons report their clicks and write nothing.
    EXPECT_TRUE (host.events().empty());
    EXPECT_EQ (keysOn (panel), keysBefore);
    EXPECT_EQ (rig.value ("brindle_customscaleroot"), 0.0f);
}

TEST_F (CustomScalePanel, StripAndOctaveAreLaidOutFromThePanelsSize)
{
    VkBrindle_CustomScalePanel panel (rig.state(), nullptr);

    // 300 x 100 lands on halves (35.5, 16.5, 10.5, 34.5, 1.5).
    const struct { int w, h; juce::Rectangle<int> root, save, load; int kw, whiteY, whiteH, blackY, blackH, cSharp, fSharp; } sizes[] = {
        { 360, 120, { 8, 83, 100, 35 }, { 128, 83, 103, 35 }, { 244, 83, 103, 35 }, 50, 41, 36, 1, 38, 27, 177 },
        { 300, 100, { 7, 69, 84, 29 }, { 107, 69, 86, 29 }, { 203, 69, 86, 29 }, 42, 34, 30, 1, 31, 23, 149 },
        { 250, 90, { 6, 62, 70, 26 }, { 90, 62, 71, 26 }, { 170, 62, 71, 26 }, 35, 31, 27, 1, 29, 19, 124 },
    };
    const int whites[] = { 0, 2, 4, 5, 7, 9, 11 };
    const int blacks[] = { 1, 3, 6, 8, 10 };
    const int blackSteps[] = { 0, 1, 0, 1, 2 };   // from C# or from F#, in key widths

    // White key i sits at 2 + i * kw. cSharp is 2 + kw / 2 and fSharp is 2 + 3.5 kw, truncated: at
    // 250 wide, kw 35 gives 19.5 to 19 and 124.5 to 124. At 360 wide, D# is 27 + 50 = 77.
    for (auto& s : sizes)
    {
        panel.setSize (s.w, s.h);
        EXPECT_EQ (panel.rootMenu.getBounds(), s.root) << s.w;
        EXPECT_EQ (panel.saveButton.getBounds(), s.save) << s.w;
        EXPECT_EQ (panel.loadButton.getBounds(), s.load) << s.w;

        for (int i = 0; i < 7; ++i)
            EXPECT_EQ (panel.keyButtons[(size_t) whites[i]].getBounds(),
                       juce::Rectangle<int> (2 + i * s.kw, s.whiteY, s.kw, s.whiteH)) << s.w << " white " << i;

        for (int i = 0; i < 5; ++i)
            EXPECT_EQ (panel.keyButtons[(size_t) blacks[i]].getBounds(),
                       juce::Rectangle<int> ((i < 2 ? s.cSharp : s.fSharp) + blackSteps[i] * s.kw, s.blackY, s.kw,
                                             s.blackH)) << s.w << " black " << i;
    }

    // Sizes too small for the layout must leave no child with a negative width or height; C and A#
    // collapse to 0 width.
    for (auto [w, h] : { std::pair { 10, 40 }, std::pair { 10, 2 }, std::pair { 3, 0 } })
    {
        panel.setSize (w, h);

        for (auto* c : panel.getChildren())
        {
            EXPECT_GE (c->getWidth(), 0) << w << "x" << h;
            EXPECT_GE (c->getHeight(), 0) << w << "x" << h;
        }

        EXPECT_EQ (panel.keyButtons[0].getWidth(), 0);
        EXPECT_EQ (panel.keyButtons[10].getWidth(), 0);
    }
}

TEST_F (CustomScalePanel, KeysSaveAndLoadTakeTheSkinsColours)
{
    VkBrindle_CustomScalePanel panel (rig.state(), nullptr);

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        panel.setColourTheme (skin);
        const auto p = PaletteTable::skin (skin);

        for (int k = 0; k < 12; ++k)
        {
            // The pattern marks white keys in key order from C, so C#, D#, F#, G# and A# read 0.
            const auto white = juce::String ("101011010101")[k] == '1';
            auto& key = panel.keyButtons[(size_t) k];
            // White keys take palette entry 53 and black keys entry 54, and every key takes entry
            // 56 as its on colour.
            EXPECT_EQ (key.findColour (juce::TextButton::buttonColourId).getARGB(), p[white ? 53 : 54]) << k;
            EXPECT_EQ (key.findColour (juce::TextButton::buttonOnColourId).getARGB(), p[56]) << k;
        }

        for (auto* b : { &panel.saveButton, &panel.loadButton })
        {
            EXPECT_EQ (b->findColour (juce::TextButton::buttonOnColourId).getARGB(), p[15]);
            EXPECT_EQ (b->findColour (juce::TextButton::buttonColourId).getARGB(), p[16]);
            EXPECT_EQ (b->findColour (juce::TextButton::textColourOnId).getARGB(), p[17]);
            EXPECT_EQ (b->findColour (juce::TextButton::textColourOffId).getARGB(), p[18]);
        }

        EXPECT_EQ (panel.rootMenu.findColour (juce::ComboBox::backgroundColourId).getARGB(), p[22]);
        EXPECT_EQ (panel.rootMenu.findColour (juce::ComboBox::outlineColourId).getARGB(), p[25]);
    }
}

TEST_F (CustomScalePanel, ClickedKeyTurnsFromTheAccentBlendToItsOffColour)
{
    VKBrindle_CustomLookAndFeel fonts;
    ScopedDefaultLook installed { fonts };
    GallerySheet sheet ("custom_scale_panels", 1, 2);

    for (int skin = 0; skin < PaletteTable::numSkins; ++skin)
    {
        // The rig outlives each pass, so all keys are set on again before each new panel is built.
        for (int k = 0; k < 12; ++k)
            rig.setWithoutHost (keyId (k), 1.0f);

        VkBrindle_CustomScalePanel panel (rig.state(), nullptr);
        panel.setColourTheme (skin);
        panel.setSize (360, 120);
        const auto p = PaletteTable::skin (skin);
        const auto cSharp = panel.keyButtons[1].getBounds().getCentre();

        // The on colour over the black key's own, as the key look blends it.
        const auto blend = juce::Colour (p[54]).overlaidWith (
            LookHelpers::withAlphaByte (juce::Colour (p[56]).brighter (0.3f), 0xB3));
        EXPECT_TRUE (PixelProbe::matches (OffscreenRender::component (panel), cSharp.x, cSharp.y, blend, 1)) << skin;

        // Turns C#, E and A# off; E is white, so its pixel is checked against entry 53 below.
        click (panel.keyButtons[1]);
        click (panel.keyButtons[4]);
        click (panel.keyButtons[10]);
        // The pointer must have left C#, so the pixel shows its plain off colour with no hover
        // effect.
        ASSERT_FALSE (panel.keyButtons[1].isMouseOver());
        const auto image = OffscreenRender::component (panel);
        EXPECT_TRUE (PixelProbe::matches (image, cSharp.x, cSharp.y, juce::Colour (p[54]))) << skin;

        const auto e = panel.keyButtons[4].getBounds().getCentre();
        EXPECT_TRUE (PixelProbe::matches (image, e.x, e.y, juce::Colour (p[53]))) << skin;
        sheet.add (juce::String (PaletteTable::skinName (skin)) + ": C#, E, A# off", image);
    }

    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
