#pragma once

#include <string>
#include <vector>

namespace vst2host
{

/** One step of the editor command's script. Points are in the window
    coordinates of the last opened editor's host window. */
struct ScriptStep
{
    enum class Kind { click, rightClick, move, key, type, wait, await, close, open, unload };

    Kind kind = Kind::wait;
    int x = 0, y = 0;          // click, rightClick, move
    int milliseconds = 0;      // wait; await: the longest it waits
    std::string text;          // key: an X keysym name; type: the characters; await: a window's name
};

/** Appends the steps of a script such as "click 100,40; await \"menu\" 5000;
    key Escape; close; unload" (a ';' inside a quoted window name belongs to
    the name); returns false with a message on the first bad step. */
bool parseEditorScript (const std::string& script, std::vector<ScriptStep>& steps, std::string& error);

/** The step as the script writes it, for the host's report. */
std::string describeStep (const ScriptStep& step);

} // namespace vst2host
