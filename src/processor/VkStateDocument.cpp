#include "processor/VkStateDocument.h"

#include "engine/VkTarnic_SeqEngine.h"
#include "parameters/VkParamBase.h"
#include "processor/StateNumberFormat.h"
#include "processor/VkPluginStateHandler.h"
#include "storage/XmlTextReader.h"

#include <sys/stat.h>

#include <cstring>
#include <vector>

namespace
{
const char* const versionAttribute = "pluginVersion";
const char* const presetNameAttribute = "presetName";
const char* const presetPathAttribute = "curPresetPath";
const char* const defaultPresetName = "Preset";
const char* const presetExtension = ".vkpreset";

bool isRow1OctaveIndex (int index) noexcept
{
    const int first = ParamDefinitionTable::row1StepIndex (1, VkParamBase::octaveLane);
    const int last = ParamDefinitionTable::row1StepIndex (ParamDefinitionTable::numSteps, VkParamBase::octaveLane);

    return index >= first && index <= last && (index - first) % ParamDefinitionTable::row1LanesPerStep == 0;
}

bool isRowSpeedIndex (int index) noexcept
{
    for (auto speedIndex : ParamDefinitionTable::rowSpeedIndices)
        if (index == speedIndex)
            return true;

    return false;
}

/** The attribute read as a number, or the fallback when it is missing. */
double readNumber (const VkStateDocument::Attributes& attributes, const juce::String& name, double fallback)
{
    const auto found = attributes.find (name);

    if (found == attributes.end())
        return fallback;

    return StateNumberFormat::parse (found->second);
}
} // namespace

VkStateDocument::VkStateDocument (VkParamBase& p, VkPluginStateHandler& s,
                                  VkTarnic_SeqEngine& e, const juce::String& pluginVersionText)
    : params (p), stateHandler (s), engine (e), versionText (pluginVersionText)
{
}

//==============================================================================
void VkStateDocument::writeStateToXml (juce::XmlElement& state) const
{
    state.setAttribute (versionAttribute, StateNumberFormat::format (StateNumberFormat::parse (versionText)));
    state.setAttribute (presetNameAttribute, stateHandler.getPresetName());
    state.setAttribute (presetPathAttribute, stateHandler.getCurPresetPath());

    auto* parameterState = params.valueTreeState.get();

    for (int index = 0; index < ParamDefinitionTable::numParameters && index < params.paramIds.size(); ++index)
    {
        const auto& id = params.paramIds[index];
        double value = 0.0;

        // The lane triggers are momentary: a stored 1 would fire on loading.
        if (index < firstTriggerIndex && parameterState != nullptr)
            if (auto* parameter = parameterState->getParameter (id))
                value = (double) parameter->getValue();

        state.setAttribute (id, StateNumberFormat::format (value));
    }

    // Built afresh from the snapshot values on every call, so no tree shared
    // with another thread is touched: children "snapshot1".."snapshot8",
    // attributes in step-major order.
    auto* snapshots = state.createNewChildElement (snapshotTag);

    // Attribute names are pooled identifiers: made once here, not once per snapshot.
    std::vector<juce::Identifier> stepIds;
    stepIds.reserve ((size_t) params.stepParamIds.size());

    for (const auto& id : params.stepParamIds)
        stepIds.emplace_back (id);

    for (int k = 0; k < VkParamBase::numSnapshots; ++k)
    {
        auto* child = snapshots->createNewChildElement ("snapshot" + juce::String (k + 1));

        for (int step = 0; step < VkParamBase::numSteps; ++step)
        {
            for (int lane = 0; lane < VkParamBase::numStepLanes; ++lane)
            {
                const int slot = lane * VkParamBase::numSteps + step;

                if (slot < (int) stepIds.size())
                    child->setAttribute (stepIds[(size_t) slot],
                                         StateNumberFormat::format ((double) params.getSnapshotValue (k, slot)));
            }
        }
    }
}

