#pragma once

#include "support/gui/AssertionCheckedTest.h"
#include "support/gui/PluginRig.h"
#include "support/gui/RecordingHost.h"

/** Fixture base for controls bound to the real processor's parameters: fresh
    per-user files, a host that records what it hears, and the assertion check. */
class BoundControlTest : public AssertionCheckedTest
{
protected:
    PluginRig rig;
    RecordingHost host { rig.processor() };

    /** begin, value, end on the parameter's index: one complete user edit. */
    std::vector<RecordingHost::Event> gesture (const juce::String& id, float normalisedValue)
    {
        const auto i = rig.index (id);
        return { { RecordingHost::gestureBegin, i, 0.0f },
                 { RecordingHost::value, i, normalisedValue },
                 { RecordingHost::gestureEnd, i, 0.0f } };
    }
};
