/*
 * Draws a shaded rotary knob with a drop shadow, a white pointer and the slider's name as a
 * caption. Everything that depends only on size lives in members that rebuild fills: the paths,
 * the squares, the gradients, the pre-rendered shadow image and the caption area and font. rebuild
 * runs only when the placement differs from cachedFor. Each paint then draws, in order: the track,
 * the shadow image, the body layers, the cap and the pointer, with the caption last.
 */
#include "lookandfeel/VkBrindle_CLAF_Knob4.h"

#include "lookandfeel/LookHelpers.h"

#include <cmath>

namespace
{
constexpr juce::uint32 bodyColour = 0xFF2A2A2A;   // black made brighter by 0.2
constexpr juce::uint32 shadingCentre = 0xB34D4D4D;
constexpr juce::uint32 shadingEdge = 0xB3212121;
constexpr juce::uint32 sheenLight = 0x19FFFFFF;
constexpr juce::uint32 sheenDark = 0x19000000;
constexpr juce::uint32 shadowColour = 0x7F000000;
constexpr juce::uint32 pointerColour = 0xFFFFFFFF;

// The caption's placement rounds halves to even (37.5 -> 38, 12.5 -> 12).
int roundHalfToEven (float v) noexcept
{
    return (int) std::nearbyint (v);
}
} // namespace

// The track's angles are fixed here and do not follow the rotary angles passed in at paint time.
// The caption font is only a placeholder until the first rebuild.
VkBrindle_CLAF_Knob4::VkBrindle_CLAF_Knob4()
    : trackStartAngle (juce::MathConstants<float>::pi * 1.25f),
      trackEndAngle (juce::MathConstants<float>::pi * 2.75f),
      shadow (juce::Colour (shadowColour), 4, {}),
      captionFont (LookHelpers::fontFor ("Nevis", 1.0f, true))
{
}

void VkBrindle_CLAF_Knob4::rebuild (const Placement& p)
{
    using juce::jmax;

    cachedFor = p;

    // Example: a height of 100 gives a radius of 37 and puts the centre 40 px below y.
    radius = 0.74f * (float) p.height * 0.5f;
    centre = { (float) p.x + 0.5f * (float) p.width, (float) p.y + 0.4f * (float) p.height };
    const auto r = radius;

    trackPath.clear();
    trackPath.addPieSegment (centre.x - r, centre.y - r, 2.0f * r, 2.0f * r, trackStartAngle, trackEndAngle,
                             trackInnerProportion);
    trackPath.closeSubPath();

    // When the track spans both sides, bw is about 2r. For r = 37, d1 ≈ 62.2 and b ≈ 59.7, which
    // makes the body about 0.81 of the track's width.
    const auto bw = trackPath.getBounds().getWidth();
    const auto d1 = jmax (0.0f, bw - 2.0f * 0.08f * bw);
    const auto b = jmax (0.0f, d1 - 2.0f * 0.02f * d1);
    const auto body = juce::Rectangle<float> (b, b).withCentre (centre);

    bodyPath.clear();
    bodyPath.addEllipse (body);

    shadowPath.clear();
    shadowPath.addEllipse (LookHelpers::reducedClamped (body, 0.03f * b, 0.03f * b));

    ringSquare = LookHelpers::reducedClamped (body, 0.07f * b, 0.07f * b);
    const auto capInset = 0.09f * ringSquare.getWidth();
    capSquare = LookHelpers::reducedClamped (ringSquare, capInset, capInset);

    // The offset is truncated: with b ≈ 59.7 it becomes (5, 8).
    shadow.offset = { (int) (0.1f * b), (int) (0.15f * b) };
    // Called after shadowPath and the offset are set, because the image is cut from both.
    renderShadow();

    // Both gradients start at the slider's top-left corner, not the body's.
    shading = juce::ColourGradient (juce::Colour (shadingCentre), b * 0.5f, b * 0.5f,
                                    juce::Colour (shadingEdge), b * 0.5f, b, true);
    sheen = juce::ColourGradient (juce::Colour (sheenLight), 0.0f, 0.0f, juce::Colour (sheenDark), b, b, false);

    // Example: r = 37 gives m = round(14.8) = 15. A 100 × 100 slider then gives captionArea (15,
    // 75, 70, 25) and a font height of 22 (truncated from 22.75).
    const auto m = roundHalfToEven (0.2f * 2.0f * r);
    captionArea = { m, roundHalfToEven (0.75f * (float) p.sliderHeight), jmax (0, p.sliderWidth - 2 * m),
                    roundHalfToEven (0.25f * (float) p.sliderHeight) };
    captionFont = LookHelpers::fontFor ("Nevis", (float) (int) (0.91f * (float) captionArea.getHeight()), true);

    pointerLength = 0.17f * r;
    pointerWidth = 0.12f * 2.0f * r;
}

