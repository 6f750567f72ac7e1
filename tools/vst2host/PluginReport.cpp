/*
 * Writes a line-oriented report of a loaded plug-in. printInfo emits key=value lines taken from
 * AEffect fields, dispatcher queries, canDo answers, program names, pin properties and speaker
 * arrangements. printParams emits one tab-separated row per parameter. All text that the plug-in
 * supplies passes through oneLine first, so one value cannot spill into another line or column.
 * Small helpers turn four-character codes, the category and the flag word into readable text.
 */
#include "PluginReport.h"

#include <cstring>
#include <string>

namespace vst2host
{

namespace
{
    // Takes the most significant byte first and replaces any byte outside printable ASCII with
    // '?'. Example: 0x41420A43 becomes "AB?C".
    std::string fourCharacters (VstInt32 code)
    {
        std::string text;

        for (int shift = 24; shift >= 0; shift -= 8)
        {
            const auto c = static_cast<char> ((static_cast<unsigned> (code) >> shift) & 0xffu);
            text += (c >= 0x20 && c < 0x7f) ? c : '?';
        }

        return text;
    }

    // Any value outside the listed categories, including negative values, is reported as
    // "invalid".
    const char* categoryName (VstIntPtr category)
    {
        switch (category)
        {
            case kPlugCategUnknown:        return "unknown";
            case kPlugCategEffect:         return "effect";
            case kPlugCategSynth:          return "synth";
            case kPlugCategAnalysis:       return "analysis";
            case kPlugCategMastering:      return "mastering";
            case kPlugCategSpacializer:    return "spacializer";
            case kPlugCategRoomFx:         return "roomfx";
            case kPlugSurroundFx:          return "surroundfx";
            case kPlugCategRestoration:    return "restoration";
            case kPlugCategOfflineProcess: return "offlineprocess";
            case kPlugCategShell:          return "shell";
            case kPlugCategGenerator:      return "generator";
            default:                       return "invalid";
        }
    }

    // Names the known bits in table order, separated by commas, and appends all remaining set bits
    // as one hex value. Example: HasEditor plus bit 0x2 gives "HasEditor,0x2". A flag word of zero
    // gives an empty string.
    std::string flagNames (VstInt32 flags)
    {
        static const struct { VstInt32 bit; const char* name; } known[] =
        {
            { effFlagsHasEditor,          "HasEditor" },
            { effFlagsCanReplacing,       "CanReplacing" },
            { effFlagsProgramChunks,      "ProgramChunks" },
            { effFlagsIsSynth,            "IsSynth" },
            { effFlagsNoSoundInStop,      "NoSoundInStop" },
            { effFlagsCanDoubleReplacing, "CanDoubleReplacing" }
        };

        std::string names;
        VstInt32 rest = flags;

        for (const auto& flag : known)
        {
            if ((flags & flag.bit) == 0)
                continue;

            names += (names.empty() ? "" : ",");
            names += flag.name;
            rest &= ~flag.bit;
        }

        if (rest != 0)
        {
            // 32 bytes easily hold "0x" followed by the at most 8 hex digits of a 32-bit value.
            char text[32];
            std::snprintf (text, sizeof (text), "0x%x", static_cast<unsigned> (rest));
            names += (names.empty() ? "" : ",");
            names += text;
        }

        return names;
    }

