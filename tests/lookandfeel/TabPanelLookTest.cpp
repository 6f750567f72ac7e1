/*
 * Tests the tab-panel look on a tabbed component with three coloured tabs along the bottom, and on
 * standalone tab bars built for single cases. The fixture attaches the look to the component,
 * gives the bar a depth of 30 and adds the tabs; TearDown detaches the look again before the
 * component is destroyed. The tests render the whole component or single drawing calls offscreen
 * and check several things: tab fill colours, the shaded strip behind the front tab, where the tab
 * shape extends for each orientation, the caption font size, and the order in which caption
 * colours are chosen. Outline alpha for a disabled bar is checked as well.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_TabPanel.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

namespace
{
using Bar = juce::TabbedButtonBar;

constexpr int depth = 30;
// Three distinct colours, so a sampled pixel identifies which tab's colour was drawn.
const juce::Colour tabColours[] = { juce::Colour (0xFF2E5C8Au), juce::Colour (0xFF8A2E5Cu), juce::Colour (0xFF5C8A2Eu) };

// The mode panel's layout: a tabbed component with its bar along the bottom.
class TabPanelLook : public ::testing::Test
{
protected:
    VkBrindle_CLAF_TabPanel look;
    ScopedDefaultLook installed { look };
    // The component is declared last, so it is destroyed first, while the look it points to still
    // exists.
    juce::TabbedComponent tabs { Bar::TabsAtBottom };

    void SetUp() override
    {
        tabs.setLookAndFeel (&look);
        tabs.setTabBarDepth (depth);
        int i = 0;
        for (auto name : { "SEQ Settings", "LFO", "Midi" })
            tabs.addTab (name, tabColours[i++], new juce::Component(), true);
        // 420 x 120 with a 30 px bar at the bottom leaves 90 px for the content above it.
        tabs.setSize (420, 120);
    }

    void TearDown() override { tabs.setLookAndFeel (nullptr); }

    Bar& bar() { return tabs.getTabbedButtonBar(); }

    /** Tab i's bounds in the tabbed component's coordinates. */
    juce::Rectangle<int> tabBounds (int i)
    {
        auto* button = bar().getTabButton (i);
        // Converts the button's local bounds to the tabbed component's coordinates, which is what
        // the rendered image uses.
        return tabs.getLocalArea (button, button->getLocalBounds());
    }

    /** Alpha of each bar row at x (in the tabbed component's coordinates). */
    std::vector<int> barRowAlphas (const juce::Image& image, int x)
    {
        std::vector<int> alphas;
        // Reads one alpha for each of the bar's 30 rows, from the bar's top edge down.
        for (int row = 0; row < depth; ++row)
            alphas.push_back (PixelProbe::at (image, x, bar().getY() + row).getAlpha());
        return alphas;
    }
};

TEST_F (TabPanelLook, BackTabsAreFixedGreyAndTheFrontTabShowsItsOwnColour)
{
    for (int front = 0; front < 3; ++front)
    {
        tabs.setCurrentTabIndex (front);
        const auto image = OffscreenRender::component (tabs);

        for (int i = 0; i < 3; ++i)
        {
            // Left of the centred caption and below the strip behind the front tab.
            const auto r = tabBounds (i);
            // Back tabs ignore their own colours and are filled with a fixed grey; only the front
            // tab uses its colour.
            const auto expected = i == front ? tabColours[i] : juce::Colour (0xFF656565u);
            // The sample is taken 4 px in from the tab's left edge and 15 px down, halfway through
            // the 30 px depth.
            EXPECT_TRUE (PixelProbe::matches (image, r.getX() + 4, r.getY() + 15, expected))
                << "front " << front << ", tab " << i;
        }
    }
}

TEST_F (TabPanelLook, StripBehindFrontTabFadesFromTheContentEdgeAndWeakensWhenDisabled)
{
    // 20 px right of the last tab, only the strip and the bar background can be under this column;
    // the assert keeps it inside the image.
    const auto x = tabBounds (2).getRight() + 20;
    ASSERT_LT (x, tabs.getWidth());

    const auto enabled = barRowAlphas (OffscreenRender::component (tabs), x);
    bar().setEnabled (false);
    const auto disabled = barRowAlphas (OffscreenRender::component (tabs), x);

    // Row 0: the 0x80 line over the strip's darkest row.
    EXPECT_GT (enabled[0], 0x80);
    // Row 0 must be darker than the 0x80 line on its own, in both states, because the strip lies
    // beneath it.
    EXPECT_GT (disabled[0], 0x80);

    for (int row = 1; row < 5; ++row)
    {
        // Over rows 1 to 4 the alpha must fall strictly from row to row and stay above zero.
        EXPECT_GT (enabled[(size_t) row - 1], enabled[(size_t) row]) << "row " << row;
        EXPECT_GT (enabled[(size_t) row], 0) << "row " << row;
        // Same gradient, started at 0x26 in place of 0x3F.
        EXPECT_NEAR (disabled[(size_t) row] * 0x3F, enabled[(size_t) row] * 0x26, 0x3F) << "row " << row;
    }

    // (int) (0.2 x 30) + 2 = 8, so rows 8 to 29 must be fully clear: the strip covers about a
    // fifth of the depth, with 2 rows of slack.
    const auto faded = (int) (0.2 * depth) + 2;
    for (int row = faded; row < depth; ++row)
        EXPECT_EQ (enabled[(size_t) row], 0) << "row " << row;

    bar().setEnabled (true);
    const auto image = OffscreenRender::component (tabs);
    for (int row = 0; row < faded; ++row)
    {
        const auto black = juce::Colours::black.withAlpha ((juce::uint8) enabled[(size_t) row]);
        // The strip's pixels must be black at the alphas measured above, within 1, so it is a
        // black fade rather than any other colour.
        EXPECT_TRUE (PixelProbe::matches (image, x, bar().getY() + row, black, 1)) << "row " << row;
    }
}

