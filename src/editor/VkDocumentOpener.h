#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** Shows a folder in the desktop's file browser or a web page in its
    browser, by starting "xdg-open" with the path or address as one argument
    of an argument list: no shell ever sees it, so a name such as
    "a$(touch x)" stays a name. JUCE's own openers build a /bin/sh command
    line and would run an executable file; they are not used.

    The program runs detached from the host: a short-lived go-between
    process starts it and ends at once (and is waited for here), so the
    program is not the host's child and leaves no zombie in it, however long
    it runs and whether or not the editor is still open when it ends. It gets
    /dev/null as its standard input and outputs, no other descriptor of the
    host, default signal handling, and a session of its own.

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

    /** Starts `program` (a path, or a name looked up in PATH), or hands the
        argument list to `launcher` when one is given (tests). */
    explicit VkDocumentOpener (juce::String program = defaultProgram, Launcher launcher = {});
    ~VkDocumentOpener();

    /** Opens an absolute path that names an existing folder; true when started. */
    bool openFolder (const juce::String& path);

    /** Opens a link item's address: only a non-empty http(s) address that is
        one of VkBrindle_PluginMenuPresetHandler's link constants. */
    bool openAddress (const juce::String& address);

private:
    bool start (const juce::String& argument);

    /** Starts the program detached, as described above; true when it was
        started (its own outcome is not waited for). */
    static bool startDetached (const juce::StringArray& arguments);

    juce::String program;
    Launcher launcher;

    JUCE_DECLARE_NON_COPYABLE (VkDocumentOpener)
};
