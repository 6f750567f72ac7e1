#pragma once

#include <map>
#include <string>
#include <vector>

/**
    Runs the vst2host tool as a child process and parses what it prints.
    The child gets its own temporary HOME, so a plug-in's per-user files never
    touch the real one.
*/
namespace vkbtest
{

struct HostRun
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

struct ParamLine
{
    int index = -1;
    std::string name, label, display;
    float value = 0.0f;
};

struct EventLine
{
    long long sample = 0;
    int status = 0, data1 = 0, data2 = 0;
    long long block = 0;
};

/** One "editor <instance> <what> <numbers...> <"texts"...>" line of the
    editor command, with the phase it was printed in; a text is in double
    quotes, with \" \\ and \n for a quote, a backslash and a line break. */
struct EditorLine
{
    std::string phase;
    int instance = 0;
    std::string what;
    std::vector<int> numbers;
    std::vector<std::string> texts;
};

/** A temporary directory, removed with its files when destroyed. */
class TempDir
{
public:
    TempDir();
    ~TempDir();

    TempDir (const TempDir&) = delete;
    TempDir& operator= (const TempDir&) = delete;

    const std::string& path() const { return dirPath; }
    std::string file (const std::string& name) const { return dirPath + "/" + name; }

private:
    std::string dirPath;
};

/** Runs a program with the arguments on a temporary HOME of its own, and
    without a display when DISPLAY is unset; extra environment entries are
    NAME=VALUE (a HOME or DISPLAY among them takes the place of those). */
HostRun runProgram (const std::string& program, const std::vector<std::string>& args,
                    const std::vector<std::string>& environment = {});

/** Runs vst2host with the arguments, as runProgram does. */
HostRun runHost (const std::vector<std::string>& args, const std::vector<std::string>& environment = {});

std::map<std::string, std::string> parseKeyValues (const std::string& out);
std::vector<ParamLine> parseParams (const std::string& out);
std::vector<EventLine> parseEvents (const std::string& out);
std::vector<EditorLine> parseEditorLines (const std::string& out);

/** The lines of one instance with the given phase and kind, in order; an
    empty phase matches every phase. */
std::vector<EditorLine> editorLines (const std::vector<EditorLine>& lines, const std::string& phase, int instance,
                                     const std::string& what);

std::string readTextFile (const std::string& path);
void writeFile (const std::string& path, const std::string& bytes);

} // namespace vkbtest