TEST_F (TabPanelLook, ShapeReachesFourPixelsBeyondTheContentEdge)
{
    // Along the depth axis the shape runs 0 to 30 and extends 4 px further on the side facing the
    // content: above the bar for TabsAtBottom and TabsAtLeft's opposite sides, as the from and to
    // values list.
    const struct { Bar::Orientation orientation; bool vertical; float from, to; } cases[] = {
        { Bar::TabsAtBottom, false, -4.0f, 30.0f },
        { Bar::TabsAtTop, false, 0.0f, 34.0f },
        { Bar::TabsAtLeft, true, 0.0f, 34.0f },
        { Bar::TabsAtRight, true, -4.0f, 30.0f },
    };

    for (const auto& c : cases)
    {
        Bar standalone (c.orientation);
        standalone.setLookAndFeel (&look);
        standalone.addTab ("LFO", juce::Colours::white, -1);
        // The bar is depth thick across and 200 long, so the shape's bounds along the depth axis
        // can be compared with 0 and 30.
        standalone.setSize (c.vertical ? depth : 200, c.vertical ? 200 : depth);

        juce::Path shape;
        look.createTabButtonShape (*standalone.getTabButton (0), shape, false, false);
        const auto bounds = shape.getBounds();
        const auto from = c.vertical ? bounds.getX() : bounds.getY();
        const auto to = c.vertical ? bounds.getRight() : bounds.getBottom();

        EXPECT_FLOAT_EQ (from, c.from) << "orientation " << (int) c.orientation;
        EXPECT_FLOAT_EQ (to, c.to) << "orientation " << (int) c.orientation;
        // The look is detached before the standalone bar goes out of scope at the end of the
        // iteration.
        standalone.setLookAndFeel (nullptr);
    }
}

TEST_F (TabPanelLook, CaptionIsBoldAtHalfTheDepthAndSmallerForTheSettingsTab)
{
    look.setColour (Bar::tabTextColourId, juce::Colour (0xFF102030u));

    // The smaller 0.35 x 30 = 10.5 px height applies only when the text, with surrounding spaces
    // trimmed, is exactly "SEQ Settings"; "SEQ Settings2" keeps 0.52 x 30 = 15.6 px.
    const struct { const char* text; const char* drawn; float height; } cases[] = {
        { "LFO", "LFO", 0.52f * depth },
        { "Midi", "Midi", 0.52f * depth },
        { "SEQ Settings", "SEQ Settings", 0.35f * depth },
        { "  SEQ Settings ", "SEQ Settings", 0.35f * depth },
        { "SEQ Settings2", "SEQ Settings2", 0.52f * depth },
    };

    for (const auto& c : cases)
    {
        // Tab 1 is renamed in place, and its width is read after the rename, so the image matches
        // the button's current size.
        bar().getTabButton (1)->setButtonText (c.text);
        auto& button = *bar().getTabButton (1);
        const auto w = button.getWidth();
        const auto image = OffscreenRender::call (w, depth, [&] (juce::Graphics& g)
                                                  { look.drawTabButtonText (button, g, true, false); });

        // The whole button area is the caption area; depth / 12 is integer division, giving 2.
        const ExpectedText expected { c.drawn, juce::Font ("Robot Bold", c.height, juce::Font::bold),
                                      { 0, 0, w, depth }, juce::Justification::centred, depth / 12, 0.5f,
                                      juce::Colour (0xFF102030u) };
        EXPECT_TRUE (TextMatch::matches (image, expected, juce::Colours::transparentBlack, 2, image.getBounds()))
            << "\"" << c.text << "\"";
    }
}

