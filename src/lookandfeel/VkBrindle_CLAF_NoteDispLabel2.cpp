/*
 * Draws the step value display: a black frame, a grey face inset by a border thickness, then the
 * label's text turned into a note name or a three-digit value by displayText. The label's name
 * picks both the conversion and the font scale, so renaming a label changes both. noteNames is
 * filled once in the constructor and is only read while painting.
 */
#include "lookandfeel/VkBrindle_CLAF_NoteDispLabel2.h"

#include "lookandfeel/LookHelpers.h"

#include <cmath>
#include <limits>

namespace
{
constexpr juce::uint32 frameColour = 0xFF000000;
constexpr juce::uint32 faceColour = 0xFF424242;   // black made brighter by 0.35

bool showsNote (const juce::String& componentName)
{
    return componentName == "noteDisp";
}

juce::String noteText (const juce::StringArray& noteNames, const juce::String& text)
{
    // Division truncates toward zero, so −13 gives octave −1 and a pitch of −1, clamped to C:
    // "C-1". Text that is no number gives 0: "C0".
    const auto n = text.getIntValue();
    const auto octave = n / 12;
    const auto pitchClass = juce::jmax (0, n - 12 * octave);   // below C0 every note reads as C
    return noteNames[pitchClass] + juce::String (octave);
}

juce::String valueText (const juce::String& text)
{
    // The owner writes 0..1; a text far outside still gets a number, not an
    // out-of-range conversion.
    const auto scaled = text.getFloatValue() * 127.0f;
    constexpr auto limit = (float) (std::numeric_limits<int>::max() / 2);
    const auto k = std::isfinite (scaled) ? (int) juce::jlimit (-limit, limit, scaled) : 0;
    return juce::String (k).paddedLeft ('0', 3);
}
juce::String displayText (const juce::StringArray& noteNames, const juce::String& componentName,
                          const juce::String& text)
{
    return showsNote (componentName) ? noteText (noteNames, text) : valueText (text);
}
} // namespace

VkBrindle_CLAF_NoteDispLabel2::VkBrindle_CLAF_NoteDispLabel2()
{
    noteNames = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
}

void VkBrindle_CLAF_NoteDispLabel2::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto w = label.getWidth();
    const auto h = label.getHeight();

    g.fillAll (juce::Colour (frameColour));

    // The frame is the larger of 6% of the width and 11% of the height, and at least 1 px; a 100 ×
    // 30 label gets 6 px.
    const auto t = juce::jmax (1, (int) (0.06f * (float) w), (int) (0.11f * (float) h));
    g.setColour (juce::Colour (faceColour));
    g.fillRect (LookHelpers::reducedClamped (label.getLocalBounds(), t, t));

    g.setColour (label.findColour (juce::Label::textColourId));

    const auto textArea = label.getBorderSize().subtractedFrom (label.getLocalBounds());
    // Note names use a slightly larger font scale (0.75) than values (0.745).
    const auto fontScale = showsNote (label.getName()) ? 0.75f : 0.745f;
    g.setFont (LookHelpers::fontFor ("Nevis", (float) (int) (fontScale * (float) h), true));
    g.drawFittedText (displayText (noteNames, label.getName(), label.getText()), textArea, juce::Justification::centred, 1,
                      0.5f);
}

juce::Font VkBrindle_CLAF_NoteDispLabel2::getLabelFont (juce::Label& label)
{
    return label.getFont();
}
