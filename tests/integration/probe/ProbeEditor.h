#pragma once

#include "pluginterfaces/vst2.x/aeffectx.h"

struct _XDisplay;

/**
    The probe's editor: a plain X11 window inside the host's parent window,
    which a drag with the first mouse button resizes by the pointer's travel
    since the press. Each drag step asks the host for the new size
    (audioMasterSizeWindow) and takes it only when the host says it did, so
    tests can check that the host follows a plug-in's size requests and what
    it reports, independently of any real editor. A press of the third
    button shows, some idle calls later, a top-level window named "probe
    popup", as a plug-in's menu or dialog comes some time after its click:
    what the host's await step must wait for.

    Thread contract: the host's thread that sends the editor opcodes.
*/
class ProbeEditor
{
public:
    ProbeEditor (AEffect& effect, audioMasterCallback host);
    ~ProbeEditor();

    ProbeEditor (const ProbeEditor&) = delete;
    ProbeEditor& operator= (const ProbeEditor&) = delete;

    ERect* getRect() noexcept { return &rect; }
    bool open (unsigned long parentWindow);
    void idle();
    void close();

private:
    void askForSize (int width, int height);
    void showPopup();

    AEffect& effect;
    audioMasterCallback host;
    ERect rect { 0, 0, 200, 320 };

    _XDisplay* display = nullptr;
    unsigned long window = 0;

    bool dragging = false;
    int pressX = 0, pressY = 0;
    int pressWidth = 0, pressHeight = 0;

    // Idle calls until the popup shows, 0 when none is due; about half a
    // second at the host's 20 ms, longer than the click step idles.
    static constexpr int idlesBeforePopup = 25;
    int popupDueIn = 0;
    unsigned long popup = 0;
};
