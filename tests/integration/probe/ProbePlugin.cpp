// A minimal VST 2.4 plug-in written against our own interface declarations,
// used as a fixture to test vst2host itself: it reports what the host tells it
// as MIDI controller events, so the tests can check event positions, the
// transport and parameter timing without depending on the real plug-in.
//
// PROBE_MODE selects a broken variant for the loader's failure paths:
//   0 working probe, 1 entry point returns no effect, 2 wrong magic,
//   3 no entry point at all.
//
// What the working probe sends in each block (channel 1):
//   B0 01 <1 if the transport plays, else 0>      at deltaFrames 0
//   B0 02 <1 if kVstTransportChanged, else 0>     at deltaFrames 0
//   B0 03 <floor(ppqPos * 8) mod 128>             at deltaFrames 0
//   B0 04 <parameter 0 * 127, rounded>            at deltaFrames 0
//   every input event, echoed at its own deltaFrames
// Parameter 1 above 0.5 makes it write 0.25 to its outputs instead of silence.
// With PROBE_LOG set in the environment it appends its lifecycle calls there.
// Its editor (ProbeEditor.h) resizes by mouse drags and asks the host to follow,
// and shows a top-level window a little after a right-click.

#include "ProbeEditor.h"
#include "pluginterfaces/vst2.x/aeffectx.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifndef PROBE_MODE
 #define PROBE_MODE 0
#endif

namespace
{

void logCall (const char* text)
{
    if (const char* path = std::getenv ("PROBE_LOG"))
    {
        if (std::FILE* f = std::fopen (path, "a"))
        {
            std::fprintf (f, "%s\n", text);
            std::fclose (f);
        }
    }
}

struct Probe
{
    AEffect effect {};
    audioMasterCallback host = nullptr;
    float params[2] { 0.0f, 0.0f };
    std::vector<VstMidiEvent> pendingInput;
    std::vector<VstMidiEvent> output;
    std::vector<unsigned char> outputList;
    float chunk[2] {};
    ProbeEditor editor;

