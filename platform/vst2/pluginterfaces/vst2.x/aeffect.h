/*
    VK-Brindle: our declarations of the VST 2.4 plug-in binary interface, part 1
    of 2: the basic types, the effect structure that a plug-in hands to its host,
    the entry-point and callback function types, the basic dispatcher and host
    opcodes, the effect flags and the basic string lengths.

    The declarations follow the binary layout and the numeric values that VST 2.4
    hosts and plug-ins exchange, so every value is given explicitly: opcode
    numbers have gaps where retired opcodes used to be.

    This header is included inside a C++ namespace by JUCE's VST wrapper, so it
    includes no system header and defines nothing that needs one. The only name
    that must work outside that namespace is kVstVersion, which is therefore a
    macro (see aeffectx.h).

    Thread contract: plain declarations, no state.
*/

#ifndef VKB_VST2_AEFFECT_H
#define VKB_VST2_AEFFECT_H

//==============================================================================
// Basic types. VstIntPtr is as wide as a pointer; every opcode's value argument
// and every dispatcher result travels in it.

#if defined (_WIN64) || defined (__LP64__) || (defined (__SIZEOF_POINTER__) && __SIZEOF_POINTER__ == 8)
 #define VKB_VST2_64BIT 1
#else
 #define VKB_VST2_64BIT 0
#endif

typedef short     VstInt16;
typedef int       VstInt32;
typedef long long VstInt64;

#if VKB_VST2_64BIT
typedef VstInt64 VstIntPtr;
#else
typedef VstInt32 VstIntPtr;
#endif

#if defined (_WIN32) && ! VKB_VST2_64BIT
 #define VSTCALLBACK __cdecl
#else
 #define VSTCALLBACK
#endif

static_assert (sizeof (VstInt16) == 2, "VstInt16 must be 16 bits");
static_assert (sizeof (VstInt32) == 4, "VstInt32 must be 32 bits");
static_assert (sizeof (VstInt64) == 8, "VstInt64 must be 64 bits");
static_assert (sizeof (VstIntPtr) == sizeof (void*), "VstIntPtr must be pointer-sized");

//==============================================================================
// The effect structure and the function types it carries.

struct AEffect;

/** Host side: called by the plug-in for every host service (audioMaster opcodes). */
typedef VstIntPtr (VSTCALLBACK* audioMasterCallback) (AEffect* effect, VstInt32 opcode, VstInt32 index,
                                                      VstIntPtr value, void* ptr, float opt);

/** Plug-in side: the host's requests (eff opcodes). */
typedef VstIntPtr (VSTCALLBACK* AEffectDispatcherProc) (AEffect* effect, VstInt32 opcode, VstInt32 index,
                                                        VstIntPtr value, void* ptr, float opt);

typedef void  (VSTCALLBACK* AEffectProcessProc)       (AEffect* effect, float** inputs, float** outputs, VstInt32 sampleFrames);
typedef void  (VSTCALLBACK* AEffectProcessDoubleProc) (AEffect* effect, double** inputs, double** outputs, VstInt32 sampleFrames);
typedef void  (VSTCALLBACK* AEffectSetParameterProc)  (AEffect* effect, VstInt32 index, float parameter);
typedef float (VSTCALLBACK* AEffectGetParameterProc)  (AEffect* effect, VstInt32 index);

/** The plug-in's entry point, exported as "VSTPluginMain" (and, on Linux, as "main"). */
typedef AEffect* (VSTCALLBACK* VstPluginMainProc) (audioMasterCallback host);

/** 'VstP': the value of AEffect::magic. */
constexpr VstInt32 kEffectMagic = 0x56737450;

/** What the plug-in returns from its entry point; the host reads and calls through it. */
struct AEffect
{
    VstInt32 magic;                                 // kEffectMagic
    AEffectDispatcherProc dispatcher;
    AEffectProcessProc process;                     // accumulating process: retired, kept for its slot
    AEffectSetParameterProc setParameter;
    AEffectGetParameterProc getParameter;

    VstInt32 numPrograms;
    VstInt32 numParams;
    VstInt32 numInputs;
    VstInt32 numOutputs;
    VstInt32 flags;                                 // VstAEffectFlags

    VstIntPtr resvd1;                               // host's own use; zero from the plug-in
    VstIntPtr resvd2;

    VstInt32 initialDelay;                          // latency in samples
    VstInt32 realQualities;                         // retired
    VstInt32 offQualities;                          // retired
    float ioRatio;                                  // retired

    void* object;                                   // the plug-in's own object
    void* user;                                     // free for the host

    VstInt32 uniqueID;                              // four characters, first one in the top byte
    VstInt32 version;                               // the plug-in's version

    AEffectProcessProc processReplacing;
    AEffectProcessDoubleProc processDoubleReplacing;

    char future[56];
};