juce::XmlElement VkStateDocument::getStateXml() const
{
    juce::XmlElement state (stateTag);
    writeStateToXml (state);
    return state;
}

//==============================================================================
void VkStateDocument::restoreStateFromXml (const juce::XmlElement* state)
{
    if (state == nullptr || ! state->getTagName().equalsIgnoreCase (stateTag))
        return;

    // Everything is looked up before anything changes, so a document that is
    // not ours (too many attributes somewhere) changes nothing.
    Attributes attributes;

    if (! collectAttributes (*state, attributes))
        return;

    const juce::XmlElement* snapshots = nullptr;

    for (auto* child : state->getChildIterator())
    {
        if (child->getTagName().equalsIgnoreCase (snapshotTag))
        {
            snapshots = child;
            break;
        }
    }

    // Snapshots are taken by position whatever their tags (text between them
    // is no snapshot); one that is missing keeps the values it had.
    std::vector<Attributes> snapshotAttributes;

    if (snapshots != nullptr)
    {
        for (auto* child : snapshots->getChildIterator())
        {
            if ((int) snapshotAttributes.size() >= VkParamBase::numSnapshots)
                break;

            if (child->isTextElement())
                continue;

            snapshotAttributes.emplace_back();

            if (! collectAttributes (*child, snapshotAttributes.back()))
                return;
        }
    }

    const auto found = attributes.find (presetNameAttribute);
    stateHandler.setPresetName (found != attributes.end() ? found->second : juce::String (defaultPresetName));
    const auto path = attributes.find (presetPathAttribute);
    stateHandler.setCurPresetPath (path != attributes.end() ? path->second : juce::String());

    // A document without a version comes from before 1.1.
    const double version = readNumber (attributes, versionAttribute, 0.0);

    // The snapshot choice goes first. Its switch recalls the stored snapshot
    // into the step parameters; taken in table order it would come after the
    // document's step values and overwrite them, and a document without
    // snapshots would leave a stale snapshot in the parameters. This way the
    // document's step values arrive last and are recorded into the snapshot
    // the document selects. With snapshots in the document the result is the
    // same either way: they are filled and recalled below.
    restoreParameter (attributes, ParamDefinitionTable::snapshotIndex, version);

    for (int index = 0; index < ParamDefinitionTable::numParameters; ++index)
        if (index != ParamDefinitionTable::snapshotIndex)
            restoreParameter (attributes, index, version);

    if (snapshots != nullptr)
    {
        for (int k = 0; k < (int) snapshotAttributes.size(); ++k)
            for (int slot = 0; slot < VkParamBase::numStepParams && slot < params.stepParamIds.size(); ++slot)
                params.setSnapshotValue (k, slot, (float) readNumber (snapshotAttributes[(size_t) k], params.stepParamIds[slot], 0.0));

        params.recallSnapshot();
    }

    stateHandler.firstStateLoad = false;
}

bool VkStateDocument::collectAttributes (const juce::XmlElement& element, Attributes& attributes)
{
    // The framework looks attributes up by walking a list; one map per
    // element turns the reader's 441 look-ups into hash look-ups. Walking by
    // index costs a walk per attribute as well, hence the bound.
    const auto count = element.getNumAttributes();

    if (count > maxAttributes)
        return false;

    attributes.clear();
    attributes.reserve ((size_t) count);

    // The first of two attributes with the same name counts, as in a look-up by name.
    for (int i = 0; i < count; ++i)
        attributes.emplace (element.getAttributeName (i), element.getAttributeValue (i));

    return true;
}

