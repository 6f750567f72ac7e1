#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <memory>

/** The one reader of XML text that comes from outside the plug-in: the host's
    state chunk, preset files and the per-user files. Each of them may be
    damaged or crafted, and the framework's parser is lenient where these
    readers must not be (see XmlStructureCheck).

    Text passes when it is at most maxDocumentBytes long, holds no zero byte,
    is valid UTF-8 (a byte-order mark is skipped), passes XmlStructureCheck
    with at most maxNestingDepth levels (so no document type declaration or
    entity gets through) and parses. Anything else gives null.

    Any thread but the audio thread (it allocates); no state. */
class XmlTextReader
{
public:
    /** Nothing of ours comes near this size. */
    static constexpr std::size_t maxDocumentBytes = 1 << 20;

    /** Ours nest two levels at most (the state's snapshots); deeper nesting is damage. */
    static constexpr int maxNestingDepth = 16;

    /** The root element of the text, or null when the text is rejected. */
    static std::unique_ptr<juce::XmlElement> parse (const char* utf8, std::size_t numBytes);
};
