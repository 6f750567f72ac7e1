/*
 * Parses the editor command's script text into ScriptSteps and prints steps back. The script is
 * split at unquoted semicolons, and each trimmed part is matched by its first word against a table
 * of step names. The kind then decides how the rest is read: a point, a millisecond count, a
 * quoted window name with a bound, free text, or nothing. describeStep uses the same table in
 * reverse for the host's report.
 */
#include "EditorScript.h"

#include "QuotedText.h"

#include <sstream>

namespace vst2host
{

namespace
{
    struct StepName
    {
        const char* word;
        ScriptStep::Kind kind;
    };

    // Shared by parseStep and describeStep, so each word and its kind are defined once; each kind
    // appears once, so describeStep's first match is that kind's word.
    const StepName stepNames[] = {
        { "click", ScriptStep::Kind::click },   { "rclick", ScriptStep::Kind::rightClick },
        { "move", ScriptStep::Kind::move },     { "key", ScriptStep::Kind::key },
        { "type", ScriptStep::Kind::type },     { "wait", ScriptStep::Kind::wait },
        { "await", ScriptStep::Kind::await },   { "close", ScriptStep::Kind::close },
        { "open", ScriptStep::Kind::open },     { "unload", ScriptStep::Kind::unload },
    };

    std::string trimmed (const std::string& text)
    {
        const auto first = text.find_first_not_of (" \t");

        if (first == std::string::npos)
            return {};

        // Keeps the span from the first to the last non-blank, e.g. "  key Escape " becomes "key
        // Escape"; all-blank text becomes empty.
        return text.substr (first, text.find_last_not_of (" \t") - first + 1);
    }

    // "X,Y" within a screen's reach either side of the window.
    bool parsePoint (const std::string& text, int& x, int& y)
    {
        std::istringstream in (text);
        char comma = 0;
        long long px = 0, py = 0;

        // The >> reads skip blanks around the comma, so "100 , 40" parses, but any text after the
        // second number fails. Values are read as long long, so an oversized number fails the
        // range check instead of overflowing int.
        if (! (in >> px >> comma >> py) || comma != ',' || ! (in >> std::ws).eof())
            return false;

        if (px < -10000 || px > 10000 || py < -10000 || py > 10000)
            return false;

        x = static_cast<int> (px);
        y = static_cast<int> (py);
        return true;
    }

    bool parseMilliseconds (const std::string& text, int& ms)
    {
        std::istringstream in (text);
        long long value = 0;

        // At most 600000 ms (ten minutes); negative counts and trailing text fail.
        if (! (in >> value) || ! (in >> std::ws).eof() || value < 0 || value > 600000)
            return false;

        ms = static_cast<int> (value);
        return true;
    }

    // "\"NAME\" MS": a window's name as the windows_open report prints it, and a bound.
    bool parseAwait (const std::string& text, ScriptStep& step)
    {
        std::string::size_type afterName = 0;

        // The closing quote must be followed directly by a space, as in "menu" 5000; the trimmed
        // rest is the bound.
        if (! readQuoted (text, afterName, step.text) || afterName >= text.size() || text[afterName] != ' ')
            return false;

        return parseMilliseconds (trimmed (text.substr (afterName)), step.milliseconds);
    }

    // The steps between the ';'s that stand outside an await step's quoted
    // name. Only there is a quote special: typed text may hold one alone.
    std::vector<std::string> splitSteps (const std::string& script)
    {
        // Starts with one part, so text with no ';' is one step, and a trailing ';' adds an empty
        // part that parseEditorScript skips.
        std::vector<std::string> parts (1);
        bool inQuotes = false;

        for (std::string::size_type at = 0; at < script.size(); ++at)
        {
            const char c = script[at];

            if (c == ';' && ! inQuotes)
            {
                parts.emplace_back();
                continue;
            }

            parts.back() += c;

            // Inside quotes a backslash copies the next character as is, so an escaped quote or
            // ';' stays in the name. A quote toggles quoting only when the current part, trimmed,
            // begins with "await ": in type a"b; key Escape the quote is plain and the ';' splits.
            if (inQuotes && c == '\\' && at + 1 < script.size())
                parts.back() += script[++at];
            else if (c == '"' && trimmed (parts.back()).rfind ("await ", 0) == 0)
                inQuotes = ! inQuotes;
        }

        return parts;
    }

    bool parseStep (const std::string& text, ScriptStep& step)
    {
        const auto space = text.find (' ');
        const auto word = text.substr (0, space);
        // The argument is trimmed, so a type step loses its leading and trailing blanks.
        const auto argument = space == std::string::npos ? std::string() : trimmed (text.substr (space));
        const StepName* name = nullptr;

        for (const auto& candidate : stepNames)
            if (word == candidate.word)
                name = &candidate;

        if (name == nullptr)
            return false;

        // The kind is set before the argument is checked, but parseEditorScript drops any step
        // whose argument fails.
        step.kind = name->kind;

        switch (step.kind)
        {
            case ScriptStep::Kind::click:
            case ScriptStep::Kind::rightClick:
            case ScriptStep::Kind::move:   return parsePoint (argument, step.x, step.y);
            case ScriptStep::Kind::wait:   return parseMilliseconds (argument, step.milliseconds);
            case ScriptStep::Kind::await:  return parseAwait (argument, step);
            // key and type keep the argument as given and need it non-empty; close, open and
            // unload must have none.
            case ScriptStep::Kind::key:
            case ScriptStep::Kind::type:   step.text = argument; return ! argument.empty();
            case ScriptStep::Kind::close:
            case ScriptStep::Kind::open:
            case ScriptStep::Kind::unload: return argument.empty();
        }

        return false;
    }
}

// Steps are appended as they parse, so on failure the good steps before the bad one stay in steps;
// an empty or all-blank script adds nothing and succeeds.
bool parseEditorScript (const std::string& script, std::vector<ScriptStep>& steps, std::string& error)
{
    for (const auto& part : splitSteps (script))
    {
        const auto text = trimmed (part);

        if (text.empty())
            continue;

        ScriptStep step;

        if (! parseStep (text, step))
        {
            error = "bad script step '" + text + "'";
            return false;
        }

        steps.push_back (step);
    }

    return true;
}

std::string describeStep (const ScriptStep& step)
{
    // Looks up the kind's word in the table; a kind not in it yields an empty string.
    for (const auto& name : stepNames)
    {
        if (name.kind != step.kind)
            continue;

        switch (step.kind)
        {
            case ScriptStep::Kind::click:
            case ScriptStep::Kind::rightClick:
            case ScriptStep::Kind::move:
                return std::string (name.word) + " " + std::to_string (step.x) + "," + std::to_string (step.y);
            case ScriptStep::Kind::wait:  return std::string (name.word) + " " + std::to_string (step.milliseconds);
            case ScriptStep::Kind::await:
                // The name is quoted the way the windows_open report prints names, so the line
                // reads like the script's own await step.
                return std::string (name.word) + " " + quoted (step.text) + " " + std::to_string (step.milliseconds);
            case ScriptStep::Kind::key:
            case ScriptStep::Kind::type:  return std::string (name.word) + " " + step.text;
            // close, open and unload print their word alone.
            default:                      return name.word;
        }
    }

    return {};
}

} // namespace vst2host
