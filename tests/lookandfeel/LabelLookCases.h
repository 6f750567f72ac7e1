#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <juce_gui_basics/juce_gui_basics.h>

#include "support/gui/TextMatch.h"

/** The label looks' design rows at fixed sizes, with the numbers written out,
    shared by the label tests and the gallery. Every label is set up so that a
    look that read the wrong property would show it: a border of (2, 6, 3, 4),
    left-centred justification, minimum horizontal scale 0.9, its own font. */
namespace LabelLookCases
{
/** What the look must draw for one label size and text. */
struct Case
{
    const char* look;
    std::function<std::unique_ptr<juce::LookAndFeel>()> make;
    int w, h;
    const char* text;                  // the label's text
    const char* drawn;                 // nullptr: the label's text
    const char* typeface;
    float height;
    juce::Rectangle<int> area;
    bool labelsJustification;          // else centred
    float minHorizontalScale;          // 0: the label's (0.9)
    juce::uint32 fixedColour;          // 0: the text colour the label reads

    struct Shape
    {
        juce::Rectangle<int> rect;
        bool frame;                    // drawRect, else fillRect
        juce::uint32 fromLabel, fromLook;
    };
    std::vector<Shape> shapes;
};

/** labelColour: the text colour on the label, another on the look.
    disabledWithBackground: the same, disabled, with background and outline colours set.
    parentColourOnly: the look on the parent, the colour on the parent only: the look's applies. */
enum class Setting { labelColour, disabledWithBackground, parentColourOnly };

constexpr juce::uint32 labelTextColour = 0xFFFFFFFF;   // set on the label (or only its parent)
constexpr juce::uint32 lookTextColour = 0xFF80A0FF;    // set on the look

const std::vector<Case>& cases();

/** The case's text, and for looks that show the label's text also one long
    enough to be squashed or cut at their minimum horizontal scales. */
std::vector<juce::String> textsFor (const Case&);

const char* settingName (Setting);

ExpectedText expectedText (const Case&, const juce::String& labelText, Setting);

/** A transparent w x h image with the case's frame or bar drawn in. */
juce::Image expectedShape (const Case&, Setting);

/** A label with the case's size and text under setting, inside a parent. */
struct PreparedLabel
{
    PreparedLabel (juce::LookAndFeel& look, const Case&, const juce::String& text, Setting);
    ~PreparedLabel();

    juce::Component parent;
    juce::Label label;
};
} // namespace LabelLookCases
