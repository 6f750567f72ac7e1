#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

/** One attribute of the settings file and the value a store gives it: an
    integer, or the text of the preset folder. */
struct SettingsValue
{
    juce::Identifier name;
    juce::var value;

    /** Whether the document holds the value as a reading takes it: the
        folder's exact text, an integer in whatever spelling parses to it. */
    bool isHeldBy (const juce::XmlElement& root) const;

    void setIn (juce::XmlElement& root) const;
};

/** The settings values this instance chose whose store failed (a full disk,
    a write-protected file, a path that is no regular file), each kept until
    a later store of this instance writes it along with its own values.

    Each store's values stay together (the window's width and height are one
    choice) with the text every attribute had in the file when the store
    failed, as read under the file's lock. Text that differs at a later store
    means another instance stored the attribute since: its choice is the
    later one and stays, and the unwritten values of that store are dropped.

    Message thread only, like the stores that use it. */
class UnwrittenSettings
{
public:
    bool isEmpty() const noexcept { return stores.empty(); }

    /** A store of these attributes is this instance's latest choice of them:
        unwritten values of the same attributes go. */
    void forget (const std::vector<SettingsValue>& values);

    /** A store of the values failed; root is the file as that store read it,
        null when there was no readable document (every attribute absent). */
    void remember (const std::vector<SettingsValue>& values, const juce::XmlElement* root);

    /** Under the lock, after reading the file: drops the stores whose
        attributes another instance changed since, and returns the values of
        the others, to be written with the current store. */
    std::vector<SettingsValue> stillToWrite (const juce::XmlElement& root);

    /** A write that held every unwritten value (or a file that already
        held them) succeeded. */
    void clear() noexcept { stores.clear(); }

private:
    struct FailedStore
    {
        std::vector<SettingsValue> values;
        std::vector<std::optional<juce::String>> textsInFile;   // one per value; none: the attribute was absent
    };

    static std::optional<juce::String> textOf (const juce::XmlElement* root, const juce::Identifier& name);

    std::vector<FailedStore> stores;
};
