#pragma once

#include <string>

/** `depth` elements of one tag, each inside the one before: text that a
    recursive parser must not be allowed to descend through. */
inline std::string nestedXml (int depth, const std::string& tag)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<" + tag + ">";
    for (int i = 0; i < depth; ++i)
        text += "</" + tag + ">";
    return text;
}
