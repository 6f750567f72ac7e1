#include "support/gui/EditorPicture.h"

#include <cstring>
#include <memory>

#include "editor/VkbrindleAudioProcessorEditor.h"
#include "support/gui/MessagePump.h"
#include "support/gui/TimerTicks.h"

namespace EditorPicture
{
namespace
{
// A tick may show what another tick of the same round changed only in the
// next round; a round that changes nothing ends the settling.
constexpr int maxSettleRounds = 4;

/** Closes the window as a host does: the processor is told before it goes. */
struct CloseAsHost
{
    void operator() (VkbrindleAudioProcessorEditor* editor) const
    {
        editor->processor.editorBeingDeleted (editor);
        delete editor;
    }
};

using OpenEditor = std::unique_ptr<VkbrindleAudioProcessorEditor, CloseAsHost>;

OpenEditor open (VkbrindleAudioProcessor& processor, const Request& request)
{
    processor.windowWidth = request.width;
    processor.windowHeight = request.height;
    processor.skinColour = request.skin;
    processor.selectedTabIndex = request.tab;

    return OpenEditor (dynamic_cast<VkbrindleAudioProcessorEditor*> (processor.createEditorIfNeeded()));
}

bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds() || a.getFormat() != b.getFormat())
        return false;

    const juce::Image::BitmapData da (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData db (b, juce::Image::BitmapData::readOnly);
    const auto rowBytes = (size_t) (da.width * da.pixelStride);

    for (int y = 0; y < da.height; ++y)
        if (std::memcmp (da.getLinePointer (y), db.getLinePointer (y), rowBytes) != 0)
            return false;

    return true;
}

juce::Image snapshot (juce::Component& editor, float scale)
{
    // The window keeps a buffered image; what every part would draw now
    // goes into it, also a part whose state changed without a repaint.
    editor.repaint();
    return editor.createComponentSnapshot (editor.getLocalBounds(), true, scale);
}

/** The window as it looks a moment after it opened (or changed skin): the
    updates the opening posted, then the panels' timer ticks and the updates
    those post, run at once rather than waited for. On a display the timer
    thread runs them within a fifth of a second (the undo buttons' within
    half a second); a fixed wait would miss the slower ones on one run and
    not on the next. */
juce::Image settle (VkbrindleAudioProcessorEditor& editor, float scale)
{
    MessagePump::dispatchPending();
    juce::Image last;

    for (int round = 0; round < maxSettleRounds; ++round)
    {
        TimerTicks::tickRunning (editor);

        if (editor.isTimerRunning (VkbrindleAudioProcessorEditor::undoRedoTimerId))
            editor.timerCallback (VkbrindleAudioProcessorEditor::undoRedoTimerId);

        MessagePump::dispatchPending();
        auto picture = snapshot (editor, scale);

        if (last.isValid() && samePixels (picture, last))
            break;

        last = picture;
    }

    return last;
}
} // namespace

juce::Image render (VkbrindleAudioProcessor& processor, const Request& request)
{
    return settle (*open (processor, request), request.scale);
}

std::vector<juce::Image> renderEverySkin (VkbrindleAudioProcessor& processor, Request request)
{
    request.skin = 0;
    auto editor = open (processor, request);
    std::vector<juce::Image> pictures;

    for (int skin = 0; skin < numSkins; ++skin)
    {
        editor->guiMain->setColourTheme (skin);
        pictures.push_back (settle (*editor, request.scale));
    }

    return pictures;
}

juce::Image render (const Request& request)
{
    VkbrindleAudioProcessor processor;
    auto picture = render (processor, request);

    // Whatever the closing posted is handled before the processor goes.
    MessagePump::dispatchPending();
    return picture;
}
} // namespace EditorPicture
