/*
 * Renders a gallery sheet of knob tiles for people to inspect, covering four knob looks. For each
 * tile, add builds a throwaway slider inside a parent of the tile's size and sets its value,
 * suffix, colours and enabled state. It then draws the slider through RotaryRender at the given
 * position over a dark panel and hands the tile to the sheet under a label. Hovered tiles need the
 * parent shown on the desktop and the mouse moved onto the knob before drawing. Afterwards the
 * mouse moves away and the parent leaves the desktop, so the next tile starts unhovered. The
 * single test calls add once per tile and at the end only checks that writing the sheet produces a
 * file.
 */
#include <gtest/gtest.h>

#include "lookandfeel/VkBrindle_CLAF_FlatNormalKnob.h"
#include "lookandfeel/VkBrindle_CLAF_KnobWithNameLabel.h"
#include "lookandfeel/VkBrindle_CLAF_LfoDepthKnob.h"
#include "lookandfeel/VkBrindle_CLAF_LfoKnob2.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/RotaryRender.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
// The knob looks for people to look at (<build>/gallery/knobs.png): each look
// at two sizes, every waveform, rate and sync texts, every flat-knob name,
// hovered and disabled. On screen, because hover is the framework's own state.
class KnobGalleryOnScreen : public OnScreenFixture
{
protected:
    VkBrindle_CLAF_LfoKnob2 lfo;
    VkBrindle_CLAF_FlatNormalKnob normal;
    VkBrindle_CLAF_LfoDepthKnob depth;
    VkBrindle_CLAF_KnobWithNameLabel captioned;
    // Declared after the four looks, so it is constructed after them and destroyed before them.
    ScopedDefaultLook installed { lfo };
    // Every call to add puts one tile into this sheet, and the test writes it once at the end.
    GallerySheet sheet { "knobs", 8, 2 };

    // One tile's settings, filled by aggregate initialisation in field order, so a brace list may
    // stop early and the rest keep these defaults: { "Shape", {}, 0.0, 0.4f, 40 } keeps enabled
    // true and hovered false.
    struct Knob
    {
        juce::String name, suffix;
        double value = 0.0;
        // Passed to the look apart from value, so a tile can show a position that the slider's
        // value does not match.
        float position = 0.5f;
        int size = 60;
        bool enabled = true;
        bool hovered = false;
    };

    // The parent and slider live on the stack and are gone when this returns; only the image
    // copied into the sheet outlives the call.
    void add (juce::LookAndFeel& look, const juce::String& label, const Knob& k)
    {
        juce::Component parent;
        juce::Slider knob (k.name);
        knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
        // One range wide enough for every value used below, from 0 up to the 24 of tp, so setValue
        // leaves them unclamped.
        knob.setRange (-1.0, 24.0);
        // No notification, since nothing listens and only the stored value matters to the look.
        knob.setValue (k.value, juce::dontSendNotification);
        knob.setTextValueSuffix (k.suffix);
        knob.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0xFF6F7F8Fu));
        knob.setColour (juce::Slider::thumbColourId, juce::Colour (0xFF3FB8A0u));
        knob.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xFFE8E8E8u));
        knob.setBounds (0, 0, k.size, k.size);
        parent.setSize (k.size, k.size);
        parent.addAndMakeVisible (knob);
        // Disabling the parent rather than the slider makes the knob disabled through its parent
        // chain.
        parent.setEnabled (k.enabled);

        // Hover comes from the framework's mouse tracking, which needs a real on-screen component.
        if (k.hovered)
        {
            showOnDesktop (parent);
            // The centre of the knob, e.g. (20, 20) for a 40-pixel tile.
            moveTo (knob, { k.size / 2, k.size / 2 });
        }

        // A cleared software ARGB image, so the tile holds only what is drawn below.
        juce::Image tile (juce::Image::ARGB, k.size, k.size, true, juce::SoftwareImageType());
        {
            // Scoped so the Graphics context is released before the tile is handed to the sheet.
            juce::Graphics g (tile);
            g.fillAll (juce::Colour (0xFF262626u));   // a panel behind, as in the editor
            g.drawImageAt (RotaryRender::draw (look, knob, k.position), 0, 0);
        }

        sheet.add (label, tile);

        // Undoes the hover set-up so the next tile starts with the mouse away and the parent off
        // the desktop.
        if (k.hovered)
        {
            moveAway();
            parent.removeFromDesktop();
        }
    }
};

