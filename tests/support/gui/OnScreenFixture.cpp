/*
 * Drives real desktop windows: SetUp requires an X display and installs an error trap, and
 * showOnDesktop records each window for TearDown. Every pointer action goes through deliver, which
 * moves the real pointer and feeds the event to the window's peer. buttonDown and lastTarget carry
 * state between calls, so moveTo sends drags while pressed and TearDown can release a button still
 * held.
 */
#include "support/gui/OnScreenFixture.h"

#include "support/gui/XErrorTrap.h"

#include "support/gui/MessagePump.h"

#include <cstdlib>

OnScreenFixture::OnScreenFixture() = default;
OnScreenFixture::~OnScreenFixture() = default;

void OnScreenFixture::SetUp()
{
    const char* display = std::getenv ("DISPLAY");
    ASSERT_TRUE (display != nullptr && *display != 0) << "this test needs an X display: run it under xvfb-run -a";

    errorTrap = std::make_unique<XErrorTrap>();

    ASSERT_NE (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay(), nullptr)
        << "no X display could be opened at DISPLAY=" << display << ": run this test under xvfb-run -a";
}

void OnScreenFixture::TearDown()
{
    // A press still held is released first, so the next test does not start with the framework
    // thinking the button is down.
    if (buttonDown && lastTarget != nullptr)
        release (*lastTarget, lastLocal);

    // A SafePointer is null when the test already deleted its component, which is then skipped.
    for (auto& c : shown)
        if (c != nullptr)
            c->removeFromDesktop();

    shown.clear();
    pumpMessages (10);
    errorTrap.reset();
}

juce::Rectangle<int> OnScreenFixture::userArea()
{
    if (auto* d = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        return d->userArea;

    return {};
}

void OnScreenFixture::showOnDesktop (juce::Component& component, int styleFlags)
{
    component.setTopLeftPosition (userArea().getTopLeft());
    component.addToDesktop (styleFlags);
    component.setVisible (true);
    shown.emplace_back (&component);
    pumpMessages (50);
}

void OnScreenFixture::deliver (juce::Component& component, juce::Point<int> local, juce::ModifierKeys mods)
{
    auto* peer = component.getPeer();
    ASSERT_NE (peer, nullptr) << "show the component on the desktop first";

    // The peer handles events in its top-level component's coordinates, so local is converted from
    // the target component's space.
    const auto inPeer = peer->getComponent().getLocalPoint (&component, local);
    juce::Desktop::setMousePosition (peer->getComponent().localPointToGlobal (inPeer));
    juce::ModifierKeys::currentModifiers = mods;

    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, inPeer.toFloat(), mods,
                            juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                            juce::Time::currentTimeMillis());

    lastTarget = &component;
    lastLocal = local;
}

void OnScreenFixture::moveTo (juce::Component& component, juce::Point<int> local)
{
    deliver (component, local, buttonDown ? juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier)
                                          : juce::ModifierKeys());
}

void OnScreenFixture::press (juce::Component& component, juce::Point<int> local)
{
    // With buttonDown still false this is a plain move; setting it afterwards makes later moves
    // drags.
    moveTo (component, local);
    buttonDown = true;
    deliver (component, local, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
}

void OnScreenFixture::release (juce::Component& component, juce::Point<int> local)
{
    // Still pressed here, so this sends a drag to local before the button comes up.
    moveTo (component, local);
    buttonDown = false;
    deliver (component, local, juce::ModifierKeys());
}

void OnScreenFixture::moveAway()
{
    // The bottom-right point lies just outside the rectangle, hence the one-pixel step back inside
    // the user area.
    const auto corner = userArea().getBottomRight() - juce::Point<int> (1, 1);

    if (lastTarget != nullptr)
        moveTo (*lastTarget, lastTarget->getLocalPoint (nullptr, corner));
    else
        juce::Desktop::setMousePosition (corner);
}

void OnScreenFixture::pumpMessages (int ms)
{
    MessagePump::run (ms);
}
