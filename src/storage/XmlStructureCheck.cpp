/*
 * Checks, in one forward pass and without building a tree, that text has the outline of one whole
 * XML document. isComplete rejects bad arguments and runs a Scanner made for that call. The
 * Scanner's run loop branches on whether its stack of open element names is empty. When it is
 * empty, only white space, comments, processing instructions and a single root start tag may come.
 * When it is not, text, comments, CDATA, instructions, end tags and nested start tags may come.
 */
#include "storage/XmlStructureCheck.h"

#include <cstring>
#include <string_view>
#include <vector>

namespace
{
bool isSpace (char c) noexcept { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isNameChar (char c) noexcept
{
    // Every other byte continues a name, so UTF-8 multibyte characters and characters XML forbids
    // in names are all accepted as name bytes.
    return ! isSpace (c) && c != '/' && c != '>' && c != '<' && c != '=' && c != '"' && c != '\'' && c != 0;
}

class Scanner
{
public:
    Scanner (const char* text, size_t numBytes) : t (text, numBytes) {}

    bool run (int maxDepth)
    {
        bool rootSeen = false;

        while (pos < t.size())
        {
            // An empty stack means either before the root or after it closed; rootSeen tells these
            // apart, so a second start tag after "</r>" fails just below.
            if (open.empty())
            {
                // Outside the root: white space, comments and processing instructions.
                if (isSpace (t[pos])) { ++pos; continue; }
                if (t[pos] != '<') return false;

                if (startsWith ("<?"))   { if (! skipPast ("?>")) return false; continue; }
                if (startsWith ("<!--")) { if (! skipPast ("-->")) return false; continue; }

                if (rootSeen || startsWith ("</") || startsWith ("<!"))
                    return false;

                rootSeen = true;

                // A self-closing root such as "<r/>" pushes nothing, so the loop stays in this
                // branch and run can end true with only white space or comments after it.
                if (! readStartTag (maxDepth))
                    return false;

                continue;
            }

            // Inside an element: text up to the next markup.
            if (t[pos] != '<') { ++pos; continue; }

            if (startsWith ("<!--"))      { if (! skipPast ("-->")) return false; continue; }
            if (startsWith ("<![CDATA[")) { if (! skipPast ("]]>")) return false; continue; }
            if (startsWith ("<?"))        { if (! skipPast ("?>")) return false; continue; }
            // Tested after the comment and CDATA forms, so any other "<!" markup inside the root,
            // a document type among them, fails.
            if (startsWith ("<!"))        return false;

            if (startsWith ("</"))
            {
                pos += 2;
                const auto name = readName();

                // Compares bytes with the innermost open name: "<a><b></a>" fails since "a" is not
                // "b", and "</>" fails with an empty name.
                if (name.empty() || name != open.back())
                    return false;

                skipSpace();

                if (pos >= t.size() || t[pos] != '>')
                    return false;

                ++pos;
                open.pop_back();
                continue;
            }

            if (! readStartTag (maxDepth))
                return false;
        }

        // Text that ends inside an element fails, as does text with no root at all: empty, or only
        // white space and comments.
        return rootSeen && open.empty();
    }

private:
    bool startsWith (const char* s) const noexcept
    {
        // substr clamps at the end of the text, so a marker running past it compares unequal
        // instead of reading beyond the buffer.
        return t.substr (pos, std::strlen (s)) == s;
    }

    bool skipPast (const char* end) noexcept
    {
        const auto found = t.find (end, pos);

        if (found == std::string_view::npos)
            return false;

        pos = found + std::strlen (end);
        return true;
    }

    void skipSpace() noexcept
    {
        while (pos < t.size() && isSpace (t[pos]))
            ++pos;
    }

    std::string_view readName() noexcept
    {
        const auto start = pos;

        while (pos < t.size() && isNameChar (t[pos]))
            ++pos;

        return t.substr (start, pos - start);
    }

    /** At '<' of a start tag: reads the tag and its attributes; an element
        left open is pushed. */
    bool readStartTag (int maxDepth)
    {
        ++pos;
        const auto name = readName();

        if (name.empty())
            return false;

        for (;;)
        {
            skipSpace();

            if (pos >= t.size())
                return false;

            if (startsWith ("/>"))
            {
                pos += 2;
                return true;
            }

            if (t[pos] == '>')
            {
                ++pos;

                // Only elements left open count. With maxDepth 16 and 16 names already stacked,
                // the next "<x>" fails, while "<x/>" returned above at any depth.
                if ((int) open.size() >= maxDepth)
                    return false;

                open.push_back (name);
                return true;
            }

            if (readName().empty())
                return false;

            skipSpace();

            if (pos >= t.size() || t[pos] != '=')
                return false;

            ++pos;
            skipSpace();

            if (pos >= t.size() || (t[pos] != '"' && t[pos] != '\''))
                return false;

            const auto quote = t[pos];
            // The value runs to the next quote of the same kind, so the other quote, '<' and '>'
            // are all accepted inside it.
            const auto close = t.find (quote, pos + 1);

            if (close == std::string_view::npos)
                return false;

            pos = close + 1;
        }
    }

    // t only views the caller's buffer, and the stacked names are views into t, so the text must
    // outlive the Scanner.
    std::string_view t;
    size_t pos = 0;
    std::vector<std::string_view> open;
};
} // namespace

bool XmlStructureCheck::isComplete (const char* text, size_t numBytes, int maxDepth) noexcept
{
    if (text == nullptr || maxDepth < 1)
        return false;

    try
    {
        return Scanner (text, numBytes).run (maxDepth);
    }
    catch (...)
    {
        return false;   // only the tag stack allocates
    }
}
