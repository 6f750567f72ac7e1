/*
    VK-Brindle: our declarations of the VST 2.4 plug-in binary interface, part 2
    of 2: the extended dispatcher and host opcodes, events (MIDI and SysEx), the
    host's time information, pins and speaker arrangements, plug-in categories,
    the editor rectangle and the can-do strings.

    Like aeffect.h, this header includes no system header (JUCE's wrapper
    includes it inside a namespace) and gives every numeric value explicitly.
    kVstVersion is a macro because the wrapper uses it outside that namespace.

    Thread contract: plain declarations, no state.
*/

#ifndef VKB_VST2_AEFFECTX_H
#define VKB_VST2_AEFFECTX_H

#include "aeffect.h"

/** The interface version that a 2.4 plug-in or host reports. */
#define kVstVersion 2400

//==============================================================================
// Dispatcher opcodes, part 2, continuing after effNumOpcodes. Gaps: 28, 30..32,
// 36, 37, 43, 46, 53..55 were retired. effKeysRequired is retired too but still
// answered by plug-ins, so it keeps its name.

enum AEffectXOpcodes
{
    effProcessEvents            = 25,   // ptr: VstEvents*
    effCanBeAutomated           = 26,   // index: parameter
    effString2Parameter         = 27,   // index: parameter; ptr: text
    effGetProgramNameIndexed    = 29,   // index: program; ptr: buffer, kVstMaxProgNameLen
    effGetInputProperties       = 33,   // index: input; ptr: VstPinProperties*
    effGetOutputProperties      = 34,   // index: output; ptr: VstPinProperties*
    effGetPlugCategory          = 35,   // returns VstPlugCategory
    effOfflineNotify            = 38,
    effOfflinePrepare           = 39,
    effOfflineRun               = 40,
    effProcessVarIo             = 41,
    effSetSpeakerArrangement    = 42,   // value: input VstSpeakerArrangement*; ptr: output one
    effSetBypass                = 44,   // value: 1 bypass
    effGetEffectName            = 45,   // ptr: buffer, kVstMaxEffectNameLen
    effGetVendorString          = 47,   // ptr: buffer, kVstMaxVendorStrLen
    effGetProductString         = 48,   // ptr: buffer, kVstMaxProductStrLen
    effGetVendorVersion         = 49,   // returns the vendor's version number
    effVendorSpecific           = 50,
    effCanDo                    = 51,   // ptr: can-do text; returns 1 yes, -1 no, 0 unknown
    effGetTailSize              = 52,   // returns the tail in samples
    effGetParameterProperties   = 56,
    effKeysRequired             = 57,
    effGetVstVersion            = 58,   // returns kVstVersion
    effEditKeyDown              = 59,
    effEditKeyUp                = 60,
    effSetEditKnobMode          = 61,
    effGetMidiProgramName       = 62,
    effGetCurrentMidiProgram    = 63,
    effGetMidiProgramCategory   = 64,
    effHasMidiProgramsChanged   = 65,
    effGetMidiKeyName           = 66,
    effBeginSetProgram          = 67,
    effEndSetProgram            = 68,
    effGetSpeakerArrangement    = 69,   // value: VstSpeakerArrangement** input; ptr: ** output
    effShellGetNextPlugin       = 70,
    effStartProcess             = 71,
    effStopProcess              = 72,
    effSetTotalSampleToProcess  = 73,
    effSetPanLaw                = 74,
    effBeginLoadBank            = 75,
    effBeginLoadProgram         = 76,
    effSetProcessPrecision      = 77,   // value: VstProcessPrecision
    effGetNumMidiInputChannels  = 78,
    effGetNumMidiOutputChannels = 79
};

//==============================================================================
// Host (audioMaster) opcodes, part 2. Gaps: 5, 9..12, 14, 20..22, 30, 31, 36,
// 39, 40 were retired. audioMasterWantMidi is retired too but still sent by
// plug-ins, so it keeps its name.

