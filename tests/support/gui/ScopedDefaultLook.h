#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Makes a look the framework's default for the scope, the way the editor
    does: fonts resolve only through the default look, so text drawn while
    this lives uses the embedded fonts. The default sans-serif name becomes
    "Robot Bold" (which also empties the framework's typeface cache).

    On destruction the default is reset only if it is still this look, and the
    typeface cache is emptied again. Declare it after the look (destroyed first),
    so the framework never holds a destroyed default. Message thread. */
class ScopedDefaultLook
{
public:
    explicit ScopedDefaultLook (juce::LookAndFeel& look);
    ~ScopedDefaultLook();

private:
    juce::LookAndFeel& look;

    JUCE_DECLARE_NON_COPYABLE (ScopedDefaultLook)
};
