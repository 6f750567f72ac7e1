#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** The maker's name "Velkor" in bold italic light grey, whatever the label's
    text and colours.
    Message thread. */
class VkCLAF_CompanyLabel : public VkBrindle_CLAF_Common
{
public:
    VkCLAF_CompanyLabel() = default;
    ~VkCLAF_CompanyLabel() override = default;

    void drawLabel (juce::Graphics&, juce::Label&) override;

    /** The label's own font; the drawing chooses its own. */
    juce::Font getLabelFont (juce::Label&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkCLAF_CompanyLabel)
};
