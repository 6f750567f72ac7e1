#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_ClickButton.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

namespace
{
// The click look's caption follows a mouse button really held on the button
// (the button's own mouse state), not the pressed flag it is handed.
class ClickButtonOnScreen : public OnScreenFixture
{
protected:
    VkBrindle_CLAF_ClickButton look;
    ScopedDefaultLook installed { look };
};

TEST_F (ClickButtonOnScreen, CaptionTurnsTheLooksOnColourWhileTheMouseIsHeld)
{
    const juce::Colour face (0xFF3060A0u);
    juce::TextButton button ("Go");
    button.setLookAndFeel (&look);
    button.setSize (50, 20);
    button.setColour (juce::TextButton::buttonOnColourId, face);   // the hovered face, through the button
    showOnDesktop (button);

    // 50 x 20: font 16.6, caption area (7, 4, 36, 12); the face covers (0, 0, 49, 19).
    ExpectedText caption { "Go", juce::Font ("Robot Bold", 16.6f, juce::Font::bold), { 7, 4, 36, 12 },
                           juce::Justification::centred, 1, 0.5f, juce::Colour (0xFFEEEEFFu) };
    const juce::Rectangle<int> onFace (0, 0, 49, 19);

    moveTo (button, { 25, 10 });
    ASSERT_TRUE (button.isMouseOver());
    EXPECT_TRUE (TextMatch::matches (OffscreenRender::component (button), caption, face, 2, onFace)) << "hovered";

    press (button, { 25, 10 });
    ASSERT_TRUE (button.isMouseButtonDown());
    caption.colour = juce::Colours::black;
    EXPECT_TRUE (TextMatch::matches (OffscreenRender::component (button), caption, face, 2, onFace)) << "held";

    release (button, { 25, 10 });
    caption.colour = juce::Colour (0xFFEEEEFFu);
    EXPECT_TRUE (TextMatch::matches (OffscreenRender::component (button), caption, face, 2, onFace)) << "released";

    // Leave the pointer off the spot where the next test shows its component.
    moveAway();
    button.setLookAndFeel (nullptr);
}
} // namespace
