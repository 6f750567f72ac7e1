#include "storage/VkUserFiles.h"

#include "storage/XmlTextReader.h"

#include <climits>

namespace
{
    const char* const makerFolderName = "Velkor";
    const char* const productName = "VK-Brindle";
}

juce::File VkUserFiles::getMakerFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile (makerFolderName);
}

juce::File VkUserFiles::getSettingsFile()
{
    return getMakerFolder().getChildFile (juce::String (productName) + ".settings");
}

juce::File VkUserFiles::getMidiTableFile()
{
    return getMakerFolder().getChildFile (juce::String (productName) + ".miditable");
}

juce::File VkUserFiles::getDefaultPresetFolder()
{
    // The system-wide data folders are not writable by users on Linux, so the
    // default preset folder lives in the user's own data folder.
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory)
               .getChildFile (".local/share")
               .getChildFile (makerFolderName)
               .getChildFile (productName)
               .getChildFile ("Presets");
}

std::unique_ptr<juce::XmlElement> VkUserFiles::readDocument (const juce::File& file)
{
    if (! file.existsAsFile() || file.getSize() > (juce::int64) XmlTextReader::maxDocumentBytes)
        return nullptr;

    juce::MemoryBlock data;

    if (! file.loadFileAsData (data))
        return nullptr;

    return XmlTextReader::parse (static_cast<const char*> (data.getData()), data.getSize());
}

bool VkUserFiles::writeDocument (const juce::XmlElement& root, const juce::File& file)
{
    if (! file.getParentDirectory().createDirectory().wasOk())
        return false;

    return root.writeTo (file, juce::XmlElement::TextFormat());
}

void VkUserFiles::keepDamagedCopy (const juce::File& file)
{
    if (file.existsAsFile())
        file.copyFileTo (file.getSiblingFile (file.getFileName() + ".damaged"));
}

int VkUserFiles::parseInt (const juce::String& text) noexcept
{
    auto p = text.getCharPointer();

    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r')
        ++p;

    bool negative = false;

    if (*p == '-' || *p == '+')
    {
        negative = (*p == '-');
        ++p;
    }

    long long magnitude = 0;
    const long long limit = negative ? -(long long) INT_MIN : (long long) INT_MAX;

    for (auto c = *p; c >= '0' && c <= '9'; c = *++p)
    {
        magnitude = magnitude * 10 + (c - '0');

        if (magnitude >= limit)
        {
            magnitude = limit;

            // Skip the remaining digits; the value is already saturated.
            while (*p >= '0' && *p <= '9')
                ++p;
            break;
        }
    }

    return negative ? (int) -magnitude : (int) magnitude;
}
