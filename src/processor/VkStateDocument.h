#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "parameters/ParamDefinitionTable.h"

#include <memory>
#include <unordered_map>

class VkParamBase;
class VkPluginStateHandler;
class VkTarnic_SeqEngine;

/** The document that a project or a preset keeps of the plug-in: root
    `VKBRINDLE` with the program version, the preset name and path, every
    parameter's normalised value by ID and, as its last child, the eight
    snapshots. The host gets it wrapped as a binary chunk; preset files hold
    it as XML text.

    The object only binds the parts it works on, so the processor can make one
    per call (or keep one) and tests can drive it with any processor that
    derives from VkParamBase and VkPluginStateHandler.

    Threads. writeStateToXml, getStateXml and getStateInformation run on the
    thread the host or the editor asks on, possibly while the audio thread
    changes parameters and snapshot slots: each value is read once, and the
    snapshot element is built afresh per call, so no tree shared with another
    thread is modified. restoreStateFromXml and setStateInformation set
    parameters on the calling thread, and the parameter listener runs there;
    never the audio thread, as the preset name and path are kept behind the
    state handler's lock.

    Damaged input. The chunk reader accepts only the chunk layout below with a
    text that XmlTextReader accepts (the reader of all outside XML text);
    anything else (a cut-off text included, which the framework's parser would
    take as a whole document) changes nothing. Numbers are read by
    StateNumberFormat::parse, so a parameter never receives NaN, and the
    parameters and snapshot slots clamp what they receive into 0..1. */
class VkStateDocument
{
public:
    static constexpr const char* stateTag = "VKBRINDLE";
    static constexpr const char* snapshotTag = "snapshot_main";
    static constexpr juce::uint32 chunkMagic = 0x21324356;   // "VC2!" little-endian
    static constexpr int chunkHeaderBytes = 8;
    static constexpr int maxAttributes = 4096;   // per element; ours have at most 268

    // Table indices the reader treats on their own.
    static constexpr int firstCustomKeyIndex = ParamDefinitionTable::customKeyIndex (1);
    static constexpr int lastCustomKeyIndex = ParamDefinitionTable::customKeyIndex (12);
    static constexpr int firstTriggerIndex = ParamDefinitionTable::laneTriggerBase;

    // Documents older than these versions are converted while they are read.
    static constexpr double octaveConversionBelow = 1.1;
    static constexpr double speedConversionBelow = 1.19;

    /** Binds the parameter model, the state handler and the engine of one
        processor, and the program's version text ("1.5.0"). Keeps references
        only; constructing one costs nothing. */
    VkStateDocument (VkParamBase& params, VkPluginStateHandler& stateHandler,
                     VkTarnic_SeqEngine& engine, const juce::String& pluginVersionText);

    /** Adds the attributes (version, preset name and path, the 265 parameter
        values, the lane triggers always 0) and appends the snapshot element
        to `state`, which the caller creates empty with the tag VKBRINDLE. */
    void writeStateToXml (juce::XmlElement& state) const;

    /** A new VKBRINDLE element filled by writeStateToXml (preset saving). */
    juce::XmlElement getStateXml() const;

    /** Restores a document (null or another root tag: nothing happens).
        Converts documents of older versions, keeps the MIDI channel while it
        is locked and the lock itself after the first reading, then fills and
        recalls the snapshots when the document has them. An element with more
        than maxAttributes attributes is no document of ours: nothing changes. */
    void restoreStateFromXml (const juce::XmlElement* state);

    /** The host chunk: the document wrapped by wrapChunk, replacing the block's content. */
    void getStateInformation (juce::MemoryBlock& destData) const;

    /** Restores from a host chunk; a chunk that unwrapChunk rejects changes nothing. */
    void setStateInformation (const void* data, int sizeInBytes);

    /** Wraps an element as the host chunk: magic "VC2!", the text's length in
        bytes (unsigned 32-bit little-endian), the element as UTF-8 text on one
        line without XML declaration, a zero byte. */
    static void wrapChunk (const juce::XmlElement& element, juce::MemoryBlock& destData);

    /** The element of a host chunk, or null for a chunk shorter than 9 bytes,
        with another magic, with a length field that is not positive, or whose
        text is rejected (see the class comment) or does not parse. The text is
        the smaller of size - 8 and the length field, up to its first zero byte. */
    static std::unique_ptr<juce::XmlElement> unwrapChunk (const void* data, int sizeInBytes);

    /** Whether "save over the current preset" may write to this path.
        curPresetPath comes from a document, and a project file may have been
        crafted to name any file, so only an absolute path to an existing
        regular file (not a link, folder or device) whose name ends in
        ".vkpreset", in any letter case, qualifies; otherwise the editor asks for a file instead. */
    static bool isSafePresetOverwriteTarget (const juce::String& path);

    /** An element's attributes by name. */
    using Attributes = std::unordered_map<juce::String, juce::String>;

private:
    /** Fills the map from the element; false for an element with more than
        maxAttributes attributes, which no document of ours has. */
    static bool collectAttributes (const juce::XmlElement& element, Attributes& attributes);

    /** Sets the parameter at `index` from the document, with the defaults and
        the conversions of older versions. */
    void restoreParameter (const Attributes& state, int index, double version);

    VkParamBase& params;
    VkPluginStateHandler& stateHandler;
    VkTarnic_SeqEngine& engine;
    juce::String versionText;
};
