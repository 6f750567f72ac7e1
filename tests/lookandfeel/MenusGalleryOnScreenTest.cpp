/*
 * Draws closed combo boxes, popup menus, text buttons and alert windows through several looks into
 * images, and writes them all to one gallery sheet for visual inspection. Each combo-box look
 * first gets the same colours from styleLook, so differences on the sheet come from how the looks
 * draw. Menus are stacked here the way a menu window would lay them out. Buttons draw with the
 * installed default look, and alert windows draw with the look passed in.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "lookandfeel/CustomLookAndFeel_VkComboBox.h"
#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "lookandfeel/VkBrindle_CLAF_FlatComboBox.h"
#include "lookandfeel/VkBrindle_CLAF_FlatComboBox2.h"
#include "lookandfeel/VkCLAF_AlertWindow.h"
#include "lookandfeel/VkCLAF_OutlinedComboBox.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/ScopedDefaultLook.h"

// This file's own names, apart from those of the files compiled with it.
namespace menus_gallery_on_screen_test
{

namespace
{
using juce::Colour;

// One look under test, with the name printed on its samples. The unique_ptr owns the look for the
// whole test.
struct Look
{
    const char* name;
    std::unique_ptr<juce::LookAndFeel> look;
    bool closedBox;
};

/** Colours an owner of the looks would set for the default skin. */
void styleLook (juce::LookAndFeel& look)
{
    // Set on the look itself, so any component drawn with it reads these colours unless the
    // component sets its own.
    look.setColour (juce::PopupMenu::backgroundColourId, Colour (0xFFF2F2F2u));
    look.setColour (juce::PopupMenu::textColourId, Colour (0xFF202020u));
    look.setColour (juce::PopupMenu::headerTextColourId, Colour (0xFF606060u));
    look.setColour (juce::PopupMenu::highlightedBackgroundColourId, Colour (0xFF3A6EA5u));
    look.setColour (juce::PopupMenu::highlightedTextColourId, Colour (0xFFFFFFFFu));
    look.setColour (juce::ComboBox::backgroundColourId, Colour (0xFF9F9F9Fu));
    look.setColour (juce::ComboBox::outlineColourId, Colour (0xFF505050u));
    look.setColour (juce::ComboBox::textColourId, Colour (0xFF101010u));
    look.setColour (juce::ComboBox::arrowColourId, Colour (0xFFE0E0E0u));
}

juce::Image closedBox (juce::LookAndFeel& look, bool enabled)
{
    juce::ComboBox box;
    // The look is set on the box directly, not made the default. It is detached again before the
    // box is destroyed, so the box no longer refers to it.
    box.setLookAndFeel (&look);
    box.addItem ("1/16 dotted", 1);
    box.addItem ("1/8", 2);
    box.setSelectedId (1, juce::dontSendNotification);
    box.setEnabled (enabled);
    auto image = OffscreenRender::component (box, 150, 24);
    box.setLookAndFeel (nullptr);
    return image;
}

/** A menu as its window lays it out: 2-px border, items stacked. */
juce::Image menu (juce::LookAndFeel& look)
{
    // Each row pairs a height with a drawing function that receives the row's rectangle. The
    // function draws at zero origin because the caller moves the origin to the row's corner.
    struct Row { int height; std::function<void (juce::Graphics&, juce::Rectangle<int>)> draw; };
    // Builds the drawer for one ordinary item. Text and key are captured by value because the
    // returned lambda outlives this call, while the look is captured by reference.
    const auto item = [&look] (juce::String text, bool active, bool lit, bool ticked, bool sub, juce::String key)
    {
        return [=, &look] (juce::Graphics& g, juce::Rectangle<int> r)
        {
            look.drawPopupMenuItem (g, r.withZeroOrigin(), false, active, lit, ticked, sub, text, key, nullptr, nullptr);
        };
    };

    // Covers a section header, ticked, highlighted, disabled and disabled-highlighted items, a
    // separator, a submenu, a shortcut key, and text too long for the 196 px row.
    const std::vector<Row> rows = {
        { 33, [&look] (juce::Graphics& g, juce::Rectangle<int> r) { look.drawPopupMenuSectionHeader (g, r.withZeroOrigin(), "Factory"); } },
        { 22, item ("Init (ticked)", true, false, true, false, {}) },
        { 22, item ("Bass line", true, true, false, false, {}) },
        { 22, item ("Disabled entry", false, false, false, false, {}) },
        { 22, item ("Disabled, highlighted", false, true, false, false, {}) },
        { 10, [&look] (juce::Graphics& g, juce::Rectangle<int> r) { look.drawPopupMenuItem (g, r.withZeroOrigin(), true, true, false, false, false, {}, {}, nullptr, nullptr); } },
        { 22, item ("Recent presets", true, false, false, true, {}) },
        { 22, item ("Save preset", true, false, false, false, "Ctrl+S") },
        { 22, item ("A preset name far too long to fit the menu width", true, false, false, false, {}) },
    };

    // Height is 4 px for the 2 px border at top and bottom, plus every row: 4 + 33 + 7 * 22 + 10 =
    // 201 px.
    int height = 4;
    for (auto& r : rows)
        height += r.height;

    return OffscreenRender::call (200, height, [&] (juce::Graphics& g)
    {
        g.fillAll (juce::Colours::white);   // what an opaque menu window paints first
        look.drawPopupMenuBackground (g, 200, height);
        int y = 2;

        for (auto& r : rows)
        {
            // Each row is clipped to its own rectangle inside the 2 px border and drawn with the
            // origin at its corner. The saved state restores the clip and origin before the next
            // row, so no row paints over another.
            const juce::Rectangle<int> area (2, y, 196, r.height);
            juce::Graphics::ScopedSaveState state (g);
            g.reduceClipRegion (area);
            g.setOrigin (area.getPosition());
            r.draw (g, area);
            y += r.height;
        }
    });
}

