#include "storage/XmlTextReader.h"

#include "storage/XmlStructureCheck.h"

#include <cstring>

std::unique_ptr<juce::XmlElement> XmlTextReader::parse (const char* utf8, std::size_t numBytes)
{
    if (utf8 == nullptr || numBytes == 0 || numBytes > maxDocumentBytes)
        return nullptr;

    // Binary garbage: a zero byte or a broken UTF-8 sequence means the text is not one of ours.
    if (std::memchr (utf8, 0, numBytes) != nullptr || ! juce::CharPointer_UTF8::isValidString (utf8, (int) numBytes))
        return nullptr;

    if (numBytes >= 3 && juce::CharPointer_UTF8::isByteOrderMark (utf8))
    {
        utf8 += 3;
        numBytes -= 3;
    }

    // The framework's parser takes a cut-off document for a whole one, can loop
    // forever on some damaged ones and recurses once per nesting level.
    if (! XmlStructureCheck::isComplete (utf8, numBytes, maxNestingDepth))
        return nullptr;

    const auto text = juce::String::fromUTF8 (utf8, (int) numBytes);

    // Ours never carry a document type; the parser would expand entities
    // declared in one without limit and follow external ones.
    if (text.containsIgnoreCase ("<!DOCTYPE") || text.containsIgnoreCase ("<!ENTITY"))
        return nullptr;

    // Parsing text (not a file) leaves the parser no folder to resolve external entities in.
    return juce::XmlDocument::parse (text);
}
