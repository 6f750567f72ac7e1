/*
 * Checks, through pixels and colour lookups, what the main container paints for itself, with the
 * mode page hidden. It covers the fixed grey header and its faint line, the darkened skin colour
 * of the body, and the title fitted into titleArea. It also checks that switching skin recolours
 * the footer and the snapshot buttons but leaves every header control alone, and that captions are
 * grey before any skin is set. A gallery test writes close-ups of the header and footer strips.
 * The fixture installs the custom look-and-feel as the default for its lifetime, so text renders
 * with the same fonts the expectations use.
 */
#include <gtest/gtest.h>

#include "GuiMainRig.h"
#include "lookandfeel/VKBrindle_CustomLookAndFeel.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/MessagePump.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"
#include "support/gui/TextMatch.h"

namespace
{
using R = juce::Rectangle<int>;

// The header and title colours are fixed; the dark-skin test checks that the header keeps this
// colour.
const juce::Colour header (0xFF5C5C5Cu);
const juce::Colour title (0xFFDDDDDDu);

class GuiMainPaint : public GuiMainRig
{
protected:
    /** The container alone (the mode page hidden, so the fill it covers shows). */
    static juce::Image render (VkBrindle_GuiMain& main)
    {
        // The opaque mode page covers the body fill. Hiding it exposes that fill, and it is shown
        // again so later layout and renders are unaffected.
        main.modePanel->setVisible (false);
        auto image = OffscreenRender::component (main);
        main.modePanel->setVisible (true);
        return image;
    }

    static ExpectedText titleAsDrawn (int w, int h)
    {
        const auto box = VkBrindle_GuiMain::titleArea (w, h);
        // The font height equals the box height. The 1 and 0.5f line up with the one-line,
        // down-to-half-width squeezing described in the title test.
        return { "VK-Brindle", juce::Font ("Robot Bold", (float) box.getHeight(), juce::Font::bold), box,
                 juce::Justification::centred, 1, 0.5f, title };
    }

    /** The header as painted before the title: grey with its faint line
        (which runs through the title's box when the window is taller than wide). */
    static juce::Image headerBackground (int w, int h)
    {
        return OffscreenRender::call (w, h, [&] (juce::Graphics& g) {
            g.fillAll (header);
            g.setColour (juce::Colour (0x25FFFFFFu));
            // The line sits at round(0.057 × h): 0.057 × 760 = 43.32 gives row 43, the row the
            // first test probes.
            g.fillRect (0, juce::roundToInt (0.057f * (float) h), w, 1);
        });
    }

    /** The header left of the undo button and above the line: the title's alone. */
    static R titleSurroundings (VkBrindle_GuiMain& main)
    {
        // This area ends 2 pixels left of undo and above the line; at 1252x760 undo is at x 188,
        // giving 186 x 43.
        return { 0, 0, main.undoButton.getX() - 2, juce::roundToInt (0.057f * (float) main.getHeight()) };
    }

    // The look-and-feel is declared before the scoped installer, so it is built first and
    // destroyed last, after the default is restored.
    VKBrindle_CustomLookAndFeel fonts;
    ScopedDefaultLook installed { fonts };
};

TEST_F (GuiMainPaint, HeaderIsFixedGreyWithAFaintLineAndTheBodyIsTheDarkenedSkinColour)
{
    auto main = buildAt (1252, 760);
    main->setColourTheme (0);
    const auto image = render (*main);

    // (1250,42) and (1250,44) lie just above and below the line at row 43; (0,45) is the last
    // header row before the body at 46.
    for (auto p : { juce::Point<int> (4, 2), juce::Point<int> (1000, 40), juce::Point<int> (1250, 42),
                    juce::Point<int> (1250, 44), juce::Point<int> (0, 45) })
        EXPECT_TRUE (PixelProbe::matches (image, p.x, p.y, header)) << p.x << "," << p.y;

    // The line is probed only left and right of the title and controls, with a tolerance of 1 per
    // channel.
    EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 43, 180, 1 }, header.overlaidWith (juce::Colour (0x25FFFFFFu)), 1));
    EXPECT_TRUE (PixelProbe::allMatch (image, { 1130, 43, 122, 1 }, header.overlaidWith (juce::Colour (0x25FFFFFFu)), 1));

    // The body is palette word 71 darkened by 0.1. It covers rows 46 to 645, and it must differ
    // from the header for the probes to tell them apart.
    const auto body = juce::Colour (main->palette[71]).darker (0.1f);
    EXPECT_TRUE (PixelProbe::allMatch (image, { 0, 46, 1252, 600 }, body));
    EXPECT_NE (body, header);
}

