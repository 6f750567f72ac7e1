// Contact sheets of the whole editor window, for people to look at: one per
// window size (design, half, double), a row per skin with each settings tab
// in front. <build>/gallery/editor-window-<size>.png

#include <gtest/gtest.h>

#include "editor/VkBrindle_GuiMain.h"
#include "processor/VkbrindleAudioProcessor.h"
#include "support/gui/EditorPicture.h"
#include "support/gui/GallerySheet.h"

namespace
{
const char* const skinNames[] = { "Default", "Dark", "Brown", "Blue", "Green" };
const char* const tabNames[] = { "SEQ Settings", "LFO", "Midi" };

TEST (EditorGallery, WholeWindowInEverySkinWithEachTabInFrontAtThreeSizes)
{
    VkbrindleAudioProcessor processor;

    for (const auto& [w, h] : { std::pair { 1252, 760 }, std::pair { 626, 380 }, std::pair { 2504, 1520 } })
    {
        const juce::String size = juce::String (w) + "x" + juce::String (h);
        SCOPED_TRACE (size);
        GallerySheet sheet ("editor-window-" + size, 3);

        for (int skin = 0; skin < 5; ++skin)
        {
            for (int tab = 0; tab < 3; ++tab)
            {
                const auto picture = EditorPicture::render (processor, { w, h, skin, tab });
                ASSERT_EQ (picture.getBounds(), juce::Rectangle<int> (0, 0, w, h));

                // The header keeps its grey in every skin.
                EXPECT_EQ (picture.getPixelAt (w / 2, 1), juce::Colour (VkBrindle_GuiMain::headerColour));
                sheet.add (juce::String (skinNames[skin]) + ", " + tabNames[tab], picture);
            }
        }

        EXPECT_TRUE (sheet.write().existsAsFile());
    }
}
} // namespace
