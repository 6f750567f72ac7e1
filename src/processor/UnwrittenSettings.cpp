/*
 * Keeps the settings values whose store failed, grouped per store with the file text each
 * attribute had then, and decides at each later store which groups still go out. A group is
 * dropped when a newer store of this instance names any of its attributes, or when the file's text
 * for one of them has changed.
 */
#include "processor/UnwrittenSettings.h"

#include "storage/VkUserFiles.h"

#include <algorithm>

bool SettingsValue::isHeldBy (const juce::XmlElement& root) const
{
    if (! root.hasAttribute (name.toString()))
        return false;

    const auto text = root.getStringAttribute (name);
    // Strings compare as exact text; integers compare after parsing, so any spelling of the same
    // number counts as held.
    return value.isString() ? text == value.toString() : VkUserFiles::parseInt (text) == (int) value;
}

void SettingsValue::setIn (juce::XmlElement& root) const
{
    root.setAttribute (name, value.toString());
}

void UnwrittenSettings::forget (const std::vector<SettingsValue>& values)
{
    const auto overlaps = [&values] (const FailedStore& store)
    {
        return std::any_of (store.values.begin(), store.values.end(), [&values] (const SettingsValue& unwritten)
        {
            return std::any_of (values.begin(), values.end(), [&unwritten] (const SettingsValue& chosen)
            {
                return chosen.name == unwritten.name;
            });
        });
    };

    // A whole group goes if any one of its values shares a name with the new ones, so a width and
    // height chosen together never split.
    stores.erase (std::remove_if (stores.begin(), stores.end(), overlaps), stores.end());
}

void UnwrittenSettings::remember (const std::vector<SettingsValue>& values, const juce::XmlElement* root)
{
    if (values.empty())
        return;

    // Forgetting first leaves at most one group per attribute.
    forget (values);
    FailedStore store { values, {} };

    for (const auto& value : values)
        store.textsInFile.push_back (textOf (root, value.name));

    stores.push_back (std::move (store));
}

std::vector<SettingsValue> UnwrittenSettings::stillToWrite (const juce::XmlElement& root)
{
    const auto changedSince = [&root] (const FailedStore& store)
    {
        // An absent attribute compares as nullopt, so an attribute that appeared or vanished also
        // counts as a change.
        for (size_t i = 0; i < store.values.size(); ++i)
            if (textOf (&root, store.values[i].name) != store.textsInFile[i])
                return true;

        return false;
    };

    stores.erase (std::remove_if (stores.begin(), stores.end(), changedSince), stores.end());

    std::vector<SettingsValue> values;

    for (const auto& store : stores)
        values.insert (values.end(), store.values.begin(), store.values.end());

    return values;
}

std::optional<juce::String> UnwrittenSettings::textOf (const juce::XmlElement* root, const juce::Identifier& name)
{
    if (root == nullptr || ! root->hasAttribute (name.toString()))
        return std::nullopt;

    return root->getStringAttribute (name);
}
