// Contact sheets of the whole editor window, for people to look at: one per
// window size (design, half, double), a row per skin with each settings tab
// in front. <build>/gallery/editor-window-<width>x<height>.png
// One test per size, so that the sizes can be drawn side by side.

#include <gtest/gtest.h>

#include "editor/VkBrindle_GuiMain.h"
#include "processor/VkbrindleAudioProcessor.h"
#include "support/gui/EditorPicture.h"
#include "support/gui/GallerySheet.h"

namespace
{
const char* const skinNames[] = { "Default", "Dark", "Brown", "Blue", "Green" };
const char* const tabNames[] = { "SEQ Settings", "LFO", "Midi" };

struct WindowSize
{
    int w, h;
};

class EditorGallery : public ::testing::TestWithParam<WindowSize>
{
};

TEST_P (EditorGallery, WholeWindowInEverySkinWithEachTabInFront)
{
    const auto [w, h] = GetParam();
    VkbrindleAudioProcessor processor;
    GallerySheet sheet ("editor-window-" + juce::String (w) + "x" + juce::String (h), 3);

    std::vector<std::vector<juce::Image>> byTab;
    for (int tab = 0; tab < 3; ++tab)
        byTab.push_back (EditorPicture::renderEverySkin (processor, { w, h, 0, tab }));

    for (int skin = 0; skin < EditorPicture::numSkins; ++skin)
    {
        for (int tab = 0; tab < 3; ++tab)
        {
            const auto& picture = byTab[(size_t) tab][(size_t) skin];
            ASSERT_EQ (picture.getBounds(), juce::Rectangle<int> (0, 0, w, h));

            // The header keeps its grey in every skin.
            EXPECT_EQ (picture.getPixelAt (w / 2, 1), juce::Colour (VkBrindle_GuiMain::headerColour));
            sheet.add (juce::String (skinNames[skin]) + ", " + tabNames[tab], picture);
        }
    }

    EXPECT_TRUE (sheet.write().existsAsFile());
}

INSTANTIATE_TEST_SUITE_P (Sizes, EditorGallery,
                          ::testing::Values (WindowSize { 1252, 760 }, WindowSize { 626, 380 },
                                             WindowSize { 2504, 1520 }),
                          [] (const auto& info) { return std::to_string (info.param.w) + "x" + std::to_string (info.param.h); });
} // namespace
