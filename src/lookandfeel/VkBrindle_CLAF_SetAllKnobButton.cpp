/*
 * Draws a set-all button as a single arrow glyph, chosen by looking up the component name in a
 * fixed table. The table also gives a rotation in multiples of pi, which is applied about the
 * button's integer centre inside a saved graphics state. The background draws only a hover frame.
 * The caption is skipped when the name is unknown or when the indent helper gives no area.
 */
#include "lookandfeel/VkBrindle_CLAF_SetAllKnobButton.h"

#include "lookandfeel/ButtonLookDrawing.h"
#include "lookandfeel/LookHelpers.h"

namespace
{
constexpr juce::uint32 hoverFrameColour = 0x66121212;

// Pairs a component name with its glyph in the "Arrows2" font and a clockwise rotation in
// multiples of pi.
struct Symbol
{
    const char* name;
    const char* character;   // of "Arrows2"
    float turns;             // of pi, clockwise on screen
};

// "J" is a triangle pointing up, "H" a triangle pointing down above a bar,
// "s" two heads pointing at each other across a gap.
constexpr Symbol symbols[] = {
    { "max", "H", 1.0f },
    { "up", "J", 0.0f },
    { "c", "s", 0.0f },
    { "down", "J", 1.0f },
    { "min", "H", 0.0f },
    { "left", "J", 1.5f },
    { "right", "J", 0.5f },
};

// Does a linear, case-sensitive search that returns the first exact match, or nullptr when no
// entry matches.
const Symbol* symbolFor (const juce::String& name)
{
    for (const auto& s : symbols)
        if (name == s.name)
            return &s;

    return nullptr;
}
} // namespace

void VkBrindle_CLAF_SetAllKnobButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                            bool isMouseOverButton, bool)
{
    // With no hover there is no fill at all, so the parent's background shows through.
    if (isMouseOverButton)
        ButtonLookDrawing::drawFrame (g, button, juce::Colour (hoverFrameColour));
}

void VkBrindle_CLAF_SetAllKnobButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto w = button.getWidth();
    const auto h = button.getHeight();
    // The font height is truncated to whole pixels, so h = 30 gives 26 rather than 26.4.
    const auto font = LookHelpers::fontFor ("Arrows2", (float) (int) (0.88f * (float) h), true);

    // This only acts as a gate; the area it computes is not used, since the glyph uses its own 18%
    // inset below.
    if (! LookHelpers::indentedCaptionArea (button, font.getHeight()))
        return;

    const auto* symbol = symbolFor (button.getName());

    if (symbol == nullptr)
        return;

    // With w = 40 and h = 30, the glyph area is inset by 7 horizontally and 5 vertically.
    const auto dx = (int) (0.18f * (float) w);
    const auto dy = (int) (0.18f * (float) h);
    const auto area = LookHelpers::reducedClamped (button.getLocalBounds(), dx, dy);

    // Restores the graphics state when the method returns, so the rotation does not carry over
    // into later drawing.
    const juce::Graphics::ScopedSaveState saved (g);

    // A value of 1.0 is a half turn and 1.5 is three quarters. Both are about the integer centre,
    // so an odd size turns about a point half a pixel off the true centre.
    if (symbol->turns != 0.0f)
        g.addTransform (juce::AffineTransform::rotation (symbol->turns * juce::MathConstants<float>::pi,
                                                         (float) (w / 2), (float) (h / 2)));

    const auto colour = button.findColour (button.isMouseButtonDown() ? juce::TextButton::buttonOnColourId
                                                                      : juce::TextButton::buttonColourId);
    g.setFont (font);
    g.setColour (colour);
    // "down" is rotated by pi, so justifying it to the top places the glyph towards the bottom on
    // screen.
    g.drawFittedText (symbol->character, area,
                      button.getName() == "down" ? juce::Justification::centredTop : juce::Justification::centred, 1, 0.1f);
}
