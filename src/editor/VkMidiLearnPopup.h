#pragma once

#include <memory>

#include <optional>

#include <juce_gui_basics/juce_gui_basics.h>

class VkMidiLearnHandler;

/** The small menu that a right-click (or a ctrl-click) on a control opens
    while the editor is in MIDI-learn mode: arm a learn for the control's
    parameter, remove its controller, and read which controller it has.

    The editor hears the mouse-down of every control (it is a mouse listener
    of the whole container) and hands it to mouseDown. In learn mode such a
    press belongs to the menu alone: trying to learn a control must not
    change the sound, so a pressed button is kept from clicking (a control
    that stands for no parameter does nothing at all), and bound sliders
    already ignore moves made with the right button. Finding the parameter,
    building the menu and acting on its result are separate so they can be
    used without showing anything. The menu is shown asynchronously; its
    callback runs only while the editor component still exists, and this
    object must live as long as that component. Message thread. */
class VkMidiLearnPopup
{
public:
    enum ItemId { learnItem = 1, unlearnItem = 2, assignedItem = 3 };

    struct Request
    {
        juce::String parameterId;
        juce::Component* target = nullptr;   // the control that was pressed
    };

    explicit VkMidiLearnPopup (VkMidiLearnHandler& handler);

    /** Closes a menu of ours that is still open: it draws with the editor's
        look, which goes with the editor. */
    ~VkMidiLearnPopup();

    /** The parameter a control stands for: the learnable parameter bound to
        it or to the nearest control it is a part of (a combo box's text
        area), else its component ID when learnable, else its parent's
        component name when learnable, else empty. */
    juce::String parameterIdFor (const juce::Component& control) const;

    /** A press for the menu: right button or ctrl, as they were at that press. */
    static bool isMenuPress (const juce::ModifierKeys& mods) noexcept;

    /** What a mouse-down would open, or nothing. */
    std::optional<Request> requestFor (const juce::MouseEvent& event, bool learnMode) const;

    juce::PopupMenu buildMenu (const juce::String& parameterId) const;

    /** Beside the pressed control, sized from the editor's size. */
    static juce::PopupMenu::Options menuOptions (juce::Component& target, int editorWidth, int editorHeight);

    /** Acts on the menu's result for the parameter; 0 (dismissed) or any
        other item does nothing. */
    void handleResult (const juce::String& parameterId, int result);

    /** The editor's mouse-down: in learn mode a menu press is held back
        from the control, and the menu opens when requestFor finds one. */
    void mouseDown (const juce::MouseEvent& event, bool learnMode, juce::Component& editor);

    /** The editor's mouse-drag: a held-back press stays held back while it
        moves (a button pressed again by the pointer would click on release). */
    void mouseDrag (const juce::MouseEvent& event, bool learnMode);

private:
    static void holdBack (const juce::MouseEvent& event, bool learnMode);

    VkMidiLearnHandler& handler;

    // Shared with each menu's callback, which may run after this object is gone.
    std::shared_ptr<int> numMenusOpen = std::make_shared<int> (0);
};
