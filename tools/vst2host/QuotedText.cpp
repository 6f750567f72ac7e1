/*
 * Turns text into one double-quoted field and back. quoted() puts a backslash before each quote
 * and backslash and writes a line break as \n. readQuoted() reverses exactly those escapes, so
 * reading quoted(s) back from its opening quote yields s.
 */
#include "QuotedText.h"

namespace vst2host
{

std::string quoted (const std::string& text)
{
    std::string result = "\"";

    for (const char c : text)
    {
        if (c == '"' || c == '\\')
            result += '\\';

        result += c == '\n' ? std::string ("\\n") : std::string (1, c);
    }

    return result + "\"";
}

bool readQuoted (const std::string& text, std::string::size_type& position, std::string& result)
{
    if (position >= text.size() || text[position] != '"')
        return false;

    std::string read;

    for (auto at = position + 1; at < text.size(); ++at)
    {
        const char c = text[at];

        if (c == '"')
        {
            // Result and position are written only here, so a failed read leaves both as they
            // were.
            result = read;
            position = at + 1;
            return true;
        }

        if (c != '\\')
        {
            read += c;
            continue;
        }

        if (++at == text.size())
            return false;

        const char escaped = text[at];

        if (escaped == 'n')
            read += '\n';
        else if (escaped == '"' || escaped == '\\')
            read += escaped;
        else
            return false;
    }

    return false;
}

} // namespace vst2host
