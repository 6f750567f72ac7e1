/*
 * Turns an editor mouse-down in learn mode into a popup menu for one parameter. mouseDown first
 * calls holdBack so that a pressed button cannot click. requestFor then uses parameterIdFor and
 * isMenuPress to decide whether a menu opens, and buildMenu and menuOptions make the menu and
 * place it. The asynchronous callback hands the chosen item to handleResult, which talks to the
 * handler. A shared counter of open menus goes up when a menu is shown and down in its callback,
 * and the destructor dismisses menus while the counter is above zero.
 */
#include "editor/VkMidiLearnPopup.h"

#include "gui/elements/ParameterBinding.h"
#include "parameters/VkMidiLearnHandler.h"

namespace
{
// These are fractions of the editor's size: an editor 1000 wide and 900 high gives a menu at least
// 18 wide, with items 29 high (29.7 truncated).
constexpr float minimumWidthPerEditorWidth = 0.018f;
constexpr float itemHeightPerEditorHeight = 0.033f;
constexpr int maximumColumns = 4;
} // namespace

VkMidiLearnPopup::VkMidiLearnPopup (VkMidiLearnHandler& h) : handler (h) {}

juce::String VkMidiLearnPopup::parameterIdFor (const juce::Component& control) const
{
    // The first component up the chain with any bound parameter decides, so an unlearnable binding
    // returns empty here instead of falling through to the ID and name checks below.
    for (auto* c = &control; c != nullptr; c = c->getParentComponent())
        if (const auto bound = ParameterBinding::boundParameterOf (*c); bound.isNotEmpty())
            return handler.isLearnable (bound) ? bound : juce::String();

    if (handler.isLearnable (control.getComponentID()))
        return control.getComponentID();

    if (const auto* parent = control.getParentComponent())
        if (handler.isLearnable (parent->getName()))
            return parent->getName();

    return {};
}

bool VkMidiLearnPopup::isMenuPress (const juce::ModifierKeys& mods) noexcept
{
    return mods.isRightButtonDown() || mods.isCtrlDown();
}

std::optional<VkMidiLearnPopup::Request> VkMidiLearnPopup::requestFor (const juce::MouseEvent& event, bool learnMode) const
{
    if (! learnMode || event.originalComponent == nullptr)
        return std::nullopt;

    const auto id = parameterIdFor (*event.originalComponent);

    if (id.isEmpty() || ! isMenuPress (event.mods))
        return std::nullopt;

    return Request { id, event.originalComponent };
}

juce::PopupMenu VkMidiLearnPopup::buildMenu (const juce::String& parameterId) const
{
    const auto controller = handler.getLearnedController (parameterId);

    juce::PopupMenu menu;
    menu.addItem (learnItem, "Midi Learn");
    menu.addItem (unlearnItem, "Midi UnLearn");
    menu.addSeparator();
    // The item is added disabled, so it only shows the controller and can't be chosen; a negative
    // controller reads "---", and controller 74 reads "Assigned CC: 74".
    menu.addItem (assignedItem, "Assigned CC: " + (controller >= 0 ? juce::String (controller) : juce::String ("---")),
                  false);
    return menu;
}

juce::PopupMenu::Options VkMidiLearnPopup::menuOptions (juce::Component& target, int editorWidth, int editorHeight)
{
    return juce::PopupMenu::Options()
        .withTargetComponent (target)
        .withMinimumWidth ((int) ((float) editorWidth * minimumWidthPerEditorWidth))
        .withMaximumNumColumns (maximumColumns)
        .withStandardItemHeight ((int) ((float) editorHeight * itemHeightPerEditorHeight));
}

void VkMidiLearnPopup::handleResult (const juce::String& parameterId, int result)
{
    if (result == learnItem)
        handler.startLearn (parameterId);
    else if (result == unlearnItem)
        handler.unlearn (parameterId);
}

void VkMidiLearnPopup::holdBack (const juce::MouseEvent& event, bool learnMode)
{
    if (! learnMode || event.originalComponent == nullptr || ! isMenuPress (event.mods))
        return;

    // The editor hears a press after the control itself: a button is down by
    // now and would click when the button comes up, unless it is up already.
    auto* button = dynamic_cast<juce::Button*> (event.originalComponent);

    if (button == nullptr)
        button = event.originalComponent->findParentComponentOfClass<juce::Button>();

    if (button != nullptr)
        button->setState (juce::Button::buttonNormal);
}

void VkMidiLearnPopup::mouseDrag (const juce::MouseEvent& event, bool learnMode)
{
    holdBack (event, learnMode);
}

void VkMidiLearnPopup::mouseDown (const juce::MouseEvent& event, bool learnMode, juce::Component& editor)
{
    // This runs before the request check, so in learn mode a menu press on a button is kept from
    // clicking even when the control has no learnable parameter.
    holdBack (event, learnMode);

    const auto request = requestFor (event, learnMode);

    if (! request)
        return;

    // The count goes up before the menu shows, and the callback keeps its own copy of the shared
    // counter, so it can still count down after this object is gone.
    ++*numMenusOpen;
    buildMenu (request->parameterId)
        .showMenuAsync (menuOptions (*request->target, editor.getWidth(), editor.getHeight()),
                        [this, openCount = numMenusOpen,
                         editorAlive = juce::Component::SafePointer<juce::Component> (&editor),
                         id = request->parameterId] (int result)
                        {
                            --*openCount;

                            // handleResult uses this object, which must live as long as the
                            // editor, so a live editor means this object is live too.
                            if (editorAlive != nullptr)
                                handleResult (id, result);
                        });
}

VkMidiLearnPopup::~VkMidiLearnPopup()
{
    // Menus are exclusive, so an open one is ours.
    if (*numMenusOpen > 0)
        juce::PopupMenu::dismissAllActiveMenus();
}
