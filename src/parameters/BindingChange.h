#pragma once

#include <juce_core/juce_core.h>

#include <utility>
#include <vector>

/** The MIDI-learn file's entries as (parameter ID, controller text) pairs, in
    the order of its attributes. */
using MidiTableEntries = std::vector<std::pair<juce::String, juce::String>>;

/** One change of a binding by this instance: controller `controller` now
    moves `paramId` (bound), or no longer moves it (not bound). */
struct BindingChange
{
    juce::String paramId;
    int controller = -1;
    bool bound = false;

    /** A change with an empty ID or a controller outside the table changes
        no entry. */
    bool changesAnEntry() const noexcept;

    /** The entries of the file this change depends on: the parameter's own,
        and for a binding the learnable ones holding the controller. While
        they read the same, nobody else stored this binding. Sorted by ID, so
        a file written in another order reads the same. */
    MidiTableEntries entriesTouched (const MidiTableEntries& entries, const juce::StringArray& learnableIds) const;

    /** Makes the change to the entries; true when any changed. Every entry
        it does not touch stays as it is, whichever instance wrote it. */
    bool applyTo (MidiTableEntries& entries, const juce::StringArray& learnableIds) const;
};

/** The entries of a MIDI-learn document. */
MidiTableEntries entriesOf (const juce::XmlElement& root);
