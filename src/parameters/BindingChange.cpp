#include "parameters/BindingChange.h"

#include "parameters/VkMidiLearnHandler.h"
#include "storage/VkUserFiles.h"

#include <algorithm>

bool BindingChange::changesAnEntry() const noexcept
{
    return paramId.isNotEmpty() && controller >= 0 && controller < VkMidiLearnHandler::numControllers;
}

MidiTableEntries BindingChange::entriesTouched (const MidiTableEntries& entries,
                                                const juce::StringArray& learnableIds) const
{
    MidiTableEntries touched;

    for (const auto& [name, value] : entries)
        if (name == paramId || (bound && VkUserFiles::parseInt (value) == controller && learnableIds.contains (name)))
            touched.emplace_back (name, value);

    std::sort (touched.begin(), touched.end());
    return touched;
}

bool BindingChange::applyTo (MidiTableEntries& entries, const juce::StringArray& learnableIds) const
{
    if (! changesAnEntry())
        return false;

    MidiTableEntries kept;
    bool changed = false;
    bool ownEntryKept = false;

    for (const auto& [name, value] : entries)
    {
        const bool thisParameter = name == paramId;
        const bool onThisController = VkUserFiles::parseInt (value) == controller;

        // Binding: the parameter's old entry goes, and so does the entry of
        // whichever parameter held the controller (the reader would let the
        // later one in table order win). Unbinding: only the parameter's
        // entry for this controller goes; should another instance have moved
        // the parameter to another controller since, that entry stays.
        const bool drop = bound ? (thisParameter && ! onThisController)
                                      || (! thisParameter && onThisController && learnableIds.contains (name))
                                : thisParameter && onThisController;

        if (drop)
        {
            changed = true;
            continue;
        }

        kept.emplace_back (name, value);
        ownEntryKept = ownEntryKept || thisParameter;
    }

    if (bound && ! ownEntryKept)
    {
        kept.emplace_back (paramId, juce::String (controller));
        changed = true;
    }

    entries = std::move (kept);
    return changed;
}

MidiTableEntries entriesOf (const juce::XmlElement& root)
{
    MidiTableEntries entries;

    for (int i = 0; i < root.getNumAttributes(); ++i)
        entries.emplace_back (root.getAttributeName (i), root.getAttributeValue (i));

    return entries;
}