#if VKB_VST2_64BIT
static_assert (sizeof (AEffect) == 192, "AEffect layout");
static_assert (__builtin_offsetof (AEffect, dispatcher) == 8, "AEffect layout");
static_assert (__builtin_offsetof (AEffect, numPrograms) == 40, "AEffect layout");
static_assert (__builtin_offsetof (AEffect, flags) == 56, "AEffect layout");
static_assert (__builtin_offsetof (AEffect, resvd1) == 64, "AEffect layout");
static_assert (__builtin_offsetof (AEffect, initialDelay) == 80, "AEffect layout");
static_assert (__builtin_offsetof (AEffect, ioRatio) == 92, "AEffect layout");
static_assert (__builtin_offsetof (AEffect, object) == 96, "AEffect layout");
static_assert (__builtin_offsetof (AEffect, uniqueID) == 112, "AEffect layout");
static_assert (__builtin_offsetof (AEffect, version) == 116, "AEffect layout");
static_assert (__builtin_offsetof (AEffect, processReplacing) == 120, "AEffect layout");
static_assert (__builtin_offsetof (AEffect, processDoubleReplacing) == 128, "AEffect layout");
static_assert (__builtin_offsetof (AEffect, future) == 136, "AEffect layout");
#else
static_assert (sizeof (AEffect) == 144, "AEffect layout");
static_assert (__builtin_offsetof (AEffect, uniqueID) == 72, "AEffect layout");
static_assert (__builtin_offsetof (AEffect, processReplacing) == 80, "AEffect layout");
#endif

//==============================================================================
// Effect flags (AEffect::flags). Missing bits belonged to retired flags.

enum VstAEffectFlags
{
    effFlagsHasEditor          = 1 << 0,
    effFlagsCanReplacing       = 1 << 4,
    effFlagsProgramChunks      = 1 << 5,
    effFlagsIsSynth            = 1 << 8,
    effFlagsNoSoundInStop      = 1 << 9,
    effFlagsCanDoubleReplacing = 1 << 12
};

//==============================================================================
// Dispatcher opcodes, part 1. Gaps: 9, 16..18, 20, 21 were retired. effIdentify
// is retired too but still answered by plug-ins, so it keeps its name.

enum AEffectOpcodes
{
    effOpen            = 0,
    effClose           = 1,
    effSetProgram      = 2,     // value: program index
    effGetProgram      = 3,     // returns the program index
    effSetProgramName  = 4,     // ptr: text, kVstMaxProgNameLen
    effGetProgramName  = 5,     // ptr: buffer, kVstMaxProgNameLen
    effGetParamLabel   = 6,     // index; ptr: buffer, kVstMaxParamStrLen
    effGetParamDisplay = 7,     // index; ptr: buffer, kVstMaxParamStrLen
    effGetParamName    = 8,     // index; ptr: buffer, kVstMaxParamStrLen
    effSetSampleRate   = 10,    // opt: sample rate
    effSetBlockSize    = 11,    // value: maximum block size
    effMainsChanged    = 12,    // value: 0 off (suspend), 1 on (resume)
    effEditGetRect     = 13,    // ptr: ERect** to receive the editor's rectangle
    effEditOpen        = 14,    // ptr: the parent window
    effEditClose       = 15,
    effEditIdle        = 19,
    effIdentify        = 22,    // returns 'NvEf'
    effGetChunk        = 23,    // index: 0 bank, 1 program; ptr: void** to receive the data; returns its size
    effSetChunk        = 24,    // index: 0 bank, 1 program; value: size; ptr: the data

    effNumOpcodes      = 25
};

//==============================================================================
// Host (audioMaster) opcodes, part 1. Gap: 4 was retired.

enum AudioMasterOpcodes
{
    audioMasterAutomate  = 0,   // index: parameter; opt: normalised value
    audioMasterVersion   = 1,   // returns the host's VST version (2400)
    audioMasterCurrentId = 2,   // returns the unique ID of the plug-in being loaded
    audioMasterIdle      = 3
};

//==============================================================================
// String lengths, part 1: buffer sizes without the terminating zero.

enum VstStringConstants
{
    kVstMaxProgNameLen   = 24,
    kVstMaxParamStrLen   = 8,
    kVstMaxVendorStrLen  = 64,
    kVstMaxProductStrLen = 64,
    kVstMaxEffectNameLen = 32
};

/** Builds a four-character constant, first character in the top byte. */
constexpr VstInt32 vkbFourCharCode (char a, char b, char c, char d)
{
    return static_cast<VstInt32> ((static_cast<unsigned> (static_cast<unsigned char> (a)) << 24)
                                | (static_cast<unsigned> (static_cast<unsigned char> (b)) << 16)
                                | (static_cast<unsigned> (static_cast<unsigned char> (c)) << 8)
                                |  static_cast<unsigned> (static_cast<unsigned char> (d)));
}

static_assert (vkbFourCharCode ('V', 's', 't', 'P') == kEffectMagic, "kEffectMagic is 'VstP'");

#endif // VKB_VST2_AEFFECT_H