enum AudioMasterOpcodesX
{
    audioMasterWantMidi                  = 6,    // value: 1
    audioMasterGetTime                   = 7,    // value: VstTimeInfoFlags wanted; returns VstTimeInfo* or 0
    audioMasterProcessEvents             = 8,    // ptr: VstEvents* the plug-in sends
    audioMasterIOChanged                 = 13,
    audioMasterSizeWindow                = 15,   // index: width; value: height
    audioMasterGetSampleRate             = 16,
    audioMasterGetBlockSize              = 17,
    audioMasterGetInputLatency           = 18,
    audioMasterGetOutputLatency          = 19,
    audioMasterGetCurrentProcessLevel    = 23,   // returns VstProcessLevels
    audioMasterGetAutomationState        = 24,
    audioMasterOfflineStart              = 25,
    audioMasterOfflineRead               = 26,
    audioMasterOfflineWrite              = 27,
    audioMasterOfflineGetCurrentPass     = 28,
    audioMasterOfflineGetCurrentMetaPass = 29,
    audioMasterGetVendorString           = 32,   // ptr: buffer, kVstMaxVendorStrLen
    audioMasterGetProductString          = 33,   // ptr: buffer, kVstMaxProductStrLen
    audioMasterGetVendorVersion          = 34,
    audioMasterVendorSpecific            = 35,
    audioMasterCanDo                     = 37,   // ptr: can-do text; returns 1 yes, -1 no, 0 unknown
    audioMasterGetLanguage               = 38,
    audioMasterGetDirectory              = 41,
    audioMasterUpdateDisplay             = 42,
    audioMasterBeginEdit                 = 43,   // index: parameter
    audioMasterEndEdit                   = 44,   // index: parameter
    audioMasterOpenFileSelector          = 45,
    audioMasterCloseFileSelector         = 46
};

enum VstProcessLevels
{
    kVstProcessLevelUnknown  = 0,
    kVstProcessLevelUser     = 1,
    kVstProcessLevelRealtime = 2,
    kVstProcessLevelPrefetch = 3,
    kVstProcessLevelOffline  = 4
};

enum VstProcessPrecision
{
    kVstProcessPrecision32 = 0,
    kVstProcessPrecision64 = 1
};

//==============================================================================
// String lengths, part 2: buffer sizes without the terminating zero.

enum VstXStringConstants
{
    kVstMaxNameLen       = 64,
    kVstMaxLabelLen      = 64,
    kVstMaxShortLabelLen = 8,
    kVstMaxCategLabelLen = 24,
    kVstMaxFileNameLen   = 100
};

//==============================================================================
// Events. A VstEvents block lists pointers to events; the host sends one to the
// plug-in with effProcessEvents before a process call, the plug-in sends one to
// the host with audioMasterProcessEvents during it. deltaFrames is the event's
// position within the current block.

enum VstEventTypes
{
    kVstMidiType  = 1,
    kVstSysExType = 6
};

/** The common head of every event; byteSize is the size of the whole event. */
struct VstEvent
{
    VstInt32 type;
    VstInt32 byteSize;
    VstInt32 deltaFrames;
    VstInt32 flags;
    char data[16];
};

/** A list of events. It is allocated with room for numEvents pointers: the
    array really runs past its declared two entries. */
struct VstEvents
{
    VstInt32 numEvents;
    VstIntPtr reserved;
    VstEvent* events[2];
};

enum VstMidiEventFlags
{
    kVstMidiEventIsRealtime = 1 << 0
};

/** A short MIDI message of up to three bytes (midiData[3] is zero). */
struct VstMidiEvent
{
    VstInt32 type;                  // kVstMidiType
    VstInt32 byteSize;              // sizeof (VstMidiEvent)
    VstInt32 deltaFrames;
    VstInt32 flags;                 // VstMidiEventFlags
    VstInt32 noteLength;
    VstInt32 noteOffset;
    char midiData[4];
    char detune;
    char noteOffVelocity;
    char reserved1;
    char reserved2;
};

/** A system-exclusive message; the dump belongs to the sender. */
struct VstMidiSysexEvent
{
    VstInt32 type;                  // kVstSysExType
    VstInt32 byteSize;              // sizeof (VstMidiSysexEvent)
    VstInt32 deltaFrames;
    VstInt32 flags;
    VstInt32 dumpBytes;
    VstIntPtr resvd1;
    char* sysexDump;
    VstIntPtr resvd2;
};

