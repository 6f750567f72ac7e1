/*
 * Renders every push, glyph and icon button look on the desktop in four states and collects the
 * images into one gallery sheet, which is written to a file. Each Sample row names a look, the
 * button's name, its text and its size. make builds the button with a dark owner skin, and the
 * test drives the toggle and the pointer before grabbing each image. A second, idle-only pass then
 * adds the set-all symbols and the icons. Every image is laid over the editor panel colour by
 * onPanel before it joins the sheet.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "lookandfeel/VkBrindle_CLAF_Common.h"
#include "lookandfeel/VkBrindle_CLAF_MenuButton.h"
#include "lookandfeel/VkBrindle_CLAF_PanelRndRstButton.h"
#include "lookandfeel/VkBrindle_CLAF_PowerButton.h"
#include "lookandfeel/VkBrindle_CLAF_ReTrigButton.h"
#include "lookandfeel/VkBrindle_CLAF_RndRstButton.h"
#include "lookandfeel/VkBrindle_CLAF_SetAllKnobButton.h"
#include "lookandfeel/VkBrindle_CLAF_SlaveButton.h"
#include "lookandfeel/VkCLAF_CopyPastePushButton.h"
#include "lookandfeel/VkCLAF_MidiMuteButton.h"
#include "lookandfeel/VkCLAF_MidiPanicButton.h"
#include "lookandfeel/VkCLAF_SaveButton.h"
#include "lookandfeel/VkCLAF_UndoRedoButton.h"
#include "support/gui/ButtonLookPaint.h"
#include "support/gui/GallerySheet.h"
#include "support/gui/OffscreenRender.h"
#include "support/gui/OnScreenFixture.h"
#include "support/gui/PixelProbe.h"
#include "support/gui/ScopedDefaultLook.h"

namespace
{
using juce::TextButton;

// The picture sheet of the push, glyph and icon button looks, each drawn as
// the real pointer leaves it: idle, hovered, pressed (held), and on. On
// screen, so that the looks that follow the held mouse or the pointer show it.
class PushGlyphIconGalleryOnScreen : public OnScreenFixture
{
protected:
    VkBrindle_CLAF_Common fonts;
    ScopedDefaultLook installed { fonts };

    // The looks are fixture members, so they outlive every button built from them inside the test
    // body.
    VkCLAF_CopyPastePushButton copyPaste;
    VkCLAF_MidiPanicButton panic;
    VkBrindle_CLAF_ReTrigButton reTrig;
    VkBrindle_CLAF_SlaveButton slave;
    VkBrindle_CLAF_PanelRndRstButton laneToggle;
    VkBrindle_CLAF_RndRstButton stepButton;
    VkCLAF_MidiMuteButton mute;
    VkBrindle_CLAF_MenuButton menu;
    VkBrindle_CLAF_SetAllKnobButton setAll;
    VkCLAF_UndoRedoButton undoRedo;
    VkCLAF_SaveButton save;
    VkBrindle_CLAF_PowerButton power;

    // label captions the sheet entry and text is the button's caption. name becomes both the
    // button's name and its component ID, which some looks branch on, such as the step button's
    // "RndRst Button Small".
    struct Sample
    {
        const char* label;
        juce::LookAndFeel* look;
        const char* name;
        const char* text;
        int w, h;
    };

    // A button as an owner would colour it (a dark skin).
    static std::unique_ptr<TextButton> make (const Sample& s)
    {
        // Built with an empty text and then given its caption, so the name and the text are set
        // independently.
        auto button = std::make_unique<TextButton> (s.name, juce::String());
        button->setButtonText (s.text);
        button->setComponentID (s.name);
        ButtonLookPaint::attach (*button, *s.look, s.w, s.h,
                                 { juce::Colour (0xFF3A3F47u), juce::Colour (0xFFE8A33Du),
                                   juce::Colour (0xFFD0D0D0u), juce::Colour (0xFF1A1A1Au) });
        return button;
    }

    // Shown over a plain panel colour, as in the editor.
    static juce::Image onPanel (const juce::Image& button)
    {
        // The panel colour is filled first, so any translucent part of the button blends over it
        // rather than over nothing.
        return OffscreenRender::call (button.getWidth(), button.getHeight(), [&] (juce::Graphics& g) {
            g.fillAll (juce::Colour (0xFF585E68u));
            g.drawImageAt (button, 0, 0);
        });
    }
};

TEST_F (PushGlyphIconGalleryOnScreen, WritesEveryLookInEveryState)
{
    // The panic caption takes its colours from the look, not the button, so they are set on the
    // look here.
    panic.setColour (TextButton::textColourOffId, juce::Colour (0xFFE0E0E0u));
    panic.setColour (TextButton::textColourOnId, juce::Colour (0xFFFF5050u));

    const Sample samples[] = {
        { "copy-paste", &copyPaste, "copypaste_push", "Push", 70, 24 },
        { "panic", &panic, "panic", "Panic", 70, 30 },
        { "re-trigger", &reTrig, "retrig", "ReTrig", 70, 25 },
        { "re-trigger Save", &reTrig, "save", "Save", 70, 25 },
        { "slave", &slave, "slave", "Slave", 70, 20 },
        { "slave Custom", &slave, "custom", "Custom", 70, 20 },
        { "lane toggle", &laneToggle, "lane", "R", 40, 20 },
        { "step button", &stepButton, "RndRst Button", "R", 30, 20 },
        { "step button small", &stepButton, "RndRst Button Small", "C", 30, 20 },
        { "mute", &mute, "mute", "Mute", 60, 22 },
        { "mute Q", &mute, "mute", "Q", 40, 22 },
        { "menu", &menu, "Menu Buttons", "Presets", 70, 22 },
        { "menu Q", &menu, "Menu Buttons", "Q", 40, 22 },
        { "menu R", &menu, "Menu Buttons", "R", 40, 22 },
        { "set-all up", &setAll, "up", "", 25, 20 },
        { "undo", &undoRedo, "undo", "Undo", 60, 50 },
        { "save", &save, "save", "", 60, 60 },
        { "power", &power, "power", "", 40, 40 },
    };

    const char* states[] = { "idle", "hovered", "pressed", "on" };
    GallerySheet sheet ("push-glyph-icon", 8, 3);

    for (const auto& s : samples)
    {
        auto button = make (s);
        // Keeps press and release from flipping the toggle that each state sets directly.
        button->setClickingTogglesState (false);
        showOnDesktop (*button);
        const juce::Point<int> centre (s.w / 2, s.h / 2);

        for (const char* state : states)
        {
            const juce::String which (state);
            // Only the "on" state sets the toggle, so each following state clears it again.
            button->setToggleState (which == "on", juce::dontSendNotification);

            // Idle and on move the pointer off the button; hovered and pressed put it on the
            // centre.
            if (which == "idle" || which == "on")
                moveAway();
            else
                moveTo (*button, centre);

            if (which == "pressed")
                press (*button, centre);

            // Captured while the mouse is still held, so the pressed image shows the looks that
            // follow a held mouse.
            const auto image = OffscreenRender::component (*button);
            // Every state must leave some ink before the panel colour is added underneath.
            EXPECT_GT (PixelProbe::inkCount (image), 0) << s.label << " " << state;
            sheet.add (juce::String (s.label) + " " + state, onPanel (image));

            // Released only after the capture, so the next state starts with no button held.
            if (which == "pressed")
                release (*button, centre);
        }
    }

    // The set-all symbols and the icons, idle.
    const Sample symbols[] = {
        { "set-all min", &setAll, "min", "", 25, 20 },
        { "set-all down", &setAll, "down", "", 25, 20 },
        { "set-all left", &setAll, "left", "", 25, 20 },
        { "set-all c", &setAll, "c", "", 25, 20 },
        { "set-all right", &setAll, "right", "", 25, 20 },
        { "set-all up", &setAll, "up", "", 25, 20 },
        { "set-all max", &setAll, "max", "", 25, 20 },
        { "set-all Max (none)", &setAll, "Max", "", 25, 20 },
        { "undo", &undoRedo, "undo", "Undo", 60, 50 },
        { "redo", &undoRedo, "redo", "Redo", 60, 50 },
        { "save", &save, "save", "", 60, 60 },
        { "power", &power, "power", "", 40, 40 },
    };

    // Never shown on the desktop and never given a pointer or toggle, so each symbol is drawn
    // idle.
    for (const auto& s : symbols)
    {
        auto button = make (s);
        sheet.add (s.label, onPanel (OffscreenRender::component (*button)));
    }

    // The sheet must end up as a file on disk.
    EXPECT_TRUE (sheet.write().existsAsFile());
}
} // namespace
