#include <gtest/gtest.h>

#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "lookandfeel/VkBrindle_CLAF_FlatComboBox2.h"
#include "support/gui/ImageDiff.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"

// This file's own names, apart from those of the files compiled with it.
namespace popup_menu_on_screen_test
{

namespace
{
using juce::Colour;

const Colour background (0xFF203040u), text (0xFFE0E0E0u), lit (0xFF6080C0u), litText (0xFF000000u);

void styleMenus (juce::LookAndFeel& look)
{
    look.setColour (juce::PopupMenu::backgroundColourId, background);
    look.setColour (juce::PopupMenu::textColourId, text);
    look.setColour (juce::PopupMenu::highlightedBackgroundColourId, lit);
    look.setColour (juce::PopupMenu::highlightedTextColourId, litText);
}

/** Real menu windows open on the desktop; they are found there, not through
    the framework's internals. */
class PopupMenuOnScreen : public OnScreenFixture
{
protected:
    VKBrindle_CustomLookAndFeel defaultLook;
    ScopedDefaultLook installed { defaultLook };

    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        pumpMessages (50);
        OnScreenFixture::TearDown();
    }

    /** The one desktop window that is not `except` and holds menu items. */
    static juce::Component* openMenuWindow (const juce::Component* except)
    {
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* c = desktop.getComponent (i); c != except && c->isVisible() && c->getNumChildComponents() > 0)
                return c;

        return nullptr;
    }

    /** Menus close at once when no window of the process has the keyboard
        focus; without a window manager nothing hands it out, so take it. */
    static void takeFocus (juce::Component& c)
    {
        if (auto* peer = c.getPeer())
            peer->grabFocus();

        pumpMessages (50);
    }

    static juce::Image snapshot (juce::Component& c)
    {
        return c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f);
    }
};

TEST_F (PopupMenuOnScreen, ComboListIsBoxWideOneColumnWithoutTickOrOutline)
{
    VkBrindle_CLAF_FlatComboBox2 look;
    styleMenus (look);

    juce::ComboBox box;
    box.setLookAndFeel (&look);
    for (int id = 1; id <= 5; ++id)
        box.addItem ("Speed " + juce::String (id), id);
    box.setSelectedId (3, juce::dontSendNotification);
    box.setSize (240, 24);
    showOnDesktop (box);
    takeFocus (box);
    moveAway();

    box.showPopup();
    pumpMessages (100);

    auto* window = openMenuWindow (&box);
    ASSERT_NE (window, nullptr) << "no menu window opened";
    EXPECT_GE (window->getWidth(), 240);
    ASSERT_EQ (window->getNumChildComponents(), 5);

    const auto* first = window->getChildComponent (0);
    for (auto* item : window->getChildren())
    {
        EXPECT_EQ (item->getX(), first->getX()) << "one column";
        EXPECT_EQ (item->getHeight(), 22) << "the box's label height";
        EXPECT_EQ (item->getWidth(), first->getWidth());
    }

    const auto image = snapshot (*window);
    const auto w = image.getWidth(), h = image.getHeight();

    // No outline: every edge pixel is the look's menu background.
    for (auto edge : { juce::Rectangle<int> (0, 0, w, 1), { 0, h - 1, w, 1 }, { 0, 0, 1, h }, { w - 1, 0, 1, h } })
        EXPECT_TRUE (PixelProbe::allMatch (image, edge, background));

    // The selected (ticked) entry shows nothing in its icon column: one
    // colour there, background or highlight.
    const auto selected = window->getChildComponent (2)->getBounds();
    const juce::Rectangle<int> iconColumn (selected.getX() + 1, selected.getY() + 1, 25, 20);
    const auto fill = image.getPixelAt (iconColumn.getX(), iconColumn.getY());
    EXPECT_TRUE (fill == background || fill == lit) << PixelProbe::hex (fill);
    EXPECT_TRUE (PixelProbe::allMatch (image, iconColumn, fill));

    // Colours set on the menu's components are not read.
    window->setColour (juce::PopupMenu::backgroundColourId, Colour (0xFFFF0000u));
    window->setColour (juce::PopupMenu::textColourId, Colour (0xFF00FF00u));
    for (auto* item : window->getChildren())
        item->setColour (juce::PopupMenu::textColourId, Colour (0xFF00FF00u));
    EXPECT_TRUE (ImageDiff::same (snapshot (*window), image));

    box.setLookAndFeel (nullptr);
}

TEST_F (PopupMenuOnScreen, MenuWithoutALookUsesTheDefaultLookAndKeepsDisabledItemsLegible)
{
    styleMenus (defaultLook);

    juce::Component anchor;
    anchor.setSize (40, 20);
    showOnDesktop (anchor);
    takeFocus (anchor);
    moveAway();

    juce::PopupMenu menu;
    menu.addItem (1, "MMMM", false);
    menu.addItem (2, "Forget", true);
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&anchor));
    pumpMessages (100);

    auto* window = openMenuWindow (&anchor);
    ASSERT_NE (window, nullptr) << "no menu window opened";
    EXPECT_EQ (&window->getLookAndFeel(), &defaultLook);

    const auto image = snapshot (*window);
    const auto disabledItem = window->getChildComponent (0)->getBounds();

    // The disabled line is drawn at full strength: some of its text pixels
    // are the text colour itself.
    int full = 0;
    for (int y = disabledItem.getY(); y < disabledItem.getBottom(); ++y)
        for (int x = disabledItem.getX(); x < disabledItem.getRight(); ++x)
            if (PixelProbe::matches (image, x, y, text, 1))
                ++full;

    EXPECT_GT (full, 10);
    EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 0, image.getWidth(), 1 }, background));
}
} // namespace
} // namespace popup_menu_on_screen_test
