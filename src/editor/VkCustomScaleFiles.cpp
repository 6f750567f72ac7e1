/*
 * Saves and loads the custom scale's key switches. Saving asks for a file through the dialogs,
 * confirms it through the save flow and writes an XML document through writer. Loading reads a
 * document and parses it with readKeyValues into a full array before setting the twelve key
 * parameters. Both dialog callbacks hold a weak reference, so they do nothing once this object is
 * gone.
 */
#include "editor/VkCustomScaleFiles.h"

#include "editor/VkFileDialogs.h"
#include "editor/VkFileSaveFlow.h"
#include "editor/VkMessages.h"
#include "storage/VkUserFiles.h"
#include "processor/VkbrindleAudioProcessor.h"

#include <cmath>

VkCustomScaleFiles::VkCustomScaleFiles (VkbrindleAudioProcessor& p, VkFileDialogs& d, VkMessages& m)
    : writer (&VkUserFiles::writeDocument), processor (p), dialogs (d), messages (m)
{
}

VkCustomScaleFiles::~VkCustomScaleFiles()
{
    // Clearing the master reference here turns every WeakReference held by a pending dialog or
    // question callback into null, so those callbacks return instead of touching a destroyed
    // object.
    masterReference.clear();
}

void VkCustomScaleFiles::saveCustomScale()
{
    const VkFileDialogs::Request request { "save custom scale as...", VkFileSaveFlow::saveStartFolder (processor),
                                           "*.vkcustomscale" };
    juce::WeakReference<VkCustomScaleFiles> self (this);

    dialogs.saveFile (request, [self] (const juce::File& chosen)
    {
        // A default File means the dialog was dismissed without a choice.
        if (self == nullptr || chosen == juce::File())
            return;

        VkFileSaveFlow::confirmThenWrite (chosen, extension, self->messages, [self] (const juce::File& target)
        {
            if (self != nullptr)
                self->writeKeysTo (target);
        });
    });
}

void VkCustomScaleFiles::writeKeysTo (const juce::File& file)
{
    juce::XmlElement root (rootTag);
    root.setAttribute (keysAttribute, keyFlagsText (processor));

    // A failed write is reported only through this message.
    if (! writer (root, file))
        messages.showMessage ({}, "The custom scale could not be saved as\n" + file.getFullPathName());
}

void VkCustomScaleFiles::loadCustomScale()
{
    const VkFileDialogs::Request request { "choose a custom scale preset", VkFileSaveFlow::openStartFolder (processor),
                                           "*.vkcustomscale" };
    juce::WeakReference<VkCustomScaleFiles> self (this);

    dialogs.openFile (request, [self] (const juce::File& chosen)
    {
        if (self != nullptr && chosen != juce::File())
            self->loadFile (chosen);
    });
}

bool VkCustomScaleFiles::loadFile (const juce::File& file)
{
    KeyValues values {};
    const auto document = VkUserFiles::readDocument (file);

    // Parsing fills values completely before any parameter is touched, so a bad file leaves all
    // twelve keys as they were.
    if (document == nullptr || ! readKeyValues (*document, values))
    {
        messages.showMessage ({}, "\"" + file.getFileName() + "\" is not a custom scale that can be loaded.");
        return false;
    }

    // Key parameters are numbered from 1, so key 0 (C) sets custom key 1.
    for (int key = 0; key < numKeys; ++key)
        VkParamBase::setParamValue (processor.valueTreeState.get(), processor.paramIds.begin(),
                                    ParamDefinitionTable::customKeyIndex (key + 1), values[(size_t) key]);

    return true;
}

bool VkCustomScaleFiles::readKeyValues (const juce::XmlElement& root, KeyValues& values)
{
    if (! root.getTagName().equalsIgnoreCase (rootTag))
        return false;

    const auto text = root.hasAttribute (keysAttribute) ? root.getStringAttribute (keysAttribute)
                                                        : juce::String ("1_1_1_1_1_1_1_1_1_1_1_1");
    juce::StringArray tokens;
    tokens.addTokens (text, "_", "\"");

    for (int key = 0; key < numKeys; ++key)
    {
        const auto number = key < tokens.size() ? tokens[key].getFloatValue() : 0.0f;
        // Example: "1_0_abc_7" gives 1, then 0, then 0 (text that is not a number reads as 0),
        // then 1 (7 is clamped), then 0 for each of the eight missing keys.
        values[(size_t) key] = std::isnan (number) ? 0.0f : juce::jlimit (0.0f, 1.0f, number);
    }

    return true;
}

juce::String VkCustomScaleFiles::keyFlagsText (const VkbrindleAudioProcessor& p)
{
    juce::StringArray flags;

    for (const auto& flag : p.engine->seqUnit.keyFlags)
        flags.add (juce::String (flag.load()));

    return flags.joinIntoString ("_");
}
