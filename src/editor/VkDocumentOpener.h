#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** Shows a folder in the desktop's file browser or a web page in its
    browser, by starting "xdg-open" with the path or address as one argument
    of an argument list: no shell ever sees it, so a name such as
    "a$(touch x)" stays a name. JUCE's own openers build a /bin/sh command
    line and would run an executable file; they are not used.

    Only an existing folder or one of the menu's fixed link addresses is
    opened; anything else starts nothing. Failures stay silent, as the menu
    reports none. Message thread. */
class VkDocumentOpener
{
public:
    /** Starts the program named by arguments[0] with the rest as its
        arguments; true when it was started. */
    using Launcher = std::function<bool (const juce::StringArray& arguments)>;

    static constexpr const char* defaultProgram = "xdg-open";

    /** Starts `program` as a child process, or hands the argument list to
        `launcher` when one is given (tests). */
    explicit VkDocumentOpener (juce::String program = defaultProgram, Launcher launcher = {});
    ~VkDocumentOpener();

    /** Opens an absolute path that names an existing folder; true when started. */
    bool openFolder (const juce::String& path);

    /** Opens a link item's address: only a non-empty http(s) address that is
        one of VkBrindle_PluginMenuPresetHandler's link constants. */
    bool openAddress (const juce::String& address);

private:
    bool start (const juce::String& argument);
    bool startChildProcess (const juce::StringArray& arguments);

    juce::String program;
    Launcher launcher;

    // Started programs, kept until they have ended so none is left a zombie.
    juce::OwnedArray<juce::ChildProcess> children;

    JUCE_DECLARE_NON_COPYABLE (VkDocumentOpener)
};
