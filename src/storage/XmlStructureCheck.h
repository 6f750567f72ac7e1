#pragma once

#include <cstddef>

/** A check of document text before it reaches the framework's XML parser,
    which is lenient where our readers must not be: it returns a document cut
    off inside its root's start tag as if it were whole, ignores the name in
    an end tag, expands entities declared in a document type without limit,
    and recurses once per nesting level.

    The text passes when it holds exactly one root element, closed, with
    properly nested and matching tags, every attribute value quoted and
    closed, comments, CDATA sections and processing instructions closed, no
    document type declaration or any other "<!" markup, only white space,
    comments and processing instructions (the XML declaration) outside the
    root, and nesting no deeper than maxDepth.

    Any thread; no state. */
class XmlStructureCheck
{
public:
    static bool isComplete (const char* text, size_t numBytes, int maxDepth) noexcept;
};