TEST_F (TabPanelLook, CaptionColourComesFromButtonThenLookThenContrastsWithTheTab)
{
    const auto none = juce::Colours::transparentBlack;
    const auto onLook = juce::Colour (0xFF3060C0u), onButton = juce::Colour (0xFFC06030u);
    const auto frontOnLook = juce::Colour (0xFF20A020u);

    // The rows give the choice order: the button's colour beats the look's, the look's front
    // colour is used only on the front tab, and with nothing set the text is black on white or
    // white on black.
    const struct
    {
        const char* name;
        juce::Colour tab, lookText, buttonText, lookFront;
        bool front, enabled, over, down;
        // Alpha comes from the state: 0xFF when hovered or pressed, 0xCC at rest, and 0x4C when
        // disabled, whether or not it is at rest.
        juce::uint32 expected;
    } cases[] = {
        { "nothing set, white tab", juce::Colours::white, none, none, none, false, true, true, false, 0xFF000000 },
        { "nothing set, black tab", juce::Colours::black, none, none, none, false, true, true, false, 0xFFFFFFFF },
        { "set on the look", juce::Colours::white, onLook, none, none, false, true, true, false, 0xFF3060C0 },
        { "set on the button", juce::Colours::white, onLook, onButton, none, false, true, true, false, 0xFFC06030 },
        { "front colour, front tab", juce::Colours::white, onLook, none, frontOnLook, true, true, true, false, 0xFF20A020 },
        { "front colour, back tab", juce::Colours::white, none, none, frontOnLook, false, true, true, false, 0xFF000000 },
        { "front tab, no front colour", juce::Colours::white, onLook, none, none, true, true, true, false, 0xFF3060C0 },
        { "back tab at rest", juce::Colours::white, onLook, none, none, false, true, false, false, 0xCC3060C0 },
        { "front tab at rest", juce::Colours::white, onLook, none, frontOnLook, true, true, false, false, 0xCC20A020 },
        { "pressed", juce::Colours::white, onLook, none, none, false, true, false, true, 0xFF3060C0 },
        { "disabled", juce::Colours::white, none, none, none, false, false, true, false, 0x4C000000 },
        { "disabled front", juce::Colours::white, onLook, none, frontOnLook, true, false, false, false, 0x4C20A020 },
    };

    for (const auto& c : cases)
    {
        // Each case gets a new look, so colours set in one case cannot carry over to the next.
        VkBrindle_CLAF_TabPanel caseLook;
        Bar standalone (Bar::TabsAtBottom);
        standalone.setLookAndFeel (&caseLook);
        standalone.addTab ("Midi", c.tab, -1);
        standalone.addTab ("LFO", c.tab, -1);
        // Tab 0 is the button under test; making tab 1 current turns it into a back tab.
        standalone.setCurrentTabIndex (c.front ? 0 : 1);
        standalone.setSize (300, depth);
        standalone.setEnabled (c.enabled);

        auto& button = *standalone.getTabButton (0);
        // A transparent entry in the table means "leave this colour unset".
        if (! c.lookText.isTransparent())
            caseLook.setColour (Bar::tabTextColourId, c.lookText);
        if (! c.buttonText.isTransparent())
            button.setColour (Bar::tabTextColourId, c.buttonText);
        if (! c.lookFront.isTransparent())
            caseLook.setColour (Bar::frontTextColourId, c.lookFront);

        const auto w = button.getWidth();
        const auto image = OffscreenRender::call (w, depth, [&] (juce::Graphics& g)
                                                  { caseLook.drawTabButtonText (button, g, c.over, c.down); });

        const ExpectedText expected { "Midi", juce::Font ("Robot Bold", 0.52f * depth, juce::Font::bold),
                                      { 0, 0, w, depth }, juce::Justification::centred, depth / 12, 0.5f,
                                      juce::Colour (c.expected) };
        EXPECT_TRUE (TextMatch::matches (image, expected, juce::Colours::transparentBlack, 2, image.getBounds()))
            << c.name;
        standalone.setLookAndFeel (nullptr);
    }
}

TEST_F (TabPanelLook, OutlineComesThroughTheButtonAtHalfAlphaWhenDisabled)
{
    Bar standalone (Bar::TabsAtBottom);
    standalone.setLookAndFeel (&look);
    standalone.addTab ("LFO", juce::Colours::transparentBlack, -1);
    standalone.setSize (200, depth);
    auto& button = *standalone.getTabButton (0);
    ASSERT_TRUE (button.isFrontTab());

    // Both the look and the button get an outline colour; the expected blue shows the button's
    // colour wins.
    look.setColour (Bar::frontOutlineColourId, juce::Colour (0xFFFF0000u));
    button.setColour (Bar::frontOutlineColourId, juce::Colour (0xFF0000FFu));

    // A front tab strokes 1 px: on a path along pixel centres that is exactly row 0.
    juce::Path path;
    path.addRectangle (0.5f, 0.5f, 40.0f, 20.0f);
    const auto draw = [&]
    {
        return OffscreenRender::call (50, 30, [&] (juce::Graphics& g)
                                      { look.fillTabButtonShape (button, g, path, false, false); });
    };

    // x = 20 lies on the top edge of the 40 px rectangle, well inside its span.
    EXPECT_TRUE (PixelProbe::matches (draw(), 20, 0, juce::Colour (0xFF0000FFu)));
    standalone.setEnabled (false);
    // Disabling the bar halves the outline's alpha to 0x80, within 2.
    EXPECT_TRUE (PixelProbe::matches (draw(), 20, 0, juce::Colour (0x800000FFu), 2));
    standalone.setLookAndFeel (nullptr);
}
} // namespace
