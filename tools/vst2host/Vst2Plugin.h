#pragma once

#include "Vst2Abi.h"

#include <memory>
#include <string>

namespace vst2host
{

/**
    A loaded VST 2.4 plug-in: the shared object, its effect, and the calls a
    host makes on it. Loading checks every step (file, shared object, entry
    point, returned effect, magic) and reports the first failure as text.
    Destruction closes the plug-in as a host does: mains off, effClose, then
    the shared object is unloaded.

    Thread contract: one thread drives the plug-in (opening, dispatching,
    processing, closing).
*/
class Vst2Plugin
{
public:
    /** Returns nullptr and fills error when the plug-in cannot be loaded. */
    static std::unique_ptr<Vst2Plugin> load (const std::string& path, audioMasterCallback host, std::string& error);

    ~Vst2Plugin();

    Vst2Plugin (const Vst2Plugin&) = delete;
    Vst2Plugin& operator= (const Vst2Plugin&) = delete;

    AEffect& getEffect() noexcept { return *effect; }

    VstIntPtr dispatch (VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0,
                        void* ptr = nullptr, float opt = 0.0f);

    /** effOpen, sample rate, block size, 32-bit precision, mains on. */
    void open (double sampleRate, int blockSize);

    void setMains (bool on);

    /** Calls a dispatcher opcode that writes text into ptr and returns that text. */
    std::string getText (VstInt32 opcode, VstInt32 index = 0);

    VstIntPtr canDo (const char* text);

private:
    Vst2Plugin (void* library, AEffect* effect);

    void* library = nullptr;
    AEffect* effect = nullptr;
    bool opened = false;
    bool mainsOn = false;
};

} // namespace vst2host
