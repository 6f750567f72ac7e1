#include <gtest/gtest.h>

#include "editor/VkSharedDefaultLook.h"

namespace
{
using juce::Colour;

class SharedDefaultLook : public ::testing::Test
{
protected:
    /** What a font asking for the default sans-serif face gets, resolved
        through the framework as every control's text is. */
    static juce::Typeface::Ptr defaultSansFace() { return juce::Font (20.0f).getTypefacePtr(); }

    static juce::Typeface::Ptr robotBoldOf (juce::LookAndFeel& look)
    {
        return look.getTypefaceForFont (juce::Font ("Robot Bold", 20.0f, juce::Font::plain));
    }

    static const juce::LookAndFeel* currentDefault() { return &juce::LookAndFeel::getDefaultLookAndFeel(); }
};

TEST_F (SharedDefaultLook, StaysTheDefaultUntilTheLastHolderClosesInEitherOrder)
{
    for (const bool firstClosesFirst : { true, false })
    {
        SCOPED_TRACE (firstClosesFirst ? "first holder closes first" : "second holder closes first");

        auto first = std::make_unique<VkSharedDefaultLook>();
        auto second = std::make_unique<VkSharedDefaultLook>();
        const auto* look = &first->getLook();

        EXPECT_EQ (&second->getLook(), look);
        EXPECT_EQ (currentDefault(), look);
        const auto robotBold = robotBoldOf (first->getLook());
        ASSERT_NE (robotBold, nullptr);
        EXPECT_EQ (defaultSansFace(), robotBold);

        (firstClosesFirst ? first : second).reset();
        auto& remaining = firstClosesFirst ? *second : *first;

        EXPECT_EQ (currentDefault(), look);
        EXPECT_EQ (defaultSansFace(), robotBold);
        EXPECT_EQ (remaining.getLook().findColour (juce::PopupMenu::backgroundColourId), Colour (0xD0000000u));

        (firstClosesFirst ? second : first).reset();

        // The framework's own look is back, and so are its faces.
        EXPECT_NE (dynamic_cast<const juce::LookAndFeel_V4*> (currentDefault()), nullptr);
        EXPECT_EQ (dynamic_cast<const VkBrindle_CLAF_Common*> (currentDefault()), nullptr);
        EXPECT_NE (defaultSansFace(), robotBold);

        // An editor opened afterwards installs a look again.
        VkSharedDefaultLook reopened;
        EXPECT_EQ (currentDefault(), &reopened.getLook());
        EXPECT_EQ (defaultSansFace(), robotBoldOf (reopened.getLook()));
    }
}

TEST_F (SharedDefaultLook, LastHolderLeavesALookInstalledMeanwhile)
{
    juce::LookAndFeel_V4 other;
    {
        VkSharedDefaultLook holder;
        juce::LookAndFeel::setDefaultLookAndFeel (&other);
    }

    EXPECT_EQ (currentDefault(), &other);
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

TEST_F (SharedDefaultLook, CarriesTheEditorColours)
{
    const struct { int id; juce::uint32 argb; } colours[] = {
        { juce::Slider::rotarySliderOutlineColourId, 0xFFAAAAAA },
        { juce::Slider::rotarySliderFillColourId, 0xFF51A7F9 },
        { juce::AlertWindow::outlineColourId, 0xFF303030 },
        { juce::AlertWindow::textColourId, 0xFFDDDDDD },
        { juce::AlertWindow::backgroundColourId, 0xFF595959 },
        { juce::TextButton::buttonColourId, 0xFFCCCCCC },
        { juce::TextButton::buttonOnColourId, 0xFF323232 },
        { juce::TextButton::textColourOffId, 0xFF383838 },
        { juce::Label::textColourId, 0xEEFFFFFF },
        { juce::PopupMenu::backgroundColourId, 0xD0000000 },
        { juce::PopupMenu::textColourId, 0xFF9F9F9F },
        { juce::PopupMenu::highlightedBackgroundColourId, 0x77FF6666 },
        { juce::PopupMenu::highlightedTextColourId, 0xFFE5E5E5 },
        { juce::PopupMenu::headerTextColourId, 0xCCCCCCCC },
        { juce::ComboBox::backgroundColourId, 0xFF9F9F9F },
        { juce::ComboBox::arrowColourId, 0xFF454545 },
        { juce::ComboBox::textColourId, 0xFF363636 },
        { juce::ComboBox::buttonColourId, 0xFFCCCCCC },
    };

    VkSharedDefaultLook holder;

    for (const auto& c : colours)
        EXPECT_EQ (holder.getLook().findColour (c.id), Colour (c.argb)) << std::hex << c.id;
}
} // namespace
