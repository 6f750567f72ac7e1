// What the render-editor command draws against what a user sees: the editor
// opened on a first start in a real window, its pixels read back from the X
// server once they stopped changing, is the command's picture at the same
// size, pixel for pixel, except the step lights (the playing step lights
// whichever step the transport is on). Run under xvfb-run -a.

#include <gtest/gtest.h>

#include "EditorWindowRig.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/MessagePump.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/WindowScreenshot.h"

namespace
{
class EditorPictureOnScreen : public OnScreenFixture
{
protected:
    EditorWindowRig rig; // no settings file: a first start
};

bool samePicture (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

/** The window's pixels once they stayed the same for longer than the period
    of any timer that draws in it (the undo buttons' 500 ms is the longest):
    what a user sees when the window has settled. Invalid if it never did. */
juce::Image settledScreenshot (juce::Component& window)
{
    constexpr juce::uint32 unchangedForMs = 1000, everyMs = 50;
    auto seen = WindowScreenshot::take (window);
    auto lastChange = juce::Time::getMillisecondCounter();
    auto lastLook = lastChange;

    const bool settled = MessagePump::until (
        [&] {
            const auto now = juce::Time::getMillisecondCounter();

            if (now - lastLook < everyMs)
                return false;

            lastLook = now;
            auto next = WindowScreenshot::take (window);

            if (! samePicture (next, seen))
            {
                seen = next;
                lastChange = now;
            }

            return now - lastChange >= unchangedForMs;
        },
        4000);

    return settled ? seen : juce::Image();
}

/** The step lights, in the window's coordinates. */
juce::RectangleList<int> stepLights (juce::Component& window)
{
    juce::RectangleList<int> lights;

    std::function<void (juce::Component&)> visit = [&] (juce::Component& c) {
        if (c.getName() == "Step Led" && c.isShowing())
            lights.add (window.getLocalArea (&c, c.getLocalBounds()));

        for (auto* child : c.getChildren())
            visit (*child);
    };

    visit (window);
    return lights;
}

/** Runs the built command as a user does; its picture, or an invalid image. */
juce::Image renderEditor (const juce::File& out, const juce::String& size, juce::String& output)
{
    juce::ChildProcess command;

    if (! command.start (juce::StringArray { VKB_RENDER_EDITOR, out.getFullPathName(), "--size", size }))
        return {};

    output = command.readAllProcessOutput();

    if (! command.waitForProcessToFinish (30000) || command.getExitCode() != 0)
        return {};

    return juce::ImageFileFormat::loadFrom (out);
}

/** The screenshot dimmed, with every pixel that differs in red. */
juce::Image differences (const juce::Image& seen, const juce::Image& drawn)
{
    auto marked = seen.createCopy();

    for (int y = 0; y < marked.getHeight(); ++y)
        for (int x = 0; x < marked.getWidth(); ++x)
            marked.setPixelAt (x, y, seen.getPixelAt (x, y) == drawn.getPixelAt (x, y)
                                         ? seen.getPixelAt (x, y).withMultipliedBrightness (0.3f)
                                         : juce::Colours::red);

    return marked;
}
} // namespace

TEST_F (EditorPictureOnScreen, RenderEditorDrawsTheFirstStartWindowAsItLooksOnceSettled)
{
    auto& editor = rig.open();
    ASSERT_EQ (editor.getBounds(), juce::Rectangle<int> (0, 0, 1126, 684));

    // Nothing hovered: the pointer waits in the far corner of the screen.
    moveAway();
    showOnDesktop (editor);
    ASSERT_EQ (editor.getPeer()->getBounds().getWidth(), 1126) << "the display must be at a scale of one";

    const auto seen = settledScreenshot (editor);
    ASSERT_TRUE (seen.isValid()) << "the window's pixels never stopped changing, or could not be read";

    const auto folder = juce::File::createTempFile ("render-editor-out");
    folder.createDirectory();
    juce::String output;
    const auto drawn = renderEditor (folder.getChildFile ("window.png"), "1126x684", output);
    folder.deleteRecursively();
    ASSERT_TRUE (drawn.isValid()) << "render-editor failed: " << output;
    ASSERT_EQ (drawn.getBounds(), seen.getBounds());

    const auto lights = stepLights (editor);
    ASSERT_FALSE (lights.isEmpty());
    int differing = 0;
    juce::Rectangle<int> where;

    for (int y = 0; y < seen.getHeight(); ++y)
    {
        for (int x = 0; x < seen.getWidth(); ++x)
        {
            if (seen.getPixelAt (x, y) != drawn.getPixelAt (x, y) && ! lights.containsPoint ({ x, y }))
            {
                ++differing;
                where = where.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : where.getUnion ({ x, y, 1, 1 });
            }
        }
    }

    if (differing != 0)
    {
        GallerySheet sheet ("editor-window-seen-and-drawn", 1);
        sheet.add ("on the display, settled", seen);
        sheet.add ("render-editor", drawn);
        sheet.add ("differences (red)", differences (seen, drawn));
        ADD_FAILURE() << differing << " pixels differ outside the step lights, within "
                      << where.toString() << "; see " << sheet.write().getFullPathName();
    }
}