    // Plug-in text goes on one line: no tab or line break may split it.
    std::string oneLine (std::string text)
    {
        // The string is taken by value, so the caller's copy is untouched. Tabs matter as much as
        // line breaks here, because printParams separates its columns with tabs.
        for (auto& c : text)
            if (c == '\t' || c == '\n' || c == '\r')
                c = ' ';

        return text;
    }
}

void PluginReport::printInfo (Vst2Plugin& plugin, std::FILE* out)
{
    const AEffect& effect = plugin.getEffect();
    const auto vendorVersion = plugin.dispatch (effGetVendorVersion);
    const auto category = plugin.dispatch (effGetPlugCategory);

    std::fprintf (out, "magic=%s\n", fourCharacters (effect.magic).c_str());
    std::fprintf (out, "name=%s\n", oneLine (plugin.getText (effGetEffectName)).c_str());
    std::fprintf (out, "vendor=%s\n", oneLine (plugin.getText (effGetVendorString)).c_str());
    std::fprintf (out, "product=%s\n", oneLine (plugin.getText (effGetProductString)).c_str());
    // The ID is printed both as characters and as hex, because the character form hides
    // non-printable bytes behind '?'.
    std::fprintf (out, "unique_id=%s\n", fourCharacters (effect.uniqueID).c_str());
    std::fprintf (out, "unique_id_hex=0x%08x\n", static_cast<unsigned> (effect.uniqueID));
    std::fprintf (out, "version=0x%08x\n", static_cast<unsigned> (effect.version));
    std::fprintf (out, "vendor_version=%lld\n", static_cast<long long> (vendorVersion));
    // The full dispatcher result is printed, so a negative result appears with all 16 hex digits
    // rather than 8.
    std::fprintf (out, "vendor_version_hex=0x%08llx\n", static_cast<unsigned long long> (vendorVersion));
    std::fprintf (out, "vst_version=%lld\n", static_cast<long long> (plugin.dispatch (effGetVstVersion)));
    std::fprintf (out, "category=%lld\n", static_cast<long long> (category));
    std::fprintf (out, "category_name=%s\n", categoryName (category));
    std::fprintf (out, "flags=0x%08x\n", static_cast<unsigned> (effect.flags));
    std::fprintf (out, "flag_names=%s\n", flagNames (effect.flags).c_str());
    std::fprintf (out, "num_params=%d\n", effect.numParams);
    std::fprintf (out, "num_programs=%d\n", effect.numPrograms);
    std::fprintf (out, "num_inputs=%d\n", effect.numInputs);
    std::fprintf (out, "num_outputs=%d\n", effect.numOutputs);
    std::fprintf (out, "initial_delay=%d\n", effect.initialDelay);
    std::fprintf (out, "tail_samples=%lld\n", static_cast<long long> (plugin.dispatch (effGetTailSize)));
    std::fprintf (out, "midi_input_channels=%lld\n", static_cast<long long> (plugin.dispatch (effGetNumMidiInputChannels)));
    std::fprintf (out, "midi_output_channels=%lld\n", static_cast<long long> (plugin.dispatch (effGetNumMidiOutputChannels)));
    std::fprintf (out, "has_process_replacing=%s\n", effect.processReplacing != nullptr ? "yes" : "no");

    // Each canDo result is printed as the raw number the plug-in returns; VST2 uses 1 for yes, -1
    // for no and 0 for don't know.
    static const char* const canDos[] = { PlugCanDos::canDoSendVstEvents,
                                          PlugCanDos::canDoSendVstMidiEvent,
                                          PlugCanDos::canDoReceiveVstEvents,
                                          PlugCanDos::canDoReceiveVstMidiEvent,
                                          PlugCanDos::canDoReceiveVstTimeInfo };

    for (auto* text : canDos)
        std::fprintf (out, "cando_%s=%lld\n", text, static_cast<long long> (plugin.canDo (text)));

    std::fprintf (out, "program=%lld\n", static_cast<long long> (plugin.dispatch (effGetProgram)));
    std::fprintf (out, "program_name=%s\n", oneLine (plugin.getText (effGetProgramName)).c_str());

    // Asks for each program's name by index, without changing the current program reported above.
    for (VstInt32 i = 0; i < effect.numPrograms; ++i)
        std::fprintf (out, "program%d_name=%s\n", i, oneLine (plugin.getText (effGetProgramNameIndexed, i)).c_str());

    printPins (plugin, out, true, effect.numInputs);
    printPins (plugin, out, false, effect.numOutputs);
    printArrangements (plugin, out);
}

// Queries each pin in turn. A zero result means the plug-in gave no properties, so only a "none"
// line is printed and the label fields are not read.
void PluginReport::printPins (Vst2Plugin& plugin, std::FILE* out, bool inputs, int count)
{
    const char* side = inputs ? "input" : "output";

    for (int i = 0; i < count; ++i)
    {
        VstPinProperties pin {};
        const auto known = plugin.dispatch (inputs ? effGetInputProperties : effGetOutputProperties, i, 0, &pin);

        if (known == 0)
        {
            std::fprintf (out, "%s%d_properties=none\n", side, i);
            continue;
        }

        // The fields need not hold a terminating zero.
        const std::string label (pin.label, ::strnlen (pin.label, sizeof (pin.label)));
        const std::string shortLabel (pin.shortLabel, ::strnlen (pin.shortLabel, sizeof (pin.shortLabel)));

        std::fprintf (out, "%s%d_label=%s\n", side, i, oneLine (label).c_str());
        std::fprintf (out, "%s%d_short_label=%s\n", side, i, oneLine (shortLabel).c_str());
        std::fprintf (out, "%s%d_flags=0x%x\n", side, i, static_cast<unsigned> (pin.flags));
        std::fprintf (out, "%s%d_arrangement=%d\n", side, i, pin.arrangementType);
    }
}

// effGetSpeakerArrangement returns the input arrangement through the address passed as value and
// the output arrangement through ptr. A zero result prints nothing, and a side the plug-in leaves
// null is skipped.
void PluginReport::printArrangements (Vst2Plugin& plugin, std::FILE* out)
{
    VstSpeakerArrangement* in = nullptr;
    VstSpeakerArrangement* outArrangement = nullptr;

    if (plugin.dispatch (effGetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr> (&in), &outArrangement) == 0)
        return;

    const struct { const char* side; const VstSpeakerArrangement* arrangement; } sides[] =
        { { "input", in }, { "output", outArrangement } };

    for (const auto& s : sides)
    {
        if (s.arrangement == nullptr)
            continue;

        std::string speakers;

        // The speaker list stops at eight entries, while the channel-count line below still shows
        // the full number.
        for (int i = 0; i < s.arrangement->numChannels && i < 8; ++i)
            speakers += (i == 0 ? "" : ",") + std::to_string (s.arrangement->speakers[i].type);

        std::fprintf (out, "%s_arrangement_type=%d\n", s.side, s.arrangement->type);
        std::fprintf (out, "%s_arrangement_channels=%d\n", s.side, s.arrangement->numChannels);
        std::fprintf (out, "%s_arrangement_speakers=%s\n", s.side, speakers.c_str());
    }
}

// Prints one row per parameter: index, name, label, display text and value, with %.9g keeping the
// float's full precision. Without getParameter the value column shows 0.
void PluginReport::printParams (Vst2Plugin& plugin, std::FILE* out)
{
    AEffect& effect = plugin.getEffect();

    for (VstInt32 i = 0; i < effect.numParams; ++i)
    {
        const auto name = oneLine (plugin.getText (effGetParamName, i));
        const auto label = oneLine (plugin.getText (effGetParamLabel, i));
        const auto display = oneLine (plugin.getText (effGetParamDisplay, i));
        const float value = effect.getParameter != nullptr ? effect.getParameter (&effect, i) : 0.0f;

        std::fprintf (out, "%d\t%s\t%s\t%s\t%.9g\n", i, name.c_str(), label.c_str(), display.c_str(),
                      static_cast<double> (value));
    }
}

} // namespace vst2host
