#include "support/gui/EditorPicture.h"

#include <memory>

#include "processor/VkbrindleAudioProcessor.h"
#include "support/gui/MessagePump.h"

namespace EditorPicture
{
namespace
{
// Long enough for every update the opening posts.
constexpr int settleMs = 20;
} // namespace

juce::Image render (VkbrindleAudioProcessor& processor, const Request& request)
{
    processor.windowWidth = request.width;
    processor.windowHeight = request.height;
    processor.skinColour = request.skin;
    processor.selectedTabIndex = request.tab;

    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
    MessagePump::run (settleMs);
    return editor->createComponentSnapshot (editor->getLocalBounds(), true, request.scale);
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
