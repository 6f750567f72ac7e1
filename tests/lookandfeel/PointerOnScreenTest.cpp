/*
 * Checks that the on-screen fixture's pointer helpers drive a real juce::TextButton through the
 * states JUCE derives from actual input: hover, press, click on release, and leaving. A second
 * test checks that a press released off the button does not click.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_Common.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
// The on-screen fixture must give a control the mouse state the framework
// computes for real input: hover, press and release, then leaving.
class PointerOnScreen : public OnScreenFixture
{
protected:
    VkBrindle_CLAF_Common look;
    ScopedDefaultLook installed { look };
    juce::TextButton button { "OK" };
    // Counts onClick calls. A click fires only on a release over the button.
    int clicks = 0;

    void SetUp() override
    {
        OnScreenFixture::SetUp();
        if (HasFatalFailure())
            return;

        button.setSize (80, 30);
        button.onClick = [this] { ++clicks; };
        showOnDesktop (button);
    }
};

TEST_F (PointerOnScreen, TextButtonFollowsHoverPressReleaseAndExit)
{
    ASSERT_TRUE (button.isShowing());
    moveAway();

    EXPECT_FALSE (button.isMouseOver());
    EXPECT_EQ (button.getState(), juce::Button::buttonNormal);

    moveTo (button, { 40, 15 });
    EXPECT_TRUE (button.isMouseOver());
    EXPECT_FALSE (button.isMouseButtonDown());
    EXPECT_EQ (button.getState(), juce::Button::buttonOver);

    press (button, { 40, 15 });
    EXPECT_TRUE (button.isMouseButtonDown());
    EXPECT_TRUE (button.isMouseOverOrDragging());
    EXPECT_EQ (button.getState(), juce::Button::buttonDown);
    // Pressing alone does not click; the click arrives with the release.
    EXPECT_EQ (clicks, 0);

    release (button, { 40, 15 });
    EXPECT_FALSE (button.isMouseButtonDown());
    EXPECT_EQ (button.getState(), juce::Button::buttonOver);
    EXPECT_EQ (clicks, 1);

    moveAway();
    EXPECT_FALSE (button.isMouseOver());
    EXPECT_EQ (button.getState(), juce::Button::buttonNormal);
}

TEST_F (PointerOnScreen, ReleaseOutsideTheButtonDoesNotClick)
{

    press (button, { 10, 10 });
    moveTo (button, { 200, 200 });
    // While dragging, the button still tracks the pointer, though the pointer is no longer over
    // it.
    EXPECT_TRUE (button.isMouseOverOrDragging());
    EXPECT_FALSE (button.isMouseOver());
    release (button, { 200, 200 });

    EXPECT_EQ (clicks, 0);
    // Releasing off the button leaves it normal, with no click.
    EXPECT_EQ (button.getState(), juce::Button::buttonNormal);
}
} // namespace