TEST_F (GuiMainPaint, TitleIsDrawnFittedOnOneLineInItsBoxAtEverySize)
{
    auto main = buildAt (1252, 760);

    // Stored sizes off the aspect ratio: at 800 x 760 the title fits its box
    // (99 x 37) only squeezed to about 0.64 of its width; at 500 x 600 not even
    // at half width, so it is cut, still on one line.
    for (auto [w, h] : { std::pair { 1252, 760 }, std::pair { 1126, 684 }, std::pair { 500, 304 },
                         std::pair { 800, 760 }, std::pair { 500, 600 } })
    {
        main->setSize (w, h);
        const auto image = render (*main);
        const auto expected = titleAsDrawn (w, h);

        // The ink box is the bounds of pixels in the title's surroundings that differ from the
        // header grey. It must exist and sit inside titleArea.
        const auto ink = PixelProbe::inkBox (image, titleSurroundings (*main), header);
        EXPECT_FALSE (ink.isEmpty()) << w;
        EXPECT_TRUE (expected.area.contains (ink)) << w << ": ink " << ink.toString();
        // The expected text is compared over a rendered header background, because the line can
        // cross the title box when the window is taller than wide.
        EXPECT_TRUE (TextMatch::matches (image, expected, headerBackground (w, h))) << w;
    }
}

