/*
 * Loads a VST 2.4 plug-in from a shared object and wraps its effect. load() checks the file, opens
 * it with dlopen, looks up VSTPluginMain and then main, calls that entry with the host callback,
 * and checks the returned effect's magic and dispatcher, unloading the library on any failure.
 * Every later call goes through dispatch(). open() and setMains() keep their state in opened and
 * mainsOn, so effOpen and each mains change are sent once. The destructor turns mains off, sends
 * effClose and unloads the library, in that order.
 */
#include "Vst2Plugin.h"

#include <cstdio>
#include <dlfcn.h>
#include <sys/stat.h>
#include <vector>

namespace vst2host
{

namespace
{
    std::string describeMagic (VstInt32 magic)
    {
        char text[64];
        // Eight hex digits with leading zeros, e.g. 1 gives 0x00000001.
        std::snprintf (text, sizeof (text), "0x%08x", static_cast<unsigned> (magic));
        return text;
    }
}

std::unique_ptr<Vst2Plugin> Vst2Plugin::load (const std::string& path, audioMasterCallback host, std::string& error)
{
    struct stat info {};

    // Checking with stat first gives a missing file or a directory a plain message instead of the
    // loader's error text.
    if (::stat (path.c_str(), &info) != 0)
    {
        error = "cannot load plug-in '" + path + "': no such file";
        return nullptr;
    }

    if (! S_ISREG (info.st_mode))
    {
        error = "cannot load plug-in '" + path + "': not a regular file";
        return nullptr;
    }

    // A name without a slash would make the loader search the library path.
    const auto loadPath = path.find ('/') == std::string::npos ? "./" + path : path;

    // RTLD_NOW resolves every symbol at load time, so a plug-in with an unresolved symbol fails
    // here rather than in a later call; RTLD_LOCAL keeps its symbols out of the global namespace.
    void* library = ::dlopen (loadPath.c_str(), RTLD_NOW | RTLD_LOCAL);

    if (library == nullptr)
    {
        const char* reason = ::dlerror();
        error = "cannot load plug-in '" + path + "': " + (reason != nullptr ? reason : "unknown loader error");
        return nullptr;
    }

    auto entry = reinterpret_cast<VstPluginMainProc> (::dlsym (library, "VSTPluginMain"));

    if (entry == nullptr)
        entry = reinterpret_cast<VstPluginMainProc> (::dlsym (library, "main"));

    if (entry == nullptr)
    {
        error = "'" + path + "' is not a VST 2.4 plug-in: it has no VSTPluginMain or main entry point";
        ::dlclose (library);
        return nullptr;
    }

    AEffect* effect = entry (host);

    if (effect == nullptr)
    {
        error = "the entry point of '" + path + "' returned no effect";
        ::dlclose (library);
        return nullptr;
    }

    if (effect->magic != kEffectMagic)
    {
        // Nothing in a structure with the wrong magic can be trusted, so it is
        // not closed; only the library is unloaded.
        error = "the effect of '" + path + "' has the magic " + describeMagic (effect->magic)
              + ", expected " + describeMagic (kEffectMagic) + " ('VstP')";
        ::dlclose (library);
        return nullptr;
    }

    if (effect->dispatcher == nullptr)
    {
        error = "the effect of '" + path + "' has no dispatcher";
        ::dlclose (library);
        return nullptr;
    }

    return std::unique_ptr<Vst2Plugin> (new Vst2Plugin (library, effect));
}

Vst2Plugin::Vst2Plugin (void* lib, AEffect* e)
    : library (lib), effect (e)
{
}

Vst2Plugin::~Vst2Plugin()
{
    // Mains go off before effClose; setMains sends effMainsChanged only if mains were on.
    setMains (false);

    // effClose releases the effect even when effOpen was never sent.
    dispatch (effClose);
    // With effect cleared, any later dispatch does nothing and returns 0.
    effect = nullptr;

    ::dlclose (library);
}

VstIntPtr Vst2Plugin::dispatch (VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
    if (effect == nullptr)
        return 0;

    return effect->dispatcher (effect, opcode, index, value, ptr, opt);
}

void Vst2Plugin::open (double sampleRate, int blockSize)
{
    if (! opened)
    {
        dispatch (effOpen);
        opened = true;
    }

    dispatch (effSetSampleRate, 0, 0, nullptr, static_cast<float> (sampleRate));
    dispatch (effSetBlockSize, 0, blockSize);
    dispatch (effSetProcessPrecision, 0, kVstProcessPrecision32);
    setMains (true);
}

void Vst2Plugin::setMains (bool on)
{
    // Example: calling open() twice sends effMainsChanged 1 only once, because the second call
    // finds mainsOn already true.
    if (on == mainsOn)
        return;

    dispatch (effMainsChanged, 0, on ? 1 : 0);
    mainsOn = on;
}

std::string Vst2Plugin::getText (VstInt32 opcode, VstInt32 index)
{
    // Plug-ins often write more than the nominal lengths; leave ample room.
    std::vector<char> buffer (512, 0);
    dispatch (opcode, index, 0, buffer.data());
    // Forcing the last byte to zero keeps the result terminated even when the plug-in fills all
    // 512 bytes.
    buffer.back() = 0;
    return buffer.data();
}

VstIntPtr Vst2Plugin::canDo (const char* text)
{
    return dispatch (effCanDo, 0, 0, const_cast<char*> (text));
}

} // namespace vst2host