void VkStateDocument::restoreParameter (const Attributes& state, int index, double version)
{
    if (index >= params.paramIds.size())
        return;

    const auto& id = params.paramIds[index];
    double x = 0.0;

    if (index >= firstCustomKeyIndex && index <= lastCustomKeyIndex)
    {
        x = readNumber (state, id, 1.0);
    }
    else if (index == ParamDefinitionTable::midiChannelIndex)
    {
        // A locked channel survives every state but the first after construction.
        if (stateHandler.midiChannelLock && ! stateHandler.firstStateLoad)
            return;

        x = readNumber (state, id, 0.0);
    }
    else if (index == ParamDefinitionTable::midiChannelLockIndex)
    {
        if (! stateHandler.firstStateLoad)
            return;

        x = readNumber (state, id, 0.0);
    }
    else
    {
        x = readNumber (state, id, 0.0);

        // Before 1.1 the octave had three positions; they become octaves 1, 2, 3 of 0..4.
        if (version < octaveConversionBelow && isRow1OctaveIndex (index))
            x = x < 0.34 ? 0.25 : (x < 0.67 ? 0.5 : 0.75);
    }

    int oldSpeedIndex = -1;

    // Before 1.19 the speed menu had four entries; they are the first four of today's twelve.
    if (version < speedConversionBelow && isRowSpeedIndex (index))
    {
        oldSpeedIndex = x < 0.2 ? 0 : (x < 0.4 ? 1 : (x < 0.6 ? 2 : 3));
        x = (double) ((float) oldSpeedIndex / 12.0f);
    }

    VkParamBase::setParamValue (params.valueTreeState.get(), params.paramIds.begin(), index, (float) x);

    // The clock gets the speed even when the parameter already held it (no
    // listener call then), so the row restarts its window at that speed.
    if (oldSpeedIndex >= 0)
        engine.applyParameter (index, (float) oldSpeedIndex);
}

//==============================================================================
void VkStateDocument::getStateInformation (juce::MemoryBlock& destData) const
{
    wrapChunk (getStateXml(), destData);
}

void VkStateDocument::setStateInformation (const void* data, int sizeInBytes)
{
    if (auto state = unwrapChunk (data, sizeInBytes))
        restoreStateFromXml (state.get());
}

void VkStateDocument::wrapChunk (const juce::XmlElement& element, juce::MemoryBlock& destData)
{
    // The framework's own wrapper would put an XML declaration before the text.
    {
        juce::MemoryOutputStream out (destData, false);
        out.writeInt ((int) chunkMagic);   // OutputStream writes little-endian
        out.writeInt (0);
        element.writeTo (out, juce::XmlElement::TextFormat().singleLine().withoutHeader());
        out.writeByte (0);
    }

    const auto textLength = (juce::uint32) (destData.getSize() - chunkHeaderBytes - 1);
    auto* lengthField = static_cast<juce::uint8*> (destData.getData()) + 4;

    for (int i = 0; i < 4; ++i)
        lengthField[i] = (juce::uint8) (textLength >> (8 * i));
}

std::unique_ptr<juce::XmlElement> VkStateDocument::unwrapChunk (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= chunkHeaderBytes)
        return nullptr;

    const auto* bytes = static_cast<const char*> (data);

    if (juce::ByteOrder::littleEndianInt (bytes) != chunkMagic)
        return nullptr;

    const auto lengthField = (int) juce::ByteOrder::littleEndianInt (bytes + 4);

    if (lengthField <= 0)
        return nullptr;

    auto textBytes = (size_t) juce::jmin (sizeInBytes - chunkHeaderBytes, lengthField);
    const auto* text = bytes + chunkHeaderBytes;

    // The text is a C string: a length field beyond it takes in the closing zero.
    if (const auto* zero = static_cast<const char*> (std::memchr (text, 0, textBytes)))
        textBytes = (size_t) (zero - text);

    return XmlTextReader::parse (text, textBytes);
}

bool VkStateDocument::isSafePresetOverwriteTarget (const juce::String& path)
{
    if (! juce::File::isAbsolutePath (path))
        return false;

    const auto file = juce::File (path);

    if (! file.getFileName().endsWithIgnoreCase (presetExtension) || file.getFileName().length() <= (int) std::strlen (presetExtension))
        return false;

    // lstat, so a link named like a preset does not lead somewhere else.
    struct stat info {};

    return ::lstat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode);
}