juce::Image textButton (const juce::String& text, bool on, bool connected, bool enabled)
{
    juce::TextButton b (text);
    // Background colours set on the button itself take precedence over any set on the look.
    b.setColour (juce::TextButton::buttonColourId, Colour (0xFF3C5A78u));
    b.setColour (juce::TextButton::buttonOnColourId, Colour (0xFFD08030u));
    b.setToggleState (on, juce::dontSendNotification);
    if (connected)
        b.setConnectedEdges (juce::Button::ConnectedOnLeft);
    b.setEnabled (enabled);
    // No look is set on the button, so it draws with the default look installed by the test.
    return OffscreenRender::component (b, 100, 30);
}

juce::Image alertWindow (juce::LookAndFeel& look)
{
    // The look creates a window with two buttons, Replace and Cancel, and a question icon. The
    // unique_ptr owns the window, so it is deleted after the snapshot.
    std::unique_ptr<juce::AlertWindow> alert (look.createAlertWindow ("Overwrite preset",
                                                                      "A preset with this name exists. Replace it?",
                                                                      "Replace", "Cancel", {},
                                                                      juce::MessageBoxIconType::QuestionIcon, 2,
                                                                      nullptr));
    // The window draws with this look for the snapshot and is detached from it before the
    // unique_ptr deletes the window.
    alert->setLookAndFeel (&look);
    alert->setColour (juce::AlertWindow::backgroundColourId, Colour (0xFFE8E8E8u));
    // A snapshot of the window's own bounds at scale 1.
    auto image = alert->createComponentSnapshot (alert->getLocalBounds(), true, 1.0f);
    alert->setLookAndFeel (nullptr);
    return image;
}

// An alert window measures itself against the screen, so the sheet needs a
// display even though everything is drawn into images.
class MenusGalleryOnScreen : public OnScreenFixture
{
};

TEST_F (MenusGalleryOnScreen, WritesClosedBoxesMenusButtonsAndAnAlertWindow)
{
    VKBrindle_CustomLookAndFeel defaultLook;
    // The installed default look draws the text buttons, which have no look of their own.
    ScopedDefaultLook installed { defaultLook };
    // The text colours reach the buttons through this look. textButton sets its own background
    // colours on each button, and those take precedence over buttonColourId here.
    defaultLook.setColour (juce::TextButton::buttonColourId, Colour (0xFF3C5A78u));
    defaultLook.setColour (juce::TextButton::textColourOffId, Colour (0xFFF0F0F0u));
    defaultLook.setColour (juce::TextButton::textColourOnId, Colour (0xFF101010u));
    styleLook (defaultLook);

    // Four combo-box looks, each drawn closed, enabled and disabled, and as an open menu.
    Look looks[] = {
        { "FlatComboBox2", std::make_unique<VkBrindle_CLAF_FlatComboBox2>(), true },
        { "OutlinedComboBox", std::make_unique<VkCLAF_OutlinedComboBox>(), true },
        { "FlatComboBox", std::make_unique<VkBrindle_CLAF_FlatComboBox>(), true },
        { "CustomComboBox", std::make_unique<CustomLookAndFeel_VkComboBox>(), true },
    };

    GallerySheet sheet ("menus", 3, 2);

    for (auto& l : looks)
    {
        // styleLook runs on each look before anything is drawn with it, so every sample of that
        // look uses the same colours.
        styleLook (*l.look);
        sheet.add (juce::String (l.name) + " box", closedBox (*l.look, true));
        sheet.add (juce::String (l.name) + " disabled", closedBox (*l.look, false));
    }

    // A second pass, so every closed box comes before every menu in the sheet's order.
    for (auto& l : looks)
        sheet.add (juce::String (l.name) + " menu", menu (*l.look));

    sheet.add ("default look menu", menu (defaultLook));
    sheet.add ("button", textButton ("Save", false, false, true));
    sheet.add ("button on", textButton ("Mute", true, false, true));
    sheet.add ("button connected left", textButton ("Load", false, true, true));
    sheet.add ("button disabled, long", textButton ("Overwrite the preset", false, false, false));
    sheet.add ("alert window (default look)", alertWindow (defaultLook));

    // A second alert window, drawn through the dedicated alert look and placed after the default
    // look's.
    VkCLAF_AlertWindow alertLook;
    sheet.add ("alert window (alert look)", alertWindow (alertLook));

    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
} // namespace menus_gallery_on_screen_test
