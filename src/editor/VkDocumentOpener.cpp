#include "editor/VkDocumentOpener.h"

#include "editor/VkBrindle_PluginMenuPresetHandler.h"

VkDocumentOpener::VkDocumentOpener (juce::String programToStart, Launcher launcherToUse)
    : program (std::move (programToStart)), launcher (std::move (launcherToUse))
{
}

VkDocumentOpener::~VkDocumentOpener() = default;

bool VkDocumentOpener::openFolder (const juce::String& path)
{
    if (! juce::File::isAbsolutePath (path) || ! juce::File (path).isDirectory())
        return false;

    return start (juce::File (path).getFullPathName());
}

bool VkDocumentOpener::openAddress (const juce::String& address)
{
    using Handler = VkBrindle_PluginMenuPresetHandler;
    const bool isOurs = address == Handler::websiteAddress || address == Handler::manualAddress
                        || address == Handler::bugReportAddress;

    if (address.isEmpty() || ! isOurs || ! (address.startsWith ("https://") || address.startsWith ("http://")))
        return false;

    return start (address);
}

bool VkDocumentOpener::start (const juce::String& argument)
{
    const juce::StringArray arguments { program, argument };
    return launcher ? launcher (arguments) : startChildProcess (arguments);
}

bool VkDocumentOpener::startChildProcess (const juce::StringArray& arguments)
{
    // isRunning reaps the ones that have ended.
    for (int i = children.size(); --i >= 0;)
        if (! children[i]->isRunning())
            children.remove (i);

    auto child = std::make_unique<juce::ChildProcess>();

    if (! child->start (arguments, 0))
        return false;

    children.add (child.release());
    return true;
}
