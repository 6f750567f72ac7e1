// What the open editor repaints by itself while nobody touches it: with the
// transport playing only the small things whose state changed (step lights,
// displays), never the whole window or a whole panel; with it stopped,
// nothing. The areas are recorded where every repaint below the window ends
// up: in the window's cached image.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "editor/VkbrindleAudioProcessorEditor.h"
#include "gui/panels/RepaintRecorder.h"
#include "processor/ProcessorRig.h"
#include "support/gui/MessagePump.h"

namespace
{
class EditorRepaint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor.reset (dynamic_cast<VkbrindleAudioProcessorEditor*> (rig.p().createEditorIfNeeded()));
        ASSERT_NE (editor, nullptr);
        editor->setSize (1252, 760);
        editor->setVisible (true);

        // What the opening sets off (first ticks of the panels' polls) is not
        // the playing's doing.
        MessagePump::run (400);
        editor->setCachedComponentImage (recorder = new RepaintRecorder());
        recorder->clear();   // installing it repaints once
    }

    void TearDown() override { editor.reset(); }

    /** About ms of a host's life: a block of audio each 10 ms with the
        message loop running in between. */
    void live (int ms)
    {
        for (int t = 0; t < ms; t += 10)
        {
            rig.block (441);
            MessagePump::run (10);
        }
    }

    ProcessorRig rig;
    std::unique_ptr<VkbrindleAudioProcessorEditor> editor;
    RepaintRecorder* recorder = nullptr;   // owned by the editor
};

TEST_F (EditorRepaint, RecordsTheAreaOfAControlThatRepaints)
{
    auto& undo = editor->guiMain->undoButton;
    undo.repaint();
    ASSERT_EQ (recorder->areas.size(), 1u);
    EXPECT_EQ (recorder->areas[0], undo.getBounds());
}

TEST_F (EditorRepaint, PlayingRepaintsOnlySmallAreasStoppedNothing)
{
    rig.head.playing = true;
    rig.head.bpm = 120.0;
    live (1000);

    // The step lights went round (on a loaded machine the display tick may
    // show fewer of the steps).
    EXPECT_GE (recorder->areas.size(), 8u);
    EXPECT_EQ (recorder->wholeRepaints, 0);

    // A step light or a display is at most a step column's width and a
    // fraction of the height; anything larger is a panel or the window.
    const auto window = editor->getLocalBounds();
    for (const auto& area : recorder->areas)
    {
        EXPECT_LE (area.getWidth(), window.getWidth() / 16) << area.toString();
        EXPECT_LE (area.getHeight(), window.getHeight() / 8) << area.toString();
    }

    rig.head.playing = false;
    live (300);
    recorder->clear();
    live (1000);
    EXPECT_EQ (recorder->wholeRepaints, 0);
    EXPECT_TRUE (recorder->areas.empty()) << recorder->areas.size() << " areas, the first "
                                          << recorder->areas.front().toString();
}
} // namespace
