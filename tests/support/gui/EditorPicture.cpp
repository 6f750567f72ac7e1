#include "support/gui/EditorPicture.h"

#include <memory>

#include "editor/VkbrindleAudioProcessorEditor.h"
#include "support/gui/MessagePump.h"

namespace EditorPicture
{
namespace
{
// Long enough for every update the opening posts.
constexpr int settleMs = 20;
} // namespace

namespace
{
std::unique_ptr<VkbrindleAudioProcessorEditor> open (VkbrindleAudioProcessor& processor, const Request& request)
{
    processor.windowWidth = request.width;
    processor.windowHeight = request.height;
    processor.skinColour = request.skin;
    processor.selectedTabIndex = request.tab;

    std::unique_ptr<VkbrindleAudioProcessorEditor> editor (
        dynamic_cast<VkbrindleAudioProcessorEditor*> (processor.createEditorIfNeeded()));
    MessagePump::run (settleMs);
    return editor;
}

juce::Image snapshot (juce::Component& editor, float scale)
{
    return editor.createComponentSnapshot (editor.getLocalBounds(), true, scale);
}
} // namespace

juce::Image render (VkbrindleAudioProcessor& processor, const Request& request)
{
    return snapshot (*open (processor, request), request.scale);
}

std::vector<juce::Image> renderEverySkin (VkbrindleAudioProcessor& processor, Request request)
{
    request.skin = 0;
    auto editor = open (processor, request);
    std::vector<juce::Image> pictures;

    for (int skin = 0; skin < numSkins; ++skin)
    {
        editor->guiMain->setColourTheme (skin);
        editor->guiMain->repaint();
        MessagePump::run (settleMs);
        pictures.push_back (snapshot (*editor, request.scale));
    }

    return pictures;
}

juce::Image render (const Request& request)
{
    VkbrindleAudioProcessor processor;
    auto picture = render (processor, request);

    // Whatever the closing posted is handled before the processor goes.
    MessagePump::run (0);
    return picture;
}
} // namespace EditorPicture