static_assert (sizeof (VstEvent) == 32, "VstEvent layout");
static_assert (sizeof (VstMidiEvent) == 32, "VstMidiEvent layout");
static_assert (__builtin_offsetof (VstMidiEvent, deltaFrames) == 8, "VstMidiEvent layout");
static_assert (__builtin_offsetof (VstMidiEvent, midiData) == 24, "VstMidiEvent layout");
static_assert (__builtin_offsetof (VstMidiEvent, detune) == 28, "VstMidiEvent layout");

#if VKB_VST2_64BIT
static_assert (sizeof (VstEvents) == 32, "VstEvents layout");
static_assert (__builtin_offsetof (VstEvents, reserved) == 8, "VstEvents layout");
static_assert (__builtin_offsetof (VstEvents, events) == 16, "VstEvents layout");
static_assert (sizeof (VstMidiSysexEvent) == 48, "VstMidiSysexEvent layout");
static_assert (__builtin_offsetof (VstMidiSysexEvent, resvd1) == 24, "VstMidiSysexEvent layout");
static_assert (__builtin_offsetof (VstMidiSysexEvent, sysexDump) == 32, "VstMidiSysexEvent layout");
#else
static_assert (sizeof (VstEvents) == 16, "VstEvents layout");
static_assert (__builtin_offsetof (VstEvents, events) == 8, "VstEvents layout");
static_assert (sizeof (VstMidiSysexEvent) == 32, "VstMidiSysexEvent layout");
static_assert (__builtin_offsetof (VstMidiSysexEvent, sysexDump) == 24, "VstMidiSysexEvent layout");
#endif

//==============================================================================
// Time information, returned by the host for audioMasterGetTime. Positions in
// quarter notes; the flags say which fields hold valid values.

enum VstTimeInfoFlags
{
    kVstTransportChanged     = 1 << 0,
    kVstTransportPlaying     = 1 << 1,
    kVstTransportCycleActive = 1 << 2,
    kVstTransportRecording   = 1 << 3,
    kVstAutomationWriting    = 1 << 6,
    kVstAutomationReading    = 1 << 7,
    kVstNanosValid           = 1 << 8,
    kVstPpqPosValid          = 1 << 9,
    kVstTempoValid           = 1 << 10,
    kVstBarsValid            = 1 << 11,
    kVstCyclePosValid        = 1 << 12,
    kVstTimeSigValid         = 1 << 13,
    kVstSmpteValid           = 1 << 14,
    kVstClockValid           = 1 << 15
};

enum VstSmpteFrameRate
{
    kVstSmpte24fps    = 0,
    kVstSmpte25fps    = 1,
    kVstSmpte2997fps  = 2,
    kVstSmpte30fps    = 3,
    kVstSmpte2997dfps = 4,
    kVstSmpte30dfps   = 5,
    kVstSmpteFilm16mm = 6,
    kVstSmpteFilm35mm = 7,
    kVstSmpte239fps   = 10,
    kVstSmpte249fps   = 11,
    kVstSmpte599fps   = 12,
    kVstSmpte60fps    = 13
};

struct VstTimeInfo
{
    double samplePos;               // position of the block's first sample, in samples
    double sampleRate;
    double nanoSeconds;             // system time
    double ppqPos;                  // musical position of the block's first sample
    double tempo;                   // beats per minute
    double barStartPos;             // musical position of the last bar start
    double cycleStartPos;
    double cycleEndPos;
    VstInt32 timeSigNumerator;
    VstInt32 timeSigDenominator;
    VstInt32 smpteOffset;
    VstInt32 smpteFrameRate;        // VstSmpteFrameRate
    VstInt32 samplesToNextClock;    // MIDI clock distance
    VstInt32 flags;                 // VstTimeInfoFlags
};