TEST_F (KnobGalleryOnScreen, KnobsSheet)
{
    // Six names matched by index to the positions used in the loops below.
    const char* waves[] = { "sine", "triangle", "rising saw", "falling saw", "square", "random" };

    // Position 0.2 i steps through 0, 0.2, 0.4, 0.6, 0.8 and about 1.0, one per entry of waves.
    for (int i = 0; i < 6; ++i)
        add (lfo, juce::String ("lfo ") + waves[i], { "Shape", {}, 0.0, 0.2f * (float) i });

    // 0.99 sits just under the 1.0 used for random.
    add (lfo, "lfo square 0.99", { "Shape", {}, 0.0, 0.99f });
    add (lfo, "lfo shape, disabled", { "Shape", {}, 0.0, 0.9f, 60, false });
    add (lfo, "lfo 40: rising saw", { "Shape", {}, 0.0, 0.4f, 40 });
    add (lfo, "lfo 40: random", { "Shape", {}, 0.0, 1.0f, 40 });

    for (double v : { 0.0, 0.3, 0.5, 0.9, 1.0 })
        add (lfo, "rate " + juce::String (v), { "Rate", "rate", v, (float) v });

    // 0.999999 and 1.0 straddle the last step: KnobValueTexts reads them as 1/32 and 1/32T.
    for (double v : { 0.0, 0.25, 0.5, 0.999999, 1.0 })
        add (lfo, "sync " + juce::String (v), { "Rate", "ratesync", v, (float) v });

    add (lfo, "rate 40: 0.9", { "Rate", "rate", 0.9, 0.9f, 40 });
    add (lfo, "sync, disabled", { "Rate", "ratesync", 0.5, 0.5f, 60, false });
    add (lfo, "lfo phase", { "Phase", {}, 0.0, 0.3f });

    const struct { const char* name; double value; } normalNames[] = {
        { "range", 0.5 }, { "min", 1.0 }, { "knobRange", 4.0 }, { "swing", 0.07 }, { "ch", 15.0 }, { "goct", 2.0 },
    };

    // All six names share size 40 and position 0.6; only the value and the name change the tile.
    for (auto n : normalNames)
        add (normal, juce::String ("normal ") + n.name + " " + juce::String (n.value), { n.name, {}, n.value, 0.6f, 40 });

    add (normal, "normal 60: range 1", { "range", {}, 1.0, 1.0f, 60 });
    // The last two fields set enabled and hovered, so this pair shows hover with the knob enabled
    // and then disabled.
    add (normal, "normal hovered", { "range", {}, 0.5, 0.5f, 40, true, true });
    add (normal, "normal disabled+hovered", { "range", {}, 0.5, 0.5f, 40, false, true });

    // Each position tracks the value across that name's span, e.g. tp 12 of 0..24 is 0.5.
    const struct { const char* name; double value; float position; } depthNames[] = {
        { "lfo depth", 0.0, 0.0f }, { "lfo depth", 0.5, 0.5f }, { "lfo depth", 0.75, 0.75f }, { "goct", 0.0, 0.0f },
        { "goct", 2.0, 0.5f }, { "goct", 4.0, 1.0f }, { "tp", 0.0, 0.0f }, { "tp", 12.0, 0.5f }, { "tp", 24.0, 1.0f },
        { "swing", 0.07, 0.07f }, { "range", 0.5, 0.5f },
    };

    for (auto n : depthNames)
        add (depth, juce::String ("depth ") + n.name + " " + juce::String (n.value), { n.name, {}, n.value, n.position, 40 });

    add (depth, "depth 60: lfo depth 0.25", { "lfo depth", {}, 0.25, 0.25f, 60 });
    add (depth, "depth hovered", { "tp", {}, 13.0, 0.54f, 40, true, true });
    add (depth, "depth disabled", { "tp", {}, 13.0, 0.54f, 40, false });

    // Caption tiles are 100 pixels square, with 70-pixel tiles added at the end.
    for (int i = 0; i < 6; ++i)
        add (captioned, juce::String ("captioned Shape ") + waves[i], { "Shape", {}, 0.0, 0.2f * (float) i, 100 });

    add (captioned, "Shape disabled", { "Shape", {}, 0.0, 0.6f, 100, false });
    add (captioned, "Rate circle1", { "Rate", "circle1", 0.0, 0.7f, 100 });
    add (captioned, "Time", { "Time", {}, 0.0, 0.3f, 100 });

    // Covers each filter-type text: 0.0 LP, 0.3 LP/BP, 0.5 BP, 0.6 BP/HP and 1.0 HP.
    for (double v : { 0.0, 0.3, 0.5, 0.6, 1.0 })
        add (captioned, "Ftype " + juce::String (v), { "Ftype", {}, v, (float) v, 100 });

    add (captioned, "bal", { "bal", "circle2", 0.0, 0.3f, 100 });
    add (captioned, "circle1 0.7", { "Cutoff", "circle1", 0.0, 0.7f, 100 });
    add (captioned, "circle2 0.5", { "Cutoff", "circle2", 0.0, 0.5f, 100 });
    add (captioned, "circle2 0.25", { "Cutoff", "circle2", 0.0, 0.25f, 100 });
    add (captioned, "circle2 0.75 hovered", { "Cutoff", "circle2", 0.0, 0.75f, 100, true, true });
    add (captioned, "circle2 disabled", { "Cutoff", "circle2", 0.0, 0.25f, 100, false });
    add (captioned, "70: circle1 0.4", { "Reso", "circle1", 0.0, 0.4f, 70 });
    add (captioned, "70: Shape triangle", { "Shape", {}, 0.0, 0.2f, 70 });

    // Only the existence of the written file is checked; the tiles themselves are for looking at.
    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
