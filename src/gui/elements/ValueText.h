#pragma once

#include <juce_core/juce_core.h>

/** Numbers that observable values carry as text. Any thread; no allocation. */
namespace ValueText
{
/** The leading decimal digits with an optional sign ("-3x" -> -3); 0 when
    there are none. Saturates at the int range instead of overflowing. */
int leadingInt (const juce::String& text) noexcept;

/** leadingInt of the value's text. */
int leadingInt (const juce::var& value);
} // namespace ValueText
