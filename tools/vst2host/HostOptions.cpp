/*
 * Turns a command line into HostOptions. argv[1] picks an action or the editor mode, argv[2] is
 * always the plug-in path, and every later argument is read as an option in order. A single-valued
 * option given twice keeps its last value, while repeatable ones append. Small helpers read whole
 * strings as integers or finite numbers and split on a separator, and the value parsers built on
 * them reject anything out of range. The caller therefore only gets checked fields, or false with
 * a message in error on the first bad argument. hostUsage returns help text for the same syntax
 * and for what each command prints.
 */
#include "HostOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace vst2host
{

namespace
{
    // Accepts only when strtoll consumes the whole string without overflow. Base 0 reads a 0x
    // prefix as hexadecimal and a leading 0 as octal, so "010" gives 8. On failure result is left
    // untouched.
    bool parseInteger (const std::string& text, std::int64_t& result)
    {
        if (text.empty())
            return false;

        errno = 0;
        char* end = nullptr;
        const long long value = std::strtoll (text.c_str(), &end, 0);

        if (errno != 0 || end == nullptr || *end != 0)
            return false;

        result = value;
        return true;
    }

    // Like parseInteger, but also refuses infinities and NaN, which strtod accepts as text, and
    // values that set errno by overflowing or underflowing.
    bool parseNumber (const std::string& text, double& result)
    {
        if (text.empty())
            return false;

        errno = 0;
        char* end = nullptr;
        const double value = std::strtod (text.c_str(), &end);

        if (errno != 0 || end == nullptr || *end != 0 || ! std::isfinite (value))
            return false;

        result = value;
        return true;
    }

    // Keeps empty fields and returns at least one part: "a==b" gives "a", "", "b", and an empty
    // text gives one empty part. The callers' count checks and the empty check in the number
    // parsers then refuse such input.
    std::vector<std::string> split (const std::string& text, char separator)
    {
        std::vector<std::string> parts;
        std::string::size_type start = 0;

        for (;;)
        {
            const auto at = text.find (separator, start);
            parts.push_back (text.substr (start, at == std::string::npos ? std::string::npos : at - start));

            if (at == std::string::npos)
                return parts;

            start = at + 1;
        }
    }

    // "I=V": parameter index and normalised value.
    bool parseAssignment (const std::string& text, ParameterSet& set)
    {
        const auto parts = split (text, '=');
        std::int64_t index = 0;
        double value = 0.0;

        if (parts.size() != 2 || ! parseInteger (parts[0], index) || ! parseNumber (parts[1], value))
            return false;

        // The index must fit an int and the value lie in the normalised range: "3=0.5" gives index
        // 3 and value 0.5, while "3=1.5" and "-1=0" are refused.
        if (index < 0 || index > 0x7fffffff || value < 0.0 || value > 1.0)
            return false;

        set.index = static_cast<int> (index);
        set.value = static_cast<float> (value);
        return true;
    }

    // "S:I=V": the same, applied in the block that contains sample S.
    bool parseTimedAssignment (const std::string& text, ParameterSet& set)
    {
        // Only the first colon separates the sample. "1:2=3:4" passes "2=3:4" on, and its value
        // "3:4" then fails to parse.
        const auto colon = text.find (':');

        if (colon == std::string::npos)
            return false;

        std::int64_t sample = 0;

        if (! parseInteger (text.substr (0, colon), sample) || sample < 0)
            return false;

        // The sample is stored before the assignment is checked; on failure the caller discards
        // set.
        set.sample = sample;
        return parseAssignment (text.substr (colon + 1), set);
    }

    // "DX,DY": a drag's travel in pixels, each within a screen's reach.
    bool parseDrag (const std::string& text, CornerDrag& drag)
    {
        const auto parts = split (text, ',');
        std::int64_t dx = 0, dy = 0;

        if (parts.size() != 2 || ! parseInteger (parts[0], dx) || ! parseInteger (parts[1], dy))
            return false;

        // Each axis is limited to 10000 pixels either way before narrowing to int.
        if (dx < -10000 || dx > 10000 || dy < -10000 || dy > 10000)
            return false;

        drag.dx = static_cast<int> (dx);
        drag.dy = static_cast<int> (dy);
        return true;
    }

    // "S:CH:A:B" with channel 1..16 and data bytes 0..127.
    bool parseChannelMessage (const std::string& text, unsigned char statusNibble, bool velocityOptional, MidiInput& midi)
    {
        const auto parts = split (text, ':');

        // Three fields are accepted only for note-off; the missing velocity stays at the 0 preset
        // in values[3].
        if (parts.size() != 4 && ! (velocityOptional && parts.size() == 3))
            return false;

        std::int64_t values[4] { 0, 0, 0, 0 };

        for (std::size_t i = 0; i < parts.size(); ++i)
            if (! parseInteger (parts[i], values[i]))
                return false;

        // Sample must be non-negative, channel 1..16 and both data bytes 0..127; a three-field
        // note-off passes with its zero velocity.
        if (values[0] < 0 || values[1] < 1 || values[1] > 16
             || values[2] < 0 || values[2] > 127 || values[3] < 0 || values[3] > 127)
            return false;

        midi.sample = values[0];
        // The channel is stored zero-based in the low nibble: note-on on channel 10 gives 0x90 | 9
        // = 0x99.
        midi.bytes[0] = static_cast<unsigned char> (statusNibble | (values[1] - 1));
        midi.bytes[1] = static_cast<unsigned char> (values[2]);
        midi.bytes[2] = static_cast<unsigned char> (values[3]);
        return true;
    }

    // "S:SS:A:B": status byte in hexadecimal, data bytes in decimal.
    bool parseRawMessage (const std::string& text, MidiInput& midi)
    {
        const auto parts = split (text, ':');

        if (parts.size() != 4)
            return false;

        std::int64_t sample = 0, status = 0, a = 0, b = 0;

        // The status field is always read as hexadecimal by prefixing 0x, so "90" is 0x90, while
        // "0x90" becomes "0x0x90" and is refused. Values below 0x80 are data bytes, not a status,
        // and are refused too.
        if (! parseInteger (parts[0], sample) || sample < 0
             || ! parseInteger ("0x" + parts[1], status) || status < 0x80 || status > 0xff
             || ! parseInteger (parts[2], a) || a < 0 || a > 127
             || ! parseInteger (parts[3], b) || b < 0 || b > 127)
            return false;

        midi.sample = sample;
        midi.bytes[0] = static_cast<unsigned char> (status);
        midi.bytes[1] = static_cast<unsigned char> (a);
        midi.bytes[2] = static_cast<unsigned char> (b);
        return true;
    }
}

std::string hostUsage()
{
    // The text describes the option grammar parsed below and the lines the commands print, so a
    // change to either belongs here too.
    return
        "usage: vst2host <command> <plugin.so> [arguments] [options]\n"
        "\n"
        "commands:\n"
        "  info <plugin.so>                 print the plug-in's identity, one key=value per line\n"
        "  params <plugin.so>               print every parameter: index, name, label, display, value (tab-separated)\n"
        "  savechunk <plugin.so> <file>     write the plug-in's state chunk (bank chunk) to file\n"
        "  loadchunk <plugin.so> <file>     give the plug-in the state chunk read from file\n"
        "  play <plugin.so>                 process audio with a playing, then stopped, transport\n"
        "  run <plugin.so>                  only what the options ask for\n"
        "  editor <plugin.so>               open the plug-in's editor in an X11 window (needs DISPLAY\n"
        "                                   and XTest); runs alone, only the editor options apply\n"
        "\n"
        "Every command takes every option. Whatever is asked runs in this order:\n"
        "print info, load chunk, set parameters, play, save chunk, print parameters.\n"
        "\n"
        "actions:\n"
        "  --print-info                     as the info command\n"
        "  --load-chunk FILE                effSetChunk (bank) with the bytes of FILE\n"
        "  --set I=V                        set parameter I to normalised V before playback (repeatable)\n"
        "  --play                           as the play command\n"
        "  --save-chunk FILE                effGetChunk (bank) into FILE\n"
        "  --print-params                   as the params command\n"
        "\n"
        "playback:\n"
        "  --rate HZ                        sample rate (44100)\n"
        "  --block N                        block size (512)\n"
        "  --tempo BPM                      tempo (120)\n"
        "  --ppq POS                        beat position of the first sample (0)\n"
        "  --ppq-ticks N                    give the song position rounded to 1/N beat, as a host\n"
        "                                   that keeps musical time in ticks does (exact)\n"
        "  --samples N                      samples played with the transport running (44100)\n"
        "  --stop-samples M                 further samples with the transport stopped (0)\n"
        "  --stop-blocks K                  the same, in blocks\n"
        "  --set-at S:I=V                   set parameter I at the start of the block holding sample S\n"
        "  --note-on S:CH:NOTE:VEL          MIDI input at absolute sample S, channel 1..16\n"
        "  --note-off S:CH:NOTE[:VEL]\n"
        "  --cc S:CH:CC:VALUE\n"
        "  --midi S:STATUS:D1:D2            any short message, status in hexadecimal\n"
        "  --block-sleep-ms N               wait N ms after each block (lets the plug-in's timers run)\n"
        "  --settle-ms N                    wait N ms after playback, before saving or printing\n"
        "\n"
        "Playback prints each event the plug-in sends as\n"
        "  event <absolute sample> <status hex> <data1> <data2> <block index>\n"
        "  sysex <absolute sample> <bytes hex> <block index>\n"
        "then blocks=, samples=, time_requests=, events_out=, output_silent=yes|no.\n"
        "\n"
        "editor:\n"
        "  --instances N                    load the plug-in N times (1..4) and open every editor (1)\n"
        "  --idle SECONDS                   idle the open editors this long after opening (2)\n"
        "  --drag DX,DY                     drag the last opened editor's bottom-right corner by DX,DY\n"
        "                                   pixels through the X server (repeatable, in order)\n"
        "  --script \"STEP; STEP...\"         after the drags, on the last instance (repeatable, in order):\n"
        "                                     click X,Y | rclick X,Y | move X,Y   pointer at X,Y of its window\n"
        "                                     key NAME      an X keysym: Return, Escape, Tab, a\n"
        "                                     type TEXT     printable ASCII characters\n"
        "                                     wait MS       go on idling the open editors\n"
        "                                     await \"NAME\" MS\n"
        "                                                   the same, until a window of that name (as\n"
        "                                                   windows_open prints it) is on the screen, for\n"
        "                                                   at most MS; then go on whether it came or not\n"
        "                                     close | open  effEditClose | effEditOpen\n"
        "                                     unload        effClose and unload, even with the editor open\n"
        "  --close-reverse                  close the last opened editor first (default: the first)\n"
        "  --reopen                         then open every editor again, idle and close it\n"
        "\n"
        "The editor command sends effEditIdle to every open editor about every 20 ms and\n"
        "answers audioMasterSizeWindow by resizing the editor's window. It prints\n"
        "  phase <open|idle|drag|script|close|reopen>\n"
        "  editor <instance> get_rect <width> <height>      what effEditGetRect reports\n"
        "  editor <instance> open <result>                  effEditOpen's return value\n"
        "  editor <instance> window <width> <height>        the window, as the X server has it\n"
        "  editor <instance> size_request <width> <height>  audioMasterSizeWindow\n"
        "  editor <instance> drag <x0> <y0> <x1> <y1>        the pointer's path on the screen\n"
        "  editor <instance> windows_open <count> \"<name>\"...\n"
        "                                                   before each close and unload: the top-level\n"
        "                                                   windows of this process on the screen, bottom to\n"
        "                                                   top, but for the host's (their WM_NAME in quotes,\n"
        "                                                   with \\\" \\\\ and \\n for a quote, backslash, line break)\n"
        "  editor <instance> shown_after <ms> \"<name>\"      an await step's window came after ms\n"
        "  editor <instance> not_shown_after <ms> \"<name>\"  it had not come when the await ended\n"
        "  editor <instance> close\n"
        "  editor <instance> children <count>              windows left in its window after close or unload\n"
        "  editor <instance> unload\n"
        "  step <step as written>                          before each script step\n"
        "then idle_calls=, x_errors= and x_errors_on_destroyed_windows= (X errors about the\n"
        "windows it destroyed, or that were inside them then).\n"
        "\n"
        "Exit status: 0 done, 1 the plug-in or a file could not be used, 2 usage error.\n";
}

// Fills options in place, so fields not named on the command line keep their defaults. Returns
// false with error set for too few arguments, an unknown command or option, a missing value or an
// out-of-range one; the exit status is left to the caller.
bool parseHostOptions (int argc, const char* const* argv, HostOptions& options, std::string& error)
{
    // Both the command and the plug-in path are required before any option.
    if (argc < 3)
    {
        error = "missing command or plug-in path";
        return false;
    }

    const std::string command = argv[1];
    options.pluginPath = argv[2];
    int next = 3;

    // Takes the next argument as the file unless it is missing or starts with "--", so "savechunk
    // p.so --play" fails instead of writing to a file named --play.
    auto takeFileArgument = [&] (std::string& target)
    {
        if (next >= argc || std::strncmp (argv[next], "--", 2) == 0)
            return false;

        target = argv[next++];
        return true;
    };

    if (command == "info")
        options.printInfo = true;
    else if (command == "params")
        options.printParams = true;
    else if (command == "play")
        options.play = true;
    else if (command == "run")
        ;
    else if (command == "editor")
        options.editor.enabled = true;
    else if (command == "savechunk")
    {
        if (! takeFileArgument (options.saveChunkFile)) { error = "savechunk needs a file"; return false; }
    }
    else if (command == "loadchunk")
    {
        if (! takeFileArgument (options.loadChunkFile)) { error = "loadchunk needs a file"; return false; }
    }
    else
    {
        error = "unknown command '" + command + "'";
        return false;
    }

    // --stop-blocks is converted only after every option is read, so it uses the final --block
    // whichever came first: "--stop-blocks 3 --block 256" gives 768 stop samples.
    bool stopGivenInBlocks = false;
    std::int64_t stopBlocks = 0;

    while (next < argc)
    {
        const std::string option = argv[next++];

        // Takes the following argument whatever it looks like, so "--ppq -1" works. An omitted
        // value, though, makes the next option be read as the value.
        auto needsValue = [&] (std::string& value)
        {
            if (next >= argc)
            {
                error = option + " needs a value";
                return false;
            }

            value = argv[next++];
            return true;
        };

        // Reports the value and the option it was given for, and returns false for the caller to
        // pass on.
        auto bad = [&] (const std::string& value)
        {
            error = "bad value '" + value + "' for " + option;
            return false;
        };

        std::string value;
        std::int64_t integer = 0;
        double number = 0.0;

        if (option == "--print-info")        options.printInfo = true;
        else if (option == "--play")         options.play = true;
        else if (option == "--print-params") options.printParams = true;
        else if (option == "--load-chunk")
        {
            if (! needsValue (options.loadChunkFile)) return false;
        }
        else if (option == "--save-chunk")
        {
            if (! needsValue (options.saveChunkFile)) return false;
        }
        else if (option == "--set")
        {
            ParameterSet set;
            if (! needsValue (value)) return false;
            if (! parseAssignment (value, set)) return bad (value);
            options.initialSets.push_back (set);
        }
        else if (option == "--set-at")
        {
            ParameterSet set;
            if (! needsValue (value)) return false;
            if (! parseTimedAssignment (value, set)) return bad (value);
            options.timedSets.push_back (set);
        }
        else if (option == "--note-on" || option == "--note-off" || option == "--cc")
        {
            MidiInput midi;
            // Picks the status nibble from the option: 0x90 for note-on, 0x80 for note-off, 0xb0
            // for cc. Only note-off may omit the velocity.
            const unsigned char status = option == "--note-on" ? 0x90 : (option == "--note-off" ? 0x80 : 0xb0);
            if (! needsValue (value)) return false;
            if (! parseChannelMessage (value, status, option == "--note-off", midi)) return bad (value);
            options.midiInputs.push_back (midi);
        }
        else if (option == "--midi")
        {
            MidiInput midi;
            if (! needsValue (value)) return false;
            if (! parseRawMessage (value, midi)) return bad (value);
            options.midiInputs.push_back (midi);
        }
        else if (option == "--instances")
        {
            if (! needsValue (value)) return false;
            // The editor accepts 1 to 4 instances.
            if (! parseInteger (value, integer) || integer < 1 || integer > 4) return bad (value);
            options.editor.instances = static_cast<int> (integer);
        }
        else if (option == "--idle")
        {
            if (! needsValue (value)) return false;
            // Idle time is limited to 0 through 600 seconds.
            if (! parseNumber (value, number) || number < 0.0 || number > 600.0) return bad (value);
            options.editor.idleSeconds = number;
        }
        else if (option == "--drag")
        {
            CornerDrag drag;
            if (! needsValue (value)) return false;
            if (! parseDrag (value, drag)) return bad (value);
            options.editor.drags.push_back (drag);
        }
        else if (option == "--script")
        {
            if (! needsValue (value)) return false;
            // parseEditorScript writes its own message into error, so bad is not used here.
            if (! parseEditorScript (value, options.editor.script, error)) return false;
        }
        else if (option == "--close-reverse") options.editor.closeLastOpenedFirst = true;
        else if (option == "--reopen")        options.editor.reopen = true;
        else if (option == "--rate")
        {
            if (! needsValue (value)) return false;
            // The rate must lie between 1 kHz and 1 MHz; the block size is checked below as
            // 1..65536.
            if (! parseNumber (value, number) || number < 1000.0 || number > 1.0e6) return bad (value);
            options.sampleRate = number;
        }
        else if (option == "--block")
        {
            if (! needsValue (value)) return false;
            if (! parseInteger (value, integer) || integer < 1 || integer > 65536) return bad (value);
            options.blockSize = static_cast<int> (integer);
        }
        else if (option == "--tempo")
        {
            if (! needsValue (value)) return false;
            if (! parseNumber (value, number) || number <= 0.0 || number > 10000.0) return bad (value);
            options.tempo = number;
        }
        else if (option == "--ppq")
        {
            if (! needsValue (value)) return false;
            // Any finite beat position is taken, negative included, with no range check.
            if (! parseNumber (value, number)) return bad (value);
            options.startPpq = number;
        }
        else if (option == "--ppq-ticks")
        {
            if (! needsValue (value)) return false;
            if (! parseInteger (value, integer) || integer < 1 || integer > 1000000) return bad (value);
            options.ppqTicks = static_cast<int> (integer);
        }
        else if (option == "--samples" || option == "--stop-samples" || option == "--stop-blocks"
                 || option == "--block-sleep-ms" || option == "--settle-ms")
        {
            if (! needsValue (value)) return false;
            // These five share the non-negative integer check; the branches below store each into
            // its own field.
            if (! parseInteger (value, integer) || integer < 0) return bad (value);

            if (option == "--samples")             options.playSamples = integer;
            else if (option == "--stop-samples")   options.stopSamples = integer;
            else if (option == "--stop-blocks")    { stopBlocks = integer; stopGivenInBlocks = true; }
            else if (option == "--block-sleep-ms") options.blockSleepMs = static_cast<int> (integer);
            else                                   options.settleMs = static_cast<int> (integer);
        }
        else
        {
            error = "unknown option '" + option + "'";
            return false;
        }
    }

    // A given --stop-blocks overrides --stop-samples, whatever their order.
    if (stopGivenInBlocks)
        options.stopSamples = stopBlocks * options.blockSize;

    return true;
}

} // namespace vst2host