static_assert (sizeof (VstTimeInfo) == 88, "VstTimeInfo layout");
static_assert (__builtin_offsetof (VstTimeInfo, ppqPos) == 24, "VstTimeInfo layout");
static_assert (__builtin_offsetof (VstTimeInfo, tempo) == 32, "VstTimeInfo layout");
static_assert (__builtin_offsetof (VstTimeInfo, barStartPos) == 40, "VstTimeInfo layout");
static_assert (__builtin_offsetof (VstTimeInfo, timeSigNumerator) == 64, "VstTimeInfo layout");
static_assert (__builtin_offsetof (VstTimeInfo, samplesToNextClock) == 80, "VstTimeInfo layout");
static_assert (__builtin_offsetof (VstTimeInfo, flags) == 84, "VstTimeInfo layout");

//==============================================================================
// Plug-in categories (effGetPlugCategory).

enum VstPlugCategory
{
    kPlugCategUnknown        = 0,
    kPlugCategEffect         = 1,
    kPlugCategSynth          = 2,
    kPlugCategAnalysis       = 3,
    kPlugCategMastering      = 4,
    kPlugCategSpacializer    = 5,
    kPlugCategRoomFx         = 6,
    kPlugSurroundFx          = 7,
    kPlugCategRestoration    = 8,
    kPlugCategOfflineProcess = 9,
    kPlugCategShell          = 10,
    kPlugCategGenerator      = 11,
    kPlugCategMaxCount       = 12
};

//==============================================================================
// Speakers and pins.

enum VstSpeakerArrangementType
{
    kSpeakerArrUserDefined     = -2,
    kSpeakerArrEmpty           = -1,
    kSpeakerArrMono            = 0,
    kSpeakerArrStereo          = 1,
    kSpeakerArrStereoSurround  = 2,
    kSpeakerArrStereoCenter    = 3,
    kSpeakerArrStereoSide      = 4,
    kSpeakerArrStereoCLfe      = 5,
    kSpeakerArr30Cine          = 6,
    kSpeakerArr30Music         = 7,
    kSpeakerArr31Cine          = 8,
    kSpeakerArr31Music         = 9,
    kSpeakerArr40Cine          = 10,
    kSpeakerArr40Music         = 11,
    kSpeakerArr41Cine          = 12,
    kSpeakerArr41Music         = 13,
    kSpeakerArr50              = 14,
    kSpeakerArr51              = 15,
    kSpeakerArr60Cine          = 16,
    kSpeakerArr60Music         = 17,
    kSpeakerArr61Cine          = 18,
    kSpeakerArr61Music         = 19,
    kSpeakerArr70Cine          = 20,
    kSpeakerArr70Music         = 21,
    kSpeakerArr71Cine          = 22,
    kSpeakerArr71Music         = 23,
    kSpeakerArr80Cine          = 24,
    kSpeakerArr80Music         = 25,
    kSpeakerArr81Cine          = 26,
    kSpeakerArr81Music         = 27,
    kSpeakerArr102             = 28,
    kNumSpeakerArr             = 29
};

enum VstSpeakerType
{
    kSpeakerUndefined = 0x7fffffff,
    kSpeakerM         = 0,
    kSpeakerL         = 1,
    kSpeakerR         = 2,
    kSpeakerC         = 3,
    kSpeakerLfe       = 4,
    kSpeakerLs        = 5,
    kSpeakerRs        = 6,
    kSpeakerLc        = 7,
    kSpeakerRc        = 8,
    kSpeakerS         = 9,
    kSpeakerCs        = 9,
    kSpeakerSl        = 10,
    kSpeakerSr        = 11,
    kSpeakerTm        = 12,
    kSpeakerTfl       = 13,
    kSpeakerTfc       = 14,
    kSpeakerTfr       = 15,
    kSpeakerTrl       = 16,
    kSpeakerTrc       = 17,
    kSpeakerTrr       = 18,
    kSpeakerLfe2      = 19
};

struct VstSpeakerProperties
{
    float azimuth;
    float elevation;
    float radius;
    float reserved;
    char name[kVstMaxNameLen];
    VstInt32 type;                  // VstSpeakerType
    char future[28];
};

/** Eight speakers are held inline; an arrangement of more channels is allocated
    larger, its array running past the declared end. */
