#pragma once

#include "parameters/BindingChange.h"

#include <vector>

/** The learns and unlearns of this instance whose store failed (a full disk,
    a write-protected file, a path that is no regular file), each kept until
    a later store of this instance writes it along with its own change.

    Each change keeps the file's entries it touched when its store failed,
    as read under the file's lock (none for a missing or damaged file).
    Entries that read otherwise at a later store mean another instance
    stored that parameter's or that controller's binding since: its choice
    is the later one and stays, and the unwritten change is dropped.

    Message thread only, like the stores that use it. */
class UnwrittenBindings
{
public:
    bool isEmpty() const noexcept { return changes.empty(); }

    /** A change of this parameter is this instance's latest: an unwritten
        one of the same parameter goes. */
    void forget (const juce::String& paramId);

    /** The change's store failed; entries are the file's as that store read
        them. */
    void remember (const BindingChange& change, const MidiTableEntries& entries, const juce::StringArray& learnableIds);

    /** Under the lock, after reading the file: drops the changes whose
        entries another instance changed since, and returns the others in
        the order they were made, to be written with the current store. */
    std::vector<BindingChange> stillToWrite (const MidiTableEntries& entries, const juce::StringArray& learnableIds);

    /** A write that held every unwritten change (or a file that already
        agreed with them) succeeded. */
    void clear() noexcept { changes.clear(); }

private:
    struct FailedChange
    {
        BindingChange change;
        MidiTableEntries entriesTouched;
    };

    std::vector<FailedChange> changes;
};
