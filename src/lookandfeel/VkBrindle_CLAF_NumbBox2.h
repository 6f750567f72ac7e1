#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** The set-all value box: the framework's plain label drawing with a fixed
    font ("Robot Medium" at 0.6 of the height) in the label's bounds less its
    border size, with the label's own justification and minimum horizontal
    scale, and a 1-px square frame. Disabled or being edited, it draws the
    same. Colours are read through the label. Message thread only. */
class VkBrindle_CLAF_NumbBox2 : public VkBrindle_CLAF_Common
{
public:
    VkBrindle_CLAF_NumbBox2() = default;

    void drawLabel (juce::Graphics&, juce::Label&) override;

    /** The label's own font; the drawing does not use it. */
    juce::Font getLabelFont (juce::Label&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_CLAF_NumbBox2)
};
