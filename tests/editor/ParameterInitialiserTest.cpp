/*
 * Checks that initialising the processor resets parameters 3 through 231 to their defaults and
 * leaves every other parameter as it was. It also checks that the preset becomes "init*" with no
 * path, so stepping presets gives 0 and a save asks for a file instead of writing over one.
 */
#include <gtest/gtest.h>

#include "EditorServicesRig.h"
#include "editor/VkBrindle_PluginMenuPresetHandler.h"
#include "editor/VkParameterInitialiser.h"
#include "editor/VkPresetFileActions.h"

TEST (ParameterInitialiser, SoundParametersGoBackToTheirDefaultsAndThePresetToInit)
{
    EditorServicesRig rig;
    auto& p = rig.processor;
    juce::Random random (11);

    // Seed 11 makes every index hold a reproducible value, so a reset shows as a change and an
    // untouched index can be compared with its earlier value.
    for (int i = 0; i < 251; ++i)
        rig.set (i, random.nextFloat());

    const auto before = rig.allValues();
    p.setPresetName ("Song");
    p.setCurPresetPath (rig.files.write ("Song.vkpreset").getFullPathName());

    VkParameterInitialiser::initialise (p);

    for (int i = 0; i < VkParamBase::numParameters; ++i)
    {
        if (i >= 3 && i <= 231)
            EXPECT_EQ (rig.value (i), VkParamBase::getParamDefault (p.valueTreeState.get(), p.paramIds.begin(), i)) << i;
        else
            EXPECT_EQ (rig.value (i), before[(size_t) i]) << i;
    }

    EXPECT_FLOAT_EQ (rig.value (4), 0.5f);
    EXPECT_FLOAT_EQ (rig.value (5), 0.79f);
    EXPECT_EQ (p.getPresetName(), "init*");
    EXPECT_EQ (p.getCurPresetPath(), "");

    VkBrindle_PluginMenuPresetHandler handler;
    // With the path cleared, stepping in either direction returns 0.
    EXPECT_EQ (handler.stepPreset (true, p.getCurPresetPath(), p.presetLocation.toString()), 0);
    EXPECT_EQ (handler.stepPreset (false, p.getCurPresetPath(), p.presetLocation.toString()), 0);

    VkPresetFileActions actions (p, rig.dialogs, rig.messages);
    actions.save();
    EXPECT_TRUE (rig.dialogs.isWaiting());
}
