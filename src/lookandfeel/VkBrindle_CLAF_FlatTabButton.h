#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** A text button as a flat box, 2 px in from each side, with a thin grey line
    on the row just below the button, and a medium-weight caption in the
    look's own text colours. Message thread. */
class VkBrindle_CLAF_FlatTabButton : public VkBrindle_CLAF_Common
{
public:
    VkBrindle_CLAF_FlatTabButton() = default;
    ~VkBrindle_CLAF_FlatTabButton() override = default;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOverButton, bool isButtonDown) override;

    static constexpr juce::uint32 lineColour = 0xFF6B6B6B;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_CLAF_FlatTabButton)
};
