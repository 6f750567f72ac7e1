#pragma once

#include "lookandfeel/VkBrindle_CLAF_Common.h"

/** A caption: the label's text centred in medium weight, 0.7 of its height,
    in its text colour.
    Message thread. */
class VkBrindle_CLAF_BaseMidiNoteLabel : public VkBrindle_CLAF_Common
{
public:
    VkBrindle_CLAF_BaseMidiNoteLabel() = default;
    ~VkBrindle_CLAF_BaseMidiNoteLabel() override = default;

    void drawLabel (juce::Graphics&, juce::Label&) override;

    /** The label's own font; the drawing chooses its own. */
    juce::Font getLabelFont (juce::Label&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_CLAF_BaseMidiNoteLabel)
};
