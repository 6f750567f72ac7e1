/*
 * Runs one invocation that is not an editor run. It reads the chunk file first, then binds a
 * HostContext for the whole session. It then loads and opens the plug-in and performs the
 * requested actions in a fixed order: info, chunk load, initial parameter sets, playback, settle
 * pause, chunk save and parameter listing. Each failure prints one "vst2host: error:" line to err
 * and returns 1 at once, so later actions do not run. Success flushes out and returns 0. A
 * non-silent playback only adds a warning and does not change the status.
 */
#include "HostSession.h"

#include "EditorSession.h"
#include "HostContext.h"
#include "PlaybackRunner.h"
#include "PluginReport.h"
#include "Vst2Plugin.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace vst2host
{

namespace
{
    // Reads the whole file into bytes. An empty file gives an empty vector and true. Reaching end
    // of file is expected here, so only badbit counts as a read failure.
    bool readFile (const std::string& path, std::vector<char>& bytes)
    {
        std::ifstream in (path, std::ios::binary);

        if (! in)
            return false;

        bytes.assign (std::istreambuf_iterator<char> (in), std::istreambuf_iterator<char>());
        return ! in.bad();
    }

    // Truncates any existing file. The result is the stream state after the write, so a failed or
    // short write returns false.
    bool writeFile (const std::string& path, const char* data, std::size_t size)
    {
        std::ofstream out (path, std::ios::binary | std::ios::trunc);

        if (! out)
            return false;

        out.write (data, static_cast<std::streamsize> (size));
        return static_cast<bool> (out);
    }

    // Unbinds the context however the session ends.
    struct ActiveHostContext
    {
        // The binding is made before Vst2Plugin::load, so the context is already active for
        // callbacks made during loading. It is declared before plugin, so it is destroyed after it
        // and the context stays active while the plug-in is torn down, on every return path.
        explicit ActiveHostContext (HostContext& c) { HostContext::setActive (&c); }
        ~ActiveHostContext()                        { HostContext::setActive (nullptr); }
    };
}

int HostSession::run (const HostOptions& options, std::FILE* out, std::FILE* err)
{
    // Editor runs bypass this function entirely; none of the chunk, parameter or playback actions
    // below apply to them.
    if (options.editor.enabled)
        return EditorSession::run (options, out, err);

    // Read inputs before loading anything, so a bad file fails fast.
    std::vector<char> chunkToLoad;

    if (! options.loadChunkFile.empty() && ! readFile (options.loadChunkFile, chunkToLoad))
    {
        std::fprintf (err, "vst2host: error: cannot read chunk file '%s'\n", options.loadChunkFile.c_str());
        return 1;
    }

    // Uses the same sample rate and block size that open() receives below, so the host's answers
    // match what the plug-in was told.
    HostContext host (options.sampleRate, options.blockSize);
    ActiveHostContext binding (host);

    std::string error;
    auto plugin = Vst2Plugin::load (options.pluginPath, &HostContext::callback, error);

    if (plugin == nullptr)
    {
        std::fprintf (err, "vst2host: error: %s\n", error.c_str());
        return 1;
    }

    plugin->open (options.sampleRate, options.blockSize);

    if (options.printInfo)
        PluginReport::printInfo (*plugin, out);

    if (! options.loadChunkFile.empty())
    {
        // A valid pointer even for an empty file: the size says there is nothing.
        char empty = 0;
        void* data = chunkToLoad.empty() ? &empty : chunkToLoad.data();
        // Hands the plug-in the buffer and its byte count. The result is printed raw rather than
        // checked, so a plug-in that rejects the chunk does not stop the run.
        const auto result = plugin->dispatch (effSetChunk, 0, static_cast<VstIntPtr> (chunkToLoad.size()), data);

        std::fprintf (out, "chunk_loaded_bytes=%zu\n", chunkToLoad.size());
        std::fprintf (out, "chunk_load_result=%lld\n", static_cast<long long> (result));
    }

    AEffect& effect = plugin->getEffect();

    // Sets are applied in command-line order. The first index at or past numParams aborts with
    // status 1, and sets before it have already reached the plug-in.
    for (const auto& set : options.initialSets)
    {
        if (set.index >= effect.numParams)
        {
            std::fprintf (err, "vst2host: error: parameter %d out of range (%d parameters)\n", set.index, effect.numParams);
            return 1;
        }

        effect.setParameter (&effect, set.index, set.value);
    }

    if (options.play)
    {
        PlaybackRunner runner (*plugin, host, options);

        // run() returns false only for non-silent output; that is reported as a warning and the
        // exit status stays 0.
        if (! runner.run (out))
            std::fprintf (err, "vst2host: warning: the plug-in's audio outputs were not silent\n");
    }

    // The pause falls after playback and before the chunk is saved.
    if (options.settleMs > 0)
        std::this_thread::sleep_for (std::chrono::milliseconds (options.settleMs));

    if (! options.saveChunkFile.empty())
    {
        void* data = nullptr;
        // The return value is the chunk size, and data is pointed at memory the plug-in keeps.
        const auto size = plugin->dispatch (effGetChunk, 0, 0, &data);

        // A negative size fails. A size of 0 is accepted even with a null pointer, and writes an
        // empty file.
        if (size < 0 || (size > 0 && data == nullptr))
        {
            std::fprintf (err, "vst2host: error: the plug-in returned no chunk\n");
            return 1;
        }

        if (! writeFile (options.saveChunkFile, static_cast<const char*> (data), static_cast<std::size_t> (size)))
        {
            std::fprintf (err, "vst2host: error: cannot write chunk file '%s'\n", options.saveChunkFile.c_str());
            return 1;
        }

        std::fprintf (out, "chunk_saved_bytes=%lld\n", static_cast<long long> (size));
    }

    if (options.printParams)
        PluginReport::printParams (*plugin, out);

    std::fflush (out);
    return 0;
}

} // namespace vst2host
