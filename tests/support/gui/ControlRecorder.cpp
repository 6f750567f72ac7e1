/*
 * Records the listener callbacks of watched sliders, buttons and combo boxes into events. Each
 * watch call keeps a SafePointer and registers this object as a listener. The destructor
 * unregisters only from controls still alive, and every callback goes through record.
 */
#include "support/gui/ControlRecorder.h"

#include <algorithm>

ControlRecorder::~ControlRecorder()
{
    // A SafePointer becomes null when its control is deleted first, so only surviving controls are
    // detached.
    for (auto& s : sliders)
        if (s != nullptr)
            s->removeListener (this);

    for (auto& b : buttons)
        if (b != nullptr)
            b->removeListener (this);

    for (auto& c : combos)
        if (c != nullptr)
            c->removeListener (this);
}

void ControlRecorder::watch (juce::Slider& s)
{
    sliders.add (&s);
    s.addListener (this);
}

void ControlRecorder::watch (juce::Button& b)
{
    buttons.add (&b);
    b.addListener (this);
}

void ControlRecorder::watch (juce::ComboBox& c)
{
    combos.add (&c);
    c.addListener (this);
}

int ControlRecorder::count (Kind kind) const
{
    return (int) std::count_if (events.begin(), events.end(), [kind] (const Event& e) { return e.kind == kind; });
}

void ControlRecorder::record (Kind kind, juce::Component& c, double value)
{
    // A control without a component ID is recorded under its name instead.
    events.push_back ({ kind, c.getComponentID().isNotEmpty() ? c.getComponentID() : c.getName(), value });
}

void ControlRecorder::sliderValueChanged (juce::Slider* s) { record (valueChanged, *s, s->getValue()); }
void ControlRecorder::sliderDragStarted (juce::Slider* s) { record (dragStarted, *s, s->getValue()); }
void ControlRecorder::sliderDragEnded (juce::Slider* s) { record (dragEnded, *s, s->getValue()); }
void ControlRecorder::buttonClicked (juce::Button* b) { record (clicked, *b, b->getToggleState() ? 1.0 : 0.0); }
// Combo changes share the valueChanged kind with sliders; the value is the selected item ID, which
// is 0 when nothing is selected.
void ControlRecorder::comboBoxChanged (juce::ComboBox* c) { record (valueChanged, *c, c->getSelectedId()); }