    explicit Probe (audioMasterCallback h) : host (h), editor (effect, h) {}
};

Probe* probeOf (AEffect* e) { return static_cast<Probe*> (e->object); }

void copyText (void* ptr, const char* text, std::size_t capacity)
{
    std::strncpy (static_cast<char*> (ptr), text, capacity);
    static_cast<char*> (ptr)[capacity - 1] = 0;
}

VstMidiEvent makeEvent (int delta, unsigned char status, unsigned char a, unsigned char b)
{
    VstMidiEvent e {};
    e.type = kVstMidiType;
    e.byteSize = sizeof (VstMidiEvent);
    e.deltaFrames = delta;
    e.midiData[0] = static_cast<char> (status);
    e.midiData[1] = static_cast<char> (a);
    e.midiData[2] = static_cast<char> (b);
    return e;
}

VstIntPtr VSTCALLBACK dispatcher (AEffect* e, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
    Probe* p = probeOf (e);

    switch (opcode)
    {
        case effOpen:          logCall ("open"); return 0;
        case effClose:         logCall ("close"); delete p; return 1;
        case effEditGetRect:   *static_cast<ERect**> (ptr) = p->editor.getRect(); return 1;
        case effEditOpen:      return p->editor.open (reinterpret_cast<unsigned long> (ptr)) ? 1 : 0;
        case effEditIdle:      p->editor.idle(); return 0;
        case effEditClose:     p->editor.close(); return 0;
        case effMainsChanged:  logCall (value != 0 ? "mains 1" : "mains 0"); return 0;
        case effSetSampleRate: { char t[64]; std::snprintf (t, sizeof (t), "rate %g", static_cast<double> (opt)); logCall (t); return 0; }
        case effSetBlockSize:  { char t[64]; std::snprintf (t, sizeof (t), "block %lld", static_cast<long long> (value)); logCall (t); return 0; }
        case effGetEffectName:
        case effGetProductString: copyText (ptr, "Probe", kVstMaxEffectNameLen); return 1;
        case effGetVendorString:  copyText (ptr, "VK-Brindle tests", kVstMaxVendorStrLen); return 1;
        case effGetVendorVersion: return 7;
        case effGetVstVersion:    return kVstVersion;
        case effGetPlugCategory:  return kPlugCategSynth;
        case effGetProgramName:
        case effGetProgramNameIndexed: copyText (ptr, "Only", kVstMaxProgNameLen); return 1;
        case effGetParamName:    copyText (ptr, index == 0 ? "Level" : "Noise", kVstMaxParamStrLen); return 0;
        case effGetParamLabel:   copyText (ptr, "x", kVstMaxParamStrLen); return 0;
        case effGetParamDisplay:
        {
            char t[32];
            std::snprintf (t, sizeof (t), "%.2f", static_cast<double> (p->params[index & 1]));
            copyText (ptr, t, kVstMaxParamStrLen);
            return 0;
        }
        case effCanDo:
        {
            const char* text = static_cast<const char*> (ptr);
            return (std::strcmp (text, PlugCanDos::canDoSendVstEvents) == 0
                    || std::strcmp (text, PlugCanDos::canDoReceiveVstEvents) == 0
                    || std::strcmp (text, PlugCanDos::canDoReceiveVstTimeInfo) == 0) ? 1 : -1;
        }
        case effProcessEvents:
        {
            auto* list = static_cast<VstEvents*> (ptr);
            auto* const* events = list->events;

            for (VstInt32 i = 0; i < list->numEvents; ++i)
                if (events[i]->type == kVstMidiType)
                    p->pendingInput.push_back (*reinterpret_cast<const VstMidiEvent*> (events[i]));

            return 1;
        }
        case effGetChunk:
            p->chunk[0] = p->params[0];
            p->chunk[1] = p->params[1];
            *static_cast<void**> (ptr) = p->chunk;
            return sizeof (p->chunk);
        case effSetChunk:
            if (value != static_cast<VstIntPtr> (sizeof (p->chunk)))
                return 0;
            std::memcpy (p->params, ptr, sizeof (p->chunk));
            return 1;
        default:
            return 0;
    }
}

void VSTCALLBACK setParameter (AEffect* e, VstInt32 index, float value)
{
    probeOf (e)->params[index & 1] = value;
}

float VSTCALLBACK getParameter (AEffect* e, VstInt32 index)
{
    return probeOf (e)->params[index & 1];
}

void VSTCALLBACK processReplacing (AEffect* e, float**, float** outputs, VstInt32 frames)
{
    Probe* p = probeOf (e);
    auto* time = reinterpret_cast<const VstTimeInfo*> (p->host (e, audioMasterGetTime, 0, kVstPpqPosValid | kVstTempoValid, nullptr, 0.0f));

    p->output.clear();

    if (time != nullptr)
    {
        const auto ppqCode = static_cast<unsigned char> (static_cast<long long> (std::floor (time->ppqPos * 8.0 + 1.0e-9)) & 127);
        p->output.push_back (makeEvent (0, 0xb0, 1, (time->flags & kVstTransportPlaying) != 0 ? 1 : 0));
        p->output.push_back (makeEvent (0, 0xb0, 2, (time->flags & kVstTransportChanged) != 0 ? 1 : 0));
        p->output.push_back (makeEvent (0, 0xb0, 3, ppqCode));
    }

    p->output.push_back (makeEvent (0, 0xb0, 4, static_cast<unsigned char> (std::lround (p->params[0] * 127.0f))));

    for (const auto& in : p->pendingInput)
        p->output.push_back (in);

    p->pendingInput.clear();

    p->outputList.assign (sizeof (VstEvents) + p->output.size() * sizeof (VstEvent*), 0);
    auto* list = reinterpret_cast<VstEvents*> (p->outputList.data());
    list->numEvents = static_cast<VstInt32> (p->output.size());

    for (std::size_t i = 0; i < p->output.size(); ++i)
        list->events[i] = reinterpret_cast<VstEvent*> (&p->output[i]);

    p->host (e, audioMasterProcessEvents, 0, 0, list, 0.0f);

    const float level = p->params[1] > 0.5f ? 0.25f : 0.0f;

    for (int c = 0; c < 2; ++c)
        for (VstInt32 i = 0; i < frames; ++i)
            outputs[c][i] = level;
}

} // namespace

#if PROBE_MODE != 3

extern "C" __attribute__ ((visibility ("default"))) AEffect* VSTPluginMain (audioMasterCallback host)
{
    if (host (nullptr, audioMasterVersion, 0, 0, nullptr, 0.0f) == 0)
        return nullptr;

#if PROBE_MODE == 1
    return nullptr;
#else
   #if PROBE_MODE == 2
    // The host never closes an effect with the wrong magic, so it must not own anything.
    static Probe unowned (host);
    auto* p = &unowned;
   #else
    auto* p = new Probe (host);
   #endif
    AEffect& e = p->effect;
    e.magic = PROBE_MODE == 2 ? vkbFourCharCode ('N', 'o', 'p', 'e') : kEffectMagic;
    e.dispatcher = dispatcher;
    e.setParameter = setParameter;
    e.getParameter = getParameter;
    e.processReplacing = processReplacing;
    e.numPrograms = 1;
    e.numParams = 2;
    e.numInputs = 2;
    e.numOutputs = 2;
    e.flags = effFlagsHasEditor | effFlagsCanReplacing | effFlagsIsSynth;
    e.object = p;
    e.uniqueID = vkbFourCharCode ('P', 'r', 'b', '1');
    e.version = 0x00000102;
    return &e;
#endif
}

#else

extern "C" __attribute__ ((visibility ("default"))) int probeWithoutEntryPoint()
{
    return 0;
}

#endif
