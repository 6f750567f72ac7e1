/*
 * Checks that an asynchronous JUCE message box is built, laid out and drawn by the installed
 * default look. The test opens the box with AlertWindow::showAsync and lets the message loop run.
 * It then finds the box among the desktop's top-level components and checks its look, its two
 * buttons' height and their body colour corner to corner. Finally it clicks Cancel with the
 * fixture's pointer and expects the callback to get 0 and the box to be gone.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
using juce::Colour;

// The editor's message boxes open asynchronously (no modal loop) and are
// built, laid out and drawn by the default look.
class AlertWindowOnScreen : public OnScreenFixture
{
protected:
    // Declared before installed, so it is destroyed after it: members go in reverse order of
    // declaration, and the look stays installed only while it is alive.
    VKBrindle_CustomLookAndFeel look;
    ScopedDefaultLook installed { look };

    void TearDown() override
    {
        // A box left open by a failed check must not outlive its look.
        if (auto* alert = openAlert())
            alert->exitModalState (0);

        // Lets the exit just requested, and any other queued messages, run before the base
        // teardown.
        pumpMessages (50);
        OnScreenFixture::TearDown();
    }

    static juce::AlertWindow* openAlert()
    {
        auto& desktop = juce::Desktop::getInstance();

        // Scans every top-level desktop component and returns the first AlertWindow; nullptr when
        // none is open, which is what the final check expects after Cancel.
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* alert = dynamic_cast<juce::AlertWindow*> (desktop.getComponent (i)))
                return alert;

        return nullptr;
    }
};

TEST_F (AlertWindowOnScreen, AsyncMessageBoxComesThroughTheDefaultLook)
{
    const Colour buttonBody (0xFF3C5A78u);
    look.setColour (juce::TextButton::buttonColourId, buttonBody);
    look.setColour (juce::AlertWindow::backgroundColourId, Colour (0xFFE8E8E8u));

    int result = -1;
    juce::AlertWindow::showAsync (juce::MessageBoxOptions()
                                      .withIconType (juce::MessageBoxIconType::QuestionIcon)
                                      .withTitle ("Overwrite preset")
                                      .withMessage ("A preset with this name exists. Replace it?")
                                      .withButton ("Replace")
                                      .withButton ("Cancel"),
                                  [&] (int chosen) { result = chosen; });
    // showAsync runs no modal loop, so the box is looked for only after queued messages have been
    // handled.
    pumpMessages (100);

    auto* alert = openAlert();
    ASSERT_NE (alert, nullptr) << "no message box opened";
    EXPECT_EQ (&alert->getLookAndFeel(), &look);
    ASSERT_EQ (alert->getNumButtons(), 2);

    juce::Array<juce::TextButton*> buttons;
    for (auto* child : alert->getChildren())
        if (auto* b = dynamic_cast<juce::TextButton*> (child))
            buttons.add (b);

    ASSERT_EQ (buttons.size(), 2);

    for (auto* b : buttons)
    {
        EXPECT_EQ (b->getHeight(), 28);
        // Plain body in the look's button colour, corner to corner.
        const auto image = b->createComponentSnapshot (b->getLocalBounds(), true, 1.0f);
        EXPECT_TRUE (PixelProbe::matches (image, 0, 0, buttonBody));
        EXPECT_TRUE (PixelProbe::matches (image, image.getWidth() - 1, image.getHeight() - 1, buttonBody));
    }

    // Makes no assumption about child order: it takes whichever button reads Cancel, and the
    // ASSERT below catches the case where neither does.
    auto* cancel = buttons[0]->getButtonText() == "Cancel" ? buttons[0] : buttons[1];
    ASSERT_EQ (cancel->getButtonText(), "Cancel");
    press (*cancel, cancel->getLocalBounds().getCentre());
    release (*cancel, cancel->getLocalBounds().getCentre());
    pumpMessages (100);

    // Cancel is the second of the two buttons given, and the callback is expected to receive 0 for
    // it.
    EXPECT_EQ (result, 0);
    EXPECT_EQ (openAlert(), nullptr);
}
} // namespace
