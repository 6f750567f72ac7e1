#pragma once

#include <memory>

#include "editor/VkbrindleAudioProcessorEditor.h"
#include "storage/VkUserFiles.h"

/** The real processor on fresh per-user files, optionally started from a
    settings file holding the given attributes, with its editor opened as a
    host opens it. Files are removed again afterwards. Message thread. */
class EditorWindowRig
{
public:
    explicit EditorWindowRig (const juce::String& settingsAttributes = {})
    {
        VkUserFiles::getMakerFolder().deleteRecursively();

        if (settingsAttributes.isNotEmpty())
        {
            VkUserFiles::getMakerFolder().createDirectory();
            VkUserFiles::getSettingsFile().replaceWithText (
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VKBRINDLE " + settingsAttributes + "/>\n");
        }

        processor = std::make_unique<VkbrindleAudioProcessor>();
    }

    ~EditorWindowRig()
    {
        close();
        processor.reset();
        VkUserFiles::getMakerFolder().deleteRecursively();
    }

    VkbrindleAudioProcessorEditor& open()
    {
        auto* opened = dynamic_cast<VkbrindleAudioProcessorEditor*> (processor->createEditorIfNeeded());

        if (opened == nullptr)
            throw std::runtime_error ("createEditor made no VkbrindleAudioProcessorEditor");

        editor.reset (opened);
        return *editor;
    }

    /** As a host closes it: the processor is told before the editor goes. */
    void close()
    {
        if (editor != nullptr)
            processor->editorBeingDeleted (editor.get());

        editor.reset();
    }

    /** An attribute of the settings file as text; "" when the file or the
        attribute is missing. */
    static juce::String setting (const juce::String& attribute)
    {
        auto root = juce::XmlDocument::parse (VkUserFiles::getSettingsFile());
        return root != nullptr ? root->getStringAttribute (attribute) : juce::String();
    }

    std::unique_ptr<VkbrindleAudioProcessor> processor;
    std::unique_ptr<VkbrindleAudioProcessorEditor> editor;
};
