#include <gtest/gtest.h>

#include "LabelLookCases.h"
#include "lookandfeel/VkBrindle_CLAF_Common.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

namespace
{
using namespace LabelLookCases;

// The framework's own label drawing leaves the text out while its editor is
// open; none of the label looks does.
class LabelEditingOnScreen : public OnScreenFixture
{
protected:
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };
};

TEST_F (LabelEditingOnScreen, TextStaysWhileTheLabelIsBeingEdited)
{
    for (const auto& c : cases())
    {
        auto look = c.make();
        PreparedLabel prepared (*look, c, c.text, Setting::labelColour);
        prepared.label.setEditable (true);
        showOnDesktop (prepared.parent);
        prepared.label.showEditor();
        ASSERT_TRUE (prepared.label.isBeingEdited()) << c.look;

        // The look's drawing alone, without the editor child painted over it.
        const auto image = OffscreenRender::call (c.w, c.h, [&] (juce::Graphics& g)
                                                  { look->drawLabel (g, prepared.label); });
        EXPECT_TRUE (TextMatch::matches (image, expectedText (c, c.text, Setting::labelColour),
                                         expectedShape (c, Setting::labelColour), 2, image.getBounds()))
            << c.look << " \"" << c.text << "\"";

        prepared.label.hideEditor (true);
        prepared.parent.removeFromDesktop();
    }
}
} // namespace
