#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Drawing steps that several button looks share. Message thread (they draw). */
namespace ButtonLookDrawing
{
/** Inset of the inner face of the re-trigger and slave looks: it follows the
    width only, max (2, trunc (0.05 * w)) in double precision. */
int faceInset (int width) noexcept;

/** Body of the re-trigger and slave looks: the whole button as a rim with
    corner 0.4, then the face, reduced by faceInset, with corner 1.5. */
void fillRimAndFace (juce::Graphics&, const juce::Button&, juce::Colour rim, juce::Colour face);

/** Fills area as a rounded rectangle; an empty area draws nothing. */
void fillRounded (juce::Graphics&, juce::Rectangle<float> area, float cornerSize, juce::Colour);

/** A 1-pixel square frame inside the button's bounds. */
void drawFrame (juce::Graphics&, const juce::Button&, juce::Colour);

/** The button's text on one line, fitted into area. */
void drawCaption (juce::Graphics&, const juce::TextButton&, const juce::Font&, juce::Colour,
                  juce::Rectangle<int> area, juce::Justification, float minimumHorizontalScale);

/** Caption of the mute and menu looks: the text in baseFont within the
    classic indented caption area (indents from baseFont), centred; the texts
    "Q" and "R" instead as the "Arrows" triangles, 0.95 h high, centred-top. */
void drawTextOrArrow (juce::Graphics&, const juce::TextButton&, const juce::Font& baseFont, juce::Colour);

/** Fills icon scaled to fit area, proportions kept, centred. An empty area
    draws nothing (the framework's fit would leave the icon at design size). */
void fillIconFitted (juce::Graphics&, const juce::Path& icon, juce::Rectangle<float> area, juce::Colour,
                     const juce::AffineTransform& afterFit = {});
} // namespace ButtonLookDrawing