TEST_F (GuiMainPaint, DarkSkinRecoloursTheFooterAndSnapshotsButNotTheHeader)
{
    auto main = buildAt (1252, 760);
    main->setColourTheme (0);
    auto& m = *main;

    // Collects four colours in a fixed order: fill, on fill, off text and on text. pushExpected
    // follows that order.
    const auto buttonColours = [] (juce::Button& b) {
        std::vector<juce::Colour> colours;
        for (int id : { juce::TextButton::buttonColourId, juce::TextButton::buttonOnColourId,
                        juce::TextButton::textColourOffId, juce::TextButton::textColourOnId })
            colours.push_back (b.findColour (id));
        return colours;
    };

    std::vector<juce::Button*> headerButtons { &m.panicButton, &m.muteButton, &m.midiLearnButton,
                                               &m.pluginMenuButton, &m.presetButton, &m.presetLeftButton,
                                               &m.presetRightButton, &m.versionButton, &m.undoButton,
                                               &m.redoButton };
    std::vector<std::vector<juce::Colour>> headerBefore;
    for (auto* b : headerButtons)
        headerBefore.push_back (buttonColours (*b));
    const auto nameBefore = m.presetNameLabel.findColour (juce::Label::textColourId);
    const auto makerBefore = m.companyLabel.findColour (juce::Label::textColourId);

    m.setColourTheme (1);
    const auto dark = PaletteTable::skin (1);
    const auto fallback = PaletteTable::skin (0);
    EXPECT_EQ (m.colourThemeId, 3001);

    // If any of these words matched between skins, the colour checks below could pass without a
    // recolour.
    for (int word : { 57, 58, 59, 62, 64, 65, 66, 67 })
        ASSERT_NE (dark[(size_t) word], fallback[(size_t) word]) << "word " << word << " must tell the skins apart";

    for (auto* box : { &m.copySourceBox, &m.pasteTargetBox })
    {
        EXPECT_EQ (box->findColour (juce::ComboBox::backgroundColourId), juce::Colour (dark[65]));
        EXPECT_EQ (box->findColour (juce::ComboBox::textColourId), juce::Colour (dark[66]));
    }
    for (auto* caption : { &m.snapshotLabel, &m.copyPasteLabel, &m.copyArrowLabel, &m.pasteArrowLabel })
        EXPECT_EQ (caption->findColour (juce::Label::textColourId), juce::Colour (dark[67])) << caption->getText();

    // The push button takes fill 62, on fill 61, off text 64 and on text 63.
    const auto pushExpected = std::vector<juce::Colour> { juce::Colour (dark[62]), juce::Colour (dark[61]),
                                                          juce::Colour (dark[64]), juce::Colour (dark[63]) };
    EXPECT_EQ (buttonColours (m.pushButton), pushExpected);

    EXPECT_EQ (m.snapshotSelector->colourThemeId, 3001);
    for (auto& b : m.snapshotSelector->buttons)
    {
        EXPECT_EQ (b.findColour (juce::TextButton::buttonOnColourId), juce::Colour (dark[57]));
        EXPECT_EQ (b.findColour (juce::TextButton::buttonColourId), juce::Colour (dark[58]));
        EXPECT_EQ (b.findColour (juce::TextButton::textColourOnId), juce::Colour (dark[59]));
        EXPECT_EQ (b.findColour (juce::TextButton::textColourOffId), juce::Colour (dark[60]));
    }

    // Header buttons and labels must keep the colours they had before the skin switch.
    for (size_t i = 0; i < headerButtons.size(); ++i)
        EXPECT_EQ (buttonColours (*headerButtons[i]), headerBefore[i]) << headerButtons[i]->getButtonText();
    EXPECT_EQ (m.presetNameLabel.findColour (juce::Label::textColourId), nameBefore);
    EXPECT_EQ (m.companyLabel.findColour (juce::Label::textColourId), makerBefore);

    const auto image = render (m);
    EXPECT_TRUE (PixelProbe::matches (image, 4, 2, header));
    EXPECT_TRUE (TextMatch::matches (image, titleAsDrawn (1252, 760), header));
    // The header and title stay fixed while the body below follows the dark skin.
    EXPECT_TRUE (PixelProbe::matches (image, 4, 100, juce::Colour (dark[71]).darker (0.1f)));
}

TEST_F (GuiMainPaint, CaptionsAreGreyUntilTheFirstSkin)
{
    auto main = build();

    for (auto* caption : { &main->snapshotLabel, &main->copyPasteLabel, &main->copyArrowLabel,
                           &main->pasteArrowLabel })
    {
        // Before any setColourTheme call, captions are mid grey and use the container's
        // panel-label look.
        EXPECT_EQ (caption->findColour (juce::Label::textColourId), juce::Colour (0xFF808080u));
        EXPECT_EQ (&caption->getLookAndFeel(), &main->VkBrindle_PanelLabel);
        EXPECT_EQ (caption->getJustificationType(), juce::Justification::centred);
        EXPECT_FALSE (caption->isEditable());
    }
}

TEST_F (GuiMainPaint, GalleryHeaderAndFooterStripsCloseUp)
{
    // Where the small controls are; the whole window is in the tab gallery.
    GallerySheet strips ("main-container-strips", 1, 2);
    auto main = buildAt (1126, 684);
    // Lets pending messages run before the first render.
    MessagePump::run (20);
    for (int skin : { 0, 1 })
    {
        main->setColourTheme (skin);
        const auto image = OffscreenRender::component (*main);
        // Crops the top 44 rows as the header, and a 640 x 39 footer strip ending at the window's
        // bottom row 684.
        strips.add (juce::String ("header, ") + PaletteTable::skinName (skin), image.getClippedImage ({ 0, 0, 1126, 44 }));
        strips.add (juce::String ("footer, ") + PaletteTable::skinName (skin),
                    image.getClippedImage ({ 150, 645, 640, 39 }));
    }
    EXPECT_TRUE (strips.write().existsAsFile());
}
} // namespace
