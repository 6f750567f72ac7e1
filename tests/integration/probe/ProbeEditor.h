#pragma once

#include "pluginterfaces/vst2.x/aeffectx.h"

struct _XDisplay;

/**
    The probe's editor: a plain X11 window inside the host's parent window,
    which a drag with the first mouse button resizes by the pointer's travel
    since the press. Each drag step asks the host for the new size
    (audioMasterSizeWindow) and takes it only when the host says it did, so
    tests can check that the host follows a plug-in's size requests and what
    it reports, independently of any real editor.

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

    AEffect& effect;
    audioMasterCallback host;
    ERect rect { 0, 0, 200, 320 };

    _XDisplay* display = nullptr;
    unsigned long window = 0;

    bool dragging = false;
    int pressX = 0, pressY = 0;
    int pressWidth = 0, pressHeight = 0;
};
