#pragma once

// The host reads the plug-in only through our own declarations of the VST 2.4
// binary interface, never through JUCE: that keeps it an independent check of
// the layout the plug-in's wrapper was built against.
#include "pluginterfaces/vst2.x/aeffectx.h"
