#pragma once

#include <vector>

#include <juce_graphics/juce_graphics.h>

class VkbrindleAudioProcessor;

/** The whole editor window as a picture, drawn without a display: a new
    processor whose per-user settings give the window size, the skin and the
    settings tab in front, its editor opened as a host opens it and drawn as
    a user sees it a moment later: the updates the opening posted and the
    first ticks of the panels' timers (selectors lit, menus refreshed, the
    scale's keys held down) and what those post have run, at once and in
    order rather than by waiting. Used by the render-editor command and the
    gallery tests.

    The processor reads and writes the per-user settings file below HOME:
    point HOME at a temporary folder first. Message thread. */
namespace EditorPicture
{
struct Request
{
    int width = 1252;
    int height = 760;
    int skin = 0;       // 0 "Default" .. 4 "Green"
    int tab = 0;        // 0 "SEQ Settings", 1 "LFO", 2 "Midi"
    float scale = 1.0f; // pixels per window pixel
};

juce::Image render (const Request& request);

/** The same on a processor of the caller's: its window size, skin and tab
    are set from the request (several pictures, one processor). */
juce::Image render (VkbrindleAudioProcessor& processor, const Request& request);

constexpr int numSkins = 5;

/** One picture per skin, 0 to 4, of one window opened at the request's size
    and tab, the skin switched in place as the plug-in menu's skin items do
    (the request's skin is not used): cheaper than opening a window each. */
std::vector<juce::Image> renderEverySkin (VkbrindleAudioProcessor& processor, Request request);
} // namespace EditorPicture
