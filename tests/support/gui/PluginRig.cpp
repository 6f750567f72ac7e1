/*
 * Owns a processor built on an emptied per-user maker folder and looks up its parameters by ID.
 */
#include "support/gui/PluginRig.h"

#include <stdexcept>

#include "storage/VkUserFiles.h"

PluginRig::PluginRig()
{
    // Deleted before construction, so the processor starts without files left from earlier runs.
    VkUserFiles::getMakerFolder().deleteRecursively();
    owned = std::make_unique<VkbrindleAudioProcessor>();
}

PluginRig::~PluginRig()
{
    // The processor is destroyed first, and only then is the folder removed.
    owned.reset();
    VkUserFiles::getMakerFolder().deleteRecursively();
}

juce::RangedAudioParameter& PluginRig::parameter (const juce::String& id)
{
    auto* p = state().getParameter (id);

    // An unknown ID throws std::invalid_argument that names the ID.
    if (p == nullptr)
        throw std::invalid_argument (("no parameter " + id).toStdString());

    return *p;
}

void PluginRig::setWithoutHost (const juce::String& id, float normalisedValue)
{
    VkParamBase::setParamValue (owned->valueTreeState.get(), owned->paramIds.begin(), index (id), normalisedValue);
}

float PluginRig::value (const juce::String& id)
{
    auto& p = parameter (id);
    return p.convertFrom0to1 (p.getValue());
}
