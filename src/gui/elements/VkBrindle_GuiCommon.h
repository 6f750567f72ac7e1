#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/elements/PaletteTable.h"

/** Base of every panel and element of the editor and of its main container:
    a component that is also a timer, a deferred updater and a slider
    listener, so every derived class finds the same hooks in the same places.

    Each object has its own palette (PaletteTable's construction column until
    the first skin), the reference width by which fixed designs are scaled,
    and the number of the skin it shows. setColourTheme loads a skin and runs
    applyColours, the derived class's colour hook, which recolours its own
    controls from the palette and passes the same skin number on to its child
    panels: so a skin set on the main container reaches the whole tree.

    The base starts no timer and posts no update. A derived class that shows
    state changing elsewhere restarts the deferred update from its timer or
    slider callback (cancelPendingUpdate, triggerAsyncUpdate) and touches its
    children only in handleAsyncUpdate, when the value differs from the one it
    last showed. Derived classes destroy their child controls before this base,
    so no control still uses one of its looks when they go.

    Message thread only. */
class VkBrindle_GuiCommon : public juce::Component,
                            public juce::AsyncUpdater,
                            public juce::Timer,
                            public juce::Slider::Listener
{
public:
    VkBrindle_GuiCommon();
    ~VkBrindle_GuiCommon() override;

    void timerCallback() override;
    void sliderValueChanged (juce::Slider*) override;

    /** colourThemeId = 3000 + skin, the whole palette from that skin (a number
        outside 0..4 counts as 0), then applyColours. Runs the hook every time,
        also for the skin already shown. */
    void setColourTheme (int skinNumber);

    /** The colour hook: recolour own controls, then setColourTheme
        (colourThemeId - 3000) on each child derived from this class. */
    virtual void applyColours();

    void handleAsyncUpdate() override;

    /** The skin number to forward to children. */
    int skinNumber() const noexcept { return colourThemeId - themeIdBase; }

    /** Rotary knobs that take whole values only: whatever the mouse or wheel
        reaches is cut to its whole part within 0..N before the slider (and so
        its parameter binding) takes it; a value that is not a number gives N. */
    class SnapKnobKnobRange : public juce::Slider
    {
    public:
        explicit SnapKnobKnobRange (const juce::String& name) : juce::Slider (name) {}
        double snapValue (double attemptedValue, DragMode) override;
    };

    class SnapKnobGoct : public juce::Slider
    {
    public:
        explicit SnapKnobGoct (const juce::String& name) : juce::Slider (name) {}
        double snapValue (double attemptedValue, DragMode) override;
    };

    class SnapKnobTp : public juce::Slider
    {
    public:
        explicit SnapKnobTp (const juce::String& name) : juce::Slider (name) {}
        double snapValue (double attemptedValue, DragMode) override;
    };

    /** The whole part of value within 0..upperBound; upperBound for NaN. */
    static double wholeNumberWithin (double value, int upperBound) noexcept;

    static constexpr int themeIdBase = 3000;

    PaletteTable::Palette palette = PaletteTable::constructionColumn();
    float referenceWidth = 1252.0f;
    int colourThemeId = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VkBrindle_GuiCommon)
};
