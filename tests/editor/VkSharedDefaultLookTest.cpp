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
        // Components without a look of their own take the editor's colours from it.
        juce::Label label;
        juce::ComboBox box;
        EXPECT_EQ (&remaining.getLook(), look);
        EXPECT_EQ (label.findColour (juce::Label::textColourId), Colour (0xEEFFFFFFu));
        EXPECT_EQ (box.findColour (juce::ComboBox::backgroundColourId), Colour (0xFF9F9F9Fu));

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
} // namespace
