#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** The preset name: bold, 0.8 of the label's height, centred inside the
    label's border, in its text colour.
    Message thread. */
class VkCLAF_PresetNameLabel : public VkBrindle_CLAF_Common
{
public:
    VkCLAF_PresetNameLabel() = default;
    ~VkCLAF_PresetNameLabel() override = default;

    void drawLabel (juce::Graphics&, juce::Label&) override;

    /** The label's own font; the drawing chooses its own. */
    juce::Font getLabelFont (juce::Label&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_PresetNameLabel)
};
