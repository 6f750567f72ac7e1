/*
 * Keeps each failed binding change together with the file entries it touched when its store
 * failed. remember replaces any earlier change of the same parameter, and stillToWrite compares
 * the saved entries with a fresh read of the file to decide which changes survive.
 */
#include "parameters/UnwrittenBindings.h"

#include <algorithm>

void UnwrittenBindings::forget (const juce::String& paramId)
{
    const auto ofThisParameter = [&paramId] (const FailedChange& failed) { return failed.change.paramId == paramId; };
    changes.erase (std::remove_if (changes.begin(), changes.end(), ofThisParameter), changes.end());
}

void UnwrittenBindings::remember (const BindingChange& change, const MidiTableEntries& entries,
                                  const juce::StringArray& learnableIds)
{
    if (! change.changesAnEntry())
        return;

    // Dropping the older change first leaves at most one change per parameter, and push_back keeps
    // the rest in the order they were made.
    forget (change.paramId);
    changes.push_back ({ change, change.entriesTouched (entries, learnableIds) });
}

std::vector<BindingChange> UnwrittenBindings::stillToWrite (const MidiTableEntries& entries,
                                                            const juce::StringArray& learnableIds)
{
    const auto changedSince = [&entries, &learnableIds] (const FailedChange& failed)
    {
        // Entries that now read otherwise than at failure mean a later store by another instance,
        // so that change is discarded.
        return failed.change.entriesTouched (entries, learnableIds) != failed.entriesTouched;
    };

    changes.erase (std::remove_if (changes.begin(), changes.end(), changedSince), changes.end());

    std::vector<BindingChange> stillOwn;

    for (const auto& failed : changes)
        stillOwn.push_back (failed.change);

    return stillOwn;
}
