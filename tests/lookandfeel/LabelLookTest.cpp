#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "LabelLookCases.h"
#include "lookandfeel/VkBrindle_CLAF_Common.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

namespace
{
using namespace LabelLookCases;

class LabelLooks : public ::testing::Test
{
protected:
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };
};

// Every look over its row of the design, in each setting: disabled draws as
// enabled, background and outline colours stay unpainted, a parent's colour
// is never read, and fixed-colour looks ignore every colour set.
TEST_F (LabelLooks, EachLookDrawsItsTextRowAndShapeAndNothingElse)
{
    for (const auto& c : cases())
    {
        for (const auto setting : { Setting::labelColour, Setting::disabledWithBackground, Setting::parentColourOnly })
        {
            for (const auto& text : textsFor (c))
            {
                auto look = c.make();
                PreparedLabel prepared (*look, c, text, setting);
                const auto image = OffscreenRender::component (prepared.label);
                const auto expected = expectedText (c, text, setting);

                EXPECT_TRUE (TextMatch::matches (image, expected, expectedShape (c, setting), 2, image.getBounds()))
                    << c.look << " " << c.w << "x" << c.h << " \"" << text << "\", " << settingName (setting);
                EXPECT_EQ (look->getLabelFont (prepared.label), prepared.label.getFont()) << c.look;
            }
        }
    }
}
} // namespace
