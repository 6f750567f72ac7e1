#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** A rotary knob with its own caption box under the dial, drawn in fixed
    colours. The component name picks the kind of knob and is the caption:
      - "Rate", "Time": ring only;
      - "Ftype": ring and the filter type written on a glass disc;
      - "Shape": ring, a dark disc and the waveform the position selects;
      - "bal": ring, shaded body and pointer, but no caption and no value arc;
      - any other: ring, shaded body and pointer.
    The text value suffix picks the value arc: "circle1" from the start of the
    travel, "circle2" from twelve o'clock either way with "-" and "+" marks,
    anything else none. A disabled knob draws no arc, pointer, marks or icon.
    Message thread. */
class VkBrindle_CLAF_KnobWithNameLabel : public VkBrindle_CLAF_Common
{
public:
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

    static constexpr juce::uint32 accentColour = 0xFF78EDD5;       // hovered caption, active mark
    static constexpr juce::uint32 captionColour = 0xFFA1A1A1;
    static constexpr juce::uint32 captionBoxColour = 0xCC3D3D3D;
    static constexpr juce::uint32 inactiveMarkColour = 0xFF363636;
    static constexpr juce::uint32 trackColour = 0xFF3F3F3F;
    static constexpr juce::uint32 valueArcColour = 0xFF717171;
    static constexpr juce::uint32 pointerColour = 0x7AFFFFFF;
    static constexpr juce::uint32 activePointerColour = 0xFF4BE7C8;
    static constexpr juce::uint32 shapeFaceColour = 0xFF232323;
    static constexpr juce::uint32 iconFaceColour = 0xFF333333;
    static constexpr juce::uint32 iconColour = 0x6F4BE7C8;
};
