#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "EditorServicesRig.h"
#include "editor/VkEditorActions.h"

/** A click on a button carrying this component ID, as the editor passes it on. */
inline void clickActionButton (VkEditorActions& actions, const juce::String& componentId, bool toggleState = false)
{
    juce::TextButton button;
    button.setComponentID (componentId);
    button.setToggleState (toggleState, juce::dontSendNotification);
    actions.buttonClicked (button);
}

/** The editor's actions on the real processor, drawing from a seeded
    generator, with clicks and slider moves as the editor's listeners pass
    them on. */
struct EditorActionsRig : EditorServicesRig
{
    static constexpr juce::int64 seed = 20261214;

    /** A click on a button carrying this component ID. */
    void click (const juce::String& componentId, bool toggleState = false)
    {
        clickActionButton (actions, componentId, toggleState);
    }

    /** A slider with this component ID reporting the value. */
    void slide (const juce::String& componentId, double sliderValue)
    {
        juce::Slider slider;
        slider.setRange (0.0, 5.0);
        slider.setComponentID (componentId);
        slider.setValue (sliderValue, juce::dontSendNotification);
        actions.sliderValueChanged (slider);
    }

    std::vector<float> values (std::initializer_list<int> indices) const
    {
        std::vector<float> out;
        for (auto i : indices)
            out.push_back (value (i));
        return out;
    }

    /** The sixteen indices of a lane: first + stride * (step - 1). */
    static std::vector<int> lane (int first, int stride)
    {
        std::vector<int> out;
        for (int s = 0; s < 16; ++s)
            out.push_back (first + stride * s);
        return out;
    }

    /** The table indices whose values differ between two allValues(). */
    static std::vector<int> changedIndices (const std::vector<float>& before, const std::vector<float>& after)
    {
        std::vector<int> changed;
        for (size_t i = 0; i < before.size(); ++i)
            if (before[i] != after[i])
                changed.push_back ((int) i);
        return changed;
    }

    std::vector<float> values (const std::vector<int>& indices) const
    {
        std::vector<float> out;
        for (auto i : indices)
            out.push_back (value (i));
        return out;
    }

    juce::Random random { seed };
    bool midiLearnMode = false;
    int copySourceSnapshot = 0, pasteTargetSnapshot = 0;
    VkEditorActions actions { processor, random, midiLearnMode, copySourceSnapshot, pasteTargetSnapshot };
};
