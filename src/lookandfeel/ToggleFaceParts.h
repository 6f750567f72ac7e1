#pragma once

#include <optional>

#include <juce_gui_basics/juce_gui_basics.h>

/** Drawing steps that several toggle, switch and flat button looks share.
    Colours "through the button" are Button::findColour (an owner's colour on
    the button wins over its look's entry). Message thread. */
namespace ToggleFaceParts
{
/** Alpha byte of the on-state frames and overlays (the framework's withAlpha (0.7f)
    would round to 0xB2). */
constexpr juce::uint8 onFrameAlpha = 0xB3;

/** A face with a rounded inner panel and a square 1-px frame:
    fill (0, 0, w, h) rounded 0.4 in face, optionally outline it (1 px, rounded
    0.4), fill inner rounded 0.9 in innerColour, then drawRect (0, 0, w, h) in frame. */
struct InsetFace
{
    juce::Colour face;
    std::optional<juce::Colour> outline;
    juce::Rectangle<int> inner;
    juce::Colour innerColour;
    juce::Colour frame;
};

void drawInsetFace (juce::Graphics&, int w, int h, const InsetFace&);

/** Frame of an on button: textColourOnId at 0xB3 through the button; buttonColourId when off. */
juce::Colour toggleFrameColour (const juce::Button&);

/** The lamp face of the lock and step on/off looks: inner panel inset by
    max (2, trunc (0.05 w)) and max (2, trunc (0.1 h)), lit in buttonOnColourId
    (darker (0.12) while hovered) when on, dark 0xFF030303 outline. */
void drawLampFace (juce::Graphics&, const juce::Button&, bool isMouseOverButton);

/** Hover frame of the tie/mute and flat looks: trunc (0.03 w) px thick, so none
    below 34 px; 0xCC000000 on an on button, 0xCCFFFFFF on an off one. */
void drawHoverFrame (juce::Graphics&, int w, int h, bool on);

/** The slide switches' 1-px hover frame, 0x44000000. */
void drawSwitchHoverFrame (juce::Graphics&, int w, int h);

/** textColourOnId when the button is on, else textColourOffId, through the button. */
juce::Colour toggleTextColour (const juce::Button&);

/** The same from the look's own table; a colour set on the button is ignored. */
juce::Colour toggleTextColour (const juce::LookAndFeel&, bool on);

/** One line of text fitted into area; an empty text or area draws nothing. */
void drawCaption (juce::Graphics&, const juce::String& text, const juce::Font&, juce::Colour,
                  juce::Rectangle<int> area, juce::Justification, float minimumHorizontalScale);
} // namespace ToggleFaceParts
