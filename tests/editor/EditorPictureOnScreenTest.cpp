// What the render-editor command draws against what a user sees: the editor
// opened on a first start in a real window, its pixels read back from the X
// server once they stopped changing, is the command's picture at the same
// size, pixel for pixel, except the step lights (the playing step lights
// whichever step the transport is on). Run under xvfb-run -a.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "EditorWindowRig.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/MessagePump.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/WindowScreenshot.h"

namespace editor_picture_on_screen
{
class EditorPictureOnScreen : public OnScreenFixture
{
};

/** Two screenshots (opaque ARGB) alike in every byte. */
bool samePicture (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds() || a.getFormat() != b.getFormat())
        return false;

    const juce::Image::BitmapData da (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData db (b, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < da.height; ++y)
        if (std::memcmp (da.getLinePointer (y), db.getLinePointer (y), (size_t) (da.width * da.pixelStride)) != 0)
            return false;

    return true;
}

/** The window's pixels once they stayed the same for unchangedForMs;
    invalid if they never did within a few seconds. */
juce::Image unchangingScreenshot (juce::Component& window, juce::uint32 unchangedForMs)
{
    constexpr juce::uint32 everyMs = 50;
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

/** What a user sees once the window has settled: its pixels after they
    stayed the same for longer than the period of any of the editor's timers
    that draws (the undo buttons' 500 ms), then drawn once more as a whole.
    The whole drawing matters: where the framework redrew only a part (a
    control that a tick changed), an edge that the part's border cuts
    through a scaled design can come out one level of one channel apart
    from the same edge drawn with the rest, and whether it does depends on
    whether the tick came before or after the window's first paint. */
juce::Image settledScreenshot (juce::Component& window)
{
    if (! unchangingScreenshot (window, 1000).isValid())
        return {};

    window.repaint();
    window.getPeer()->performAnyPendingRepaintsNow();
    return unchangingScreenshot (window, 250);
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
juce::Image renderEditor (const juce::File& out, const juce::StringArray& options, juce::String& output)
{
    juce::StringArray args { VKB_RENDER_EDITOR, out.getFullPathName() };
    args.addArray (options);
    juce::ChildProcess command;

    if (! command.start (args))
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

TEST_F (EditorPictureOnScreen, RenderEditorDrawsTheFirstStartWindowAsItLooksOnceSettled)
{
    // The size a first start opens at; each settings tab once, in skins of
    // their own (the lit selectors and the scale's keys take the skin's colours).
    const struct { int skin, tab; } cases[] = { { 0, 0 }, { 3, 1 }, { 1, 2 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("skin " + std::to_string (c.skin) + ", tab " + std::to_string (c.tab));
        EditorWindowRig rig; // no settings file: a first start
        rig.processor->skinColour = c.skin;
        rig.processor->selectedTabIndex = c.tab;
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
        const auto drawn = renderEditor (folder.getChildFile ("window.png"),
                                         { "--size", "1126x684", "--skin", juce::String (c.skin), "--tab",
                                           juce::String (c.tab) },
                                         output);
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
            const auto name = "editor-window-seen-and-drawn-skin" + juce::String (c.skin) + "-tab" + juce::String (c.tab);
            GallerySheet sheet (name, 1);
            sheet.add ("on the display, settled", seen);
            sheet.add ("render-editor", drawn);
            sheet.add ("differences (red)", differences (seen, drawn));
            ADD_FAILURE() << differing << " pixels differ outside the step lights, within " << where.toString()
                          << "; see " << sheet.write().getFullPathName();
        }

        editor.removeFromDesktop();
    }
}
} // namespace editor_picture_on_screen
