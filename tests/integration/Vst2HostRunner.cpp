/*
 * Builds a shell command line for each child program, runs it through popen and keeps its standard
 * output, its exit code and the standard error it wrote to a file, then turns that captured text
 * into key/value pairs, parameter rows, MIDI events or editor lines. TempDir creates a directory
 * with mkdtemp and removes it with rm -rf when destroyed. Each runProgram call makes its own
 * TempDir as the child's HOME, reads stderr from it and drops it on return.
 */
#include "Vst2HostRunner.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

namespace vkbtest
{

namespace
{
    std::string shellQuote (const std::string& text)
    {
        // Wraps the text in single quotes and turns each embedded quote into '\'' (close, escaped
        // quote, reopen), so it's becomes 'it'\''s' and reaches the program as one unchanged
        // argument.
        std::string quoted = "'";

        for (char c : text)
            quoted += (c == '\'') ? std::string ("'\\''") : std::string (1, c);

        return quoted + "'";
    }

    std::vector<std::string> splitLines (const std::string& text)
    {
        std::vector<std::string> lines;
        std::istringstream in (text);

        // getline drops each newline, so a trailing newline adds no empty last line.
        for (std::string line; std::getline (in, line);)
            lines.push_back (line);

        return lines;
    }
}

TempDir::TempDir()
{
    // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable array and not a
    // literal.
    char pattern[] = "/tmp/vkb-integration-XXXXXX";

    if (::mkdtemp (pattern) == nullptr)
        throw std::runtime_error ("cannot create a temporary directory");

    dirPath = pattern;
}

TempDir::~TempDir()
{
    const std::string command = "rm -rf " + shellQuote (dirPath);
    // The shell's result is ignored because a destructor has no way to report it.
    [[maybe_unused]] const int ignored = std::system (command.c_str());
}

HostRun runHost (const std::vector<std::string>& args, const std::vector<std::string>& environment)
{
    return runProgram (VKB_VST2HOST, args, environment);
}

HostRun runProgram (const std::string& program, const std::vector<std::string>& args,
                    const std::vector<std::string>& environment)
{
    TempDir home;
    const auto errPath = home.file ("stderr.txt");

    // env applies its assignments left to right, so a HOME or DISPLAY among the caller's entries,
    // added later, replaces these.
    std::string command = "env HOME=" + shellQuote (home.path());

    // Without DISPLAY the framework in the plug-in would try ":0.0" and use
    // whatever X server sits there; a socket path below /dev/null can name
    // no server. A DISPLAY among the entries still takes its place.
    if (const char* display = std::getenv ("DISPLAY"); display == nullptr || *display == 0)
        command += " DISPLAY=/dev/null/X0";

    for (const auto& entry : environment)
        command += " " + shellQuote (entry);

    command += " " + shellQuote (program);

    for (const auto& arg : args)
        command += " " + shellQuote (arg);

    // popen reads only standard output, so stderr goes to a file in the temporary HOME; stdin from
    // /dev/null means the child can never wait for terminal input.
    command += " 2>" + shellQuote (errPath) + " </dev/null";

    HostRun run;
    std::FILE* pipe = ::popen (command.c_str(), "r");

    // When the shell cannot be started the result keeps exitCode -1 and empty output.
    if (pipe == nullptr)
        return run;

    char buffer[4096];

    for (std::size_t n; (n = std::fread (buffer, 1, sizeof (buffer), pipe)) > 0;)
        run.out.append (buffer, n);

    const int status = ::pclose (pipe);
    // A normal exit gives its status; a death by signal gives 128 plus the signal, so signal 11
    // gives 139; anything else gives 128.
    run.exitCode = WIFEXITED (status) ? WEXITSTATUS (status) : 128 + (WIFSIGNALED (status) ? WTERMSIG (status) : 0);
    run.err = readTextFile (errPath);
    return run;
}

std::map<std::string, std::string> parseKeyValues (const std::string& out)
{
    std::map<std::string, std::string> values;

    for (const auto& line : splitLines (out))
    {
        const auto equals = line.find ('=');

        // Lines with a tab are parameter rows for parseParams; the split is at the first '=', so a
        // value may contain '=', and a repeated key keeps its last value.
        if (equals != std::string::npos && line.find ('\t') == std::string::npos)
            values[line.substr (0, equals)] = line.substr (equals + 1);
    }

    return values;
}

std::vector<ParamLine> parseParams (const std::string& out)
{
    std::vector<ParamLine> params;

    for (const auto& line : splitLines (out))
    {
        std::vector<std::string> fields;
        std::istringstream in (line);

        for (std::string field; std::getline (in, field, '\t');)
            fields.push_back (field);

        // Only rows of exactly five tab-separated fields count; a row with a non-numeric index or
        // value throws from stoi or stof and ends the parse.
        if (fields.size() != 5)
            continue;

        ParamLine p;
        p.index = std::stoi (fields[0]);
        p.name = fields[1];
        p.label = fields[2];
        p.display = fields[3];
        p.value = std::stof (fields[4]);
        params.push_back (p);
    }

    return params;
}

std::vector<EventLine> parseEvents (const std::string& out)
{
    std::vector<EventLine> events;

    for (const auto& line : splitLines (out))
    {
        // rfind at position 0 tests whether the line starts with "event "; the status is read as
        // hex and the rest as decimal, so "event 12 90 60 100 0" gives sample 12, status 144, data
        // 60 and 100, block 0, and a line missing a field is dropped.
        if (line.rfind ("event ", 0) != 0)
            continue;

        EventLine e;
        std::istringstream in (line.substr (6));
        in >> e.sample >> std::hex >> e.status >> std::dec >> e.data1 >> e.data2 >> e.block;

        if (in)
            events.push_back (e);
    }

    return events;
}

namespace
{
    // The double-quoted texts, one after the other, up to the first thing that is none.
    std::vector<std::string> quotedTexts (std::istream& in)
    {
        std::vector<std::string> texts;

        while ((in >> std::ws).peek() == '"')
        {
            in.get();
            std::string text;
            bool closed = false;

            for (char c; ! closed && in.get (c);)
            {
                if (c == '"')
                    closed = true;
                else if (c == '\\' && in.get (c))
                    text += c == 'n' ? '\n' : c;
                else
                    text += c;
            }

            // A text whose closing quote never comes is dropped and ends the list.
            if (! closed)
                break;

            texts.push_back (text);
        }

        return texts;
    }
}

std::vector<EditorLine> parseEditorLines (const std::string& out)
{
    std::vector<EditorLine> lines;
    std::string phase;

    for (const auto& text : splitLines (out))
    {
        std::istringstream in (text);
        std::string kind;
        in >> kind;

        // A phase line names the phase of every editor line after it; editor lines before any
        // phase line get an empty phase.
        if (kind == "phase")
        {
            in >> phase;
            continue;
        }

        if (kind != "editor")
            continue;

        EditorLine line;
        line.phase = phase;
        in >> line.instance >> line.what;

        // The numbers end at the first thing that is not an integer, such as the opening quote of
        // a text, which stays unread.
        for (int n; in >> n;)
            line.numbers.push_back (n);

        // That failed read set the stream's fail state; without clearing it quotedTexts would read
        // nothing.
        in.clear();
        line.texts = quotedTexts (in);
        lines.push_back (line);
    }

    return lines;
}

std::vector<EditorLine> editorLines (const std::vector<EditorLine>& lines, const std::string& phase, int instance,
                                     const std::string& what)
{
    std::vector<EditorLine> selected;

    for (const auto& line : lines)
        if ((phase.empty() || line.phase == phase) && line.instance == instance && line.what == what)
            selected.push_back (line);

    return selected;
}

std::string readTextFile (const std::string& path)
{
    // The whole file is read as bytes, so zero bytes stay in the text; a file that cannot be
    // opened gives empty text.
    std::ifstream in (path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile (const std::string& path, const std::string& bytes)
{
    // trunc replaces any earlier contents, and writing a std::string uses its size, so zero bytes
    // inside it are written too.
    std::ofstream out (path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace vkbtest
