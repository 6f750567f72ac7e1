/*
 * Installs the given look as the framework's default and names its sans-serif face; the destructor
 * clears the default only while it is still this look, then empties the typeface cache.
 */
#include "support/gui/ScopedDefaultLook.h"

ScopedDefaultLook::ScopedDefaultLook (juce::LookAndFeel& lookToInstall) : look (lookToInstall)
{
    juce::LookAndFeel::setDefaultLookAndFeel (&look);
    juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypefaceName ("Robot Bold");
}

ScopedDefaultLook::~ScopedDefaultLook()
{
    if (&juce::LookAndFeel::getDefaultLookAndFeel() == &look)
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);

    juce::Typeface::clearTypefaceCache();
}