void VkBrindle_CLAF_Knob4::renderShadow()
{
    // Blurring is most of a repaint's cost, and the shadow is the same on
    // every one: it is drawn once, over the area the framework's drop shadow
    // covers, and laid over the track on each paint.
    shadowImage = {};

    if (shadowPath.isEmpty())
        return;

    // The image spans the shadow path's bounds moved by the offset and grown by the blur radius
    // plus 1 on every side, so the blur is not clipped.
    const auto area = (shadowPath.getBounds().getSmallestIntegerContainer() + shadow.offset).expanded (shadow.radius + 1);
    shadowOrigin = area.getPosition();
    shadowImage = juce::Image (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);

    juce::Graphics g (shadowImage);
    // Shifting the origin lets the path keep its slider coordinates while landing inside the small
    // image.
    g.setOrigin (-shadowOrigin);
    shadow.drawForPath (g, shadowPath);
}

void VkBrindle_CLAF_Knob4::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                             float sliderPosProportional, float rotaryStartAngle,
                                             float rotaryEndAngle, juce::Slider& slider)
{
    using juce::Colour;

    // For zero or negative width nothing is drawn and the cache stays as it was.
    if (width <= 0)
        return;

    // The placement holds the slider's own size as well, because the caption area is built from
    // it.
    if (const Placement placement { x, y, width, height, slider.getWidth(), slider.getHeight() };
        ! (placement == cachedFor))
        rebuild (placement);

    // Example: a start of 1.25π, an end of 2.75π and a position of 0.5 give a pointer at 2π,
    // straight up.
    const auto angle = rotaryStartAngle + sliderPosProportional * (rotaryEndAngle - rotaryStartAngle);

    g.setColour (slider.findColour (juce::Slider::rotarySliderOutlineColourId));
    g.fillPath (trackPath);

    const auto capColour = slider.findColour (juce::Slider::thumbColourId);

    if (shadowImage.isValid())
    {
        g.setOpacity (1.0f);   // an image is drawn at the current colour's alpha
        g.drawImageAt (shadowImage, shadowOrigin.x, shadowOrigin.y);
    }

    g.setColour (Colour (bodyColour));
    g.fillPath (bodyPath);
    g.setGradientFill (shading);
    g.fillPath (bodyPath);
    g.setGradientFill (sheen);
    g.fillPath (bodyPath);

    g.setColour (Colour (bodyColour));
    g.fillEllipse (ringSquare);
    g.setColour (capColour);
    g.fillEllipse (capSquare);

    pointerPath.clear();
    // Built pointing up, from 0.8 r above the centre downward by pointerLength. It is then rotated
    // to the value's angle and moved to the centre. pointerPath is cleared and rebuilt on every
    // paint.
    pointerPath.addRectangle (-0.5f * pointerWidth, -0.8f * radius, pointerWidth, pointerLength);
    pointerPath.applyTransform (juce::AffineTransform::rotation (angle).translated (centre));
    g.setColour (Colour (pointerColour));
    g.fillPath (pointerPath);

    // A slider named "bal" gets the knob but no caption.
    if (slider.getName() == "bal")
        return;

    g.setFont (captionFont);
    g.setColour (slider.findColour (juce::Slider::textBoxTextColourId));
    // The caption is kept to one line and may be squeezed to half width before the text is cut.
    g.drawFittedText (slider.getName(), captionArea, juce::Justification::centred, 1, 0.5f);
}