struct VstSpeakerArrangement
{
    VstInt32 type;                  // VstSpeakerArrangementType
    VstInt32 numChannels;
    VstSpeakerProperties speakers[8];
};

static_assert (sizeof (VstSpeakerProperties) == 112, "VstSpeakerProperties layout");
static_assert (__builtin_offsetof (VstSpeakerProperties, type) == 80, "VstSpeakerProperties layout");
static_assert (sizeof (VstSpeakerArrangement) == 8 + 8 * 112, "VstSpeakerArrangement layout");
static_assert (__builtin_offsetof (VstSpeakerArrangement, speakers) == 8, "VstSpeakerArrangement layout");

enum VstPinPropertiesFlags
{
    kVstPinIsActive   = 1 << 0,
    kVstPinIsStereo   = 1 << 1,     // the first pin of a stereo pair
    kVstPinUseSpeaker = 1 << 2      // arrangementType is valid
};

struct VstPinProperties
{
    char label[kVstMaxLabelLen];
    VstInt32 flags;                 // VstPinPropertiesFlags
    VstInt32 arrangementType;       // VstSpeakerArrangementType
    char shortLabel[kVstMaxShortLabelLen];
    char future[48];
};

static_assert (sizeof (VstPinProperties) == 128, "VstPinProperties layout");
static_assert (__builtin_offsetof (VstPinProperties, flags) == 64, "VstPinProperties layout");
static_assert (__builtin_offsetof (VstPinProperties, arrangementType) == 68, "VstPinProperties layout");
static_assert (__builtin_offsetof (VstPinProperties, shortLabel) == 72, "VstPinProperties layout");

//==============================================================================
// The editor's rectangle (effEditGetRect), in pixels.

struct ERect
{
    VstInt16 top;
    VstInt16 left;
    VstInt16 bottom;
    VstInt16 right;
};

static_assert (sizeof (ERect) == 8, "ERect layout");

//==============================================================================
// Can-do texts: the host asks the plug-in with effCanDo, the plug-in asks the
// host with audioMasterCanDo. Answers are VstCanDoAnswer values.

enum VstCanDoAnswer
{
    kVstCanDoNo      = -1,
    kVstCanDoUnknown = 0,
    kVstCanDoYes     = 1
};

namespace PlugCanDos
{
    constexpr const char* canDoSendVstEvents       = "sendVstEvents";
    constexpr const char* canDoSendVstMidiEvent    = "sendVstMidiEvent";
    constexpr const char* canDoReceiveVstEvents    = "receiveVstEvents";
    constexpr const char* canDoReceiveVstMidiEvent = "receiveVstMidiEvent";
    constexpr const char* canDoReceiveVstTimeInfo  = "receiveVstTimeInfo";
    constexpr const char* canDoOffline             = "offline";
    constexpr const char* canDoMidiProgramNames    = "midiProgramNames";
    constexpr const char* canDoBypass              = "bypass";
}

namespace HostCanDos
{
    constexpr const char* canDoSendVstEvents            = "sendVstEvents";
    constexpr const char* canDoSendVstMidiEvent         = "sendVstMidiEvent";
    constexpr const char* canDoSendVstTimeInfo          = "sendVstTimeInfo";
    constexpr const char* canDoReceiveVstEvents         = "receiveVstEvents";
    constexpr const char* canDoReceiveVstMidiEvent      = "receiveVstMidiEvent";
    constexpr const char* canDoReportConnectionChanges  = "reportConnectionChanges";
    constexpr const char* canDoAcceptIOChanges          = "acceptIOChanges";
    constexpr const char* canDoSizeWindow               = "sizeWindow";
    constexpr const char* canDoOffline                  = "offline";
    constexpr const char* canDoOpenFileSelector         = "openFileSelector";
    constexpr const char* canDoCloseFileSelector        = "closeFileSelector";
    constexpr const char* canDoStartStopProcess         = "startStopProcess";
    constexpr const char* canDoShellCategory            = "shellCategory";
    constexpr const char* canDoSendVstMidiEventFlagIsRealtime = "sendVstMidiEventFlagIsRealtime";
}


#endif // VKB_VST2_AEFFECTX_H
