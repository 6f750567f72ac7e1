// render-editor: draws the plug-in's whole editor window into a PNG file,
// without a display, for a given window size, skin and settings tab, as a
// user sees it a moment after it opens.
//
//   render-editor OUT.png [--size WIDTHxHEIGHT] [--skin 0..4] [--tab 0..2] [--scale 1..4]
//
// It runs on a temporary HOME of its own, so the user's settings file is
// neither read nor rewritten.

#include <cstdio>
#include <cstdlib>

#include <juce_gui_basics/juce_gui_basics.h>

#include "processor/VkPluginStateHandler.h"
#include "support/gui/EditorPicture.h"

namespace
{
void printUsage()
{
    std::fprintf (stderr,
                  "usage: render-editor OUT.png [--size WIDTHxHEIGHT] [--skin 0..4] [--tab 0..2] [--scale 1..4]\n"
                  "  --size   window size, 1x1 .. %dx%d (default 1252x760)\n"
                  "  --skin   0 Default, 1 Dark, 2 Brown, 3 Blue, 4 Green (default 0)\n"
                  "  --tab    0 SEQ Settings, 1 LFO, 2 Midi (default 0)\n"
                  "  --scale  pixels per window pixel (default 1)\n",
                  VkPluginStateHandler::maxWindowWidth, VkPluginStateHandler::maxWindowHeight);
}

// Accepts only plain decimal digits, so signs, blanks and empty text fail; sets value and returns
// whether it lies in low..high.
bool readInt (const juce::String& text, int low, int high, int& value)
{
    if (text.isEmpty() || ! text.containsOnly ("0123456789"))
        return false;

    // A number too large for int is mapped to high + 1, so it fails the range check instead of
    // wrapping, e.g. "99999999999" given to --scale.
    value = text.getLargeIntValue() > high ? high + 1 : text.getIntValue();
    return value >= low && value <= high;
}

// Reads OUT.png, then option/value pairs. Request fields that are not given keep their defaults,
// and a repeated option takes its last value. Returns false on a missing value, an unknown option
// or an out-of-range number.
bool parse (int argc, char** argv, juce::String& outPath, EditorPicture::Request& request)
{
    if (argc < 2 || juce::String (argv[1]).startsWith ("-"))
        return false;

    outPath = argv[1];
    int scale = 1;

    for (int i = 2; i < argc; i += 2)
    {
        const juce::String option (argv[i]);

        if (i + 1 >= argc)
            return false;

        const juce::String value (argv[i + 1]);

        // "800x600" splits into 800 and 600; without an x the part after it is empty, so the
        // height fails.
        const bool ok = option == "--size"
                            ? readInt (value.upToFirstOccurrenceOf ("x", false, false), 1,
                                       VkPluginStateHandler::maxWindowWidth, request.width)
                                  && readInt (value.fromFirstOccurrenceOf ("x", false, false), 1,
                                              VkPluginStateHandler::maxWindowHeight, request.height)
                      : option == "--skin"  ? readInt (value, 0, 4, request.skin)
                      : option == "--tab"   ? readInt (value, 0, 2, request.tab)
                      : option == "--scale" ? readInt (value, 1, 4, scale)
                                            : false;
        if (! ok)
            return false;
    }

    // The scale is read as an integer 1..4 and only then stored as the request's float.
    request.scale = (float) scale;
    return true;
}

/** A fresh, empty HOME for the run, removed afterwards. */
class TemporaryHome
{
public:
    TemporaryHome() : folder (juce::File::createTempFile ("render-editor-home"))
    {
        folder.createDirectory();
        setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
    }

    ~TemporaryHome() { folder.deleteRecursively(); }

private:
    const juce::File folder;
};
} // namespace

int main (int argc, char** argv)
{
    juce::String outPath;
    EditorPicture::Request request;

    if (! parse (argc, argv, outPath, request))
    {
        printUsage();
        return 2;
    }

    const auto outFile = juce::File::getCurrentWorkingDirectory().getChildFile (outPath);
    // Created before the framework initialiser and destroyed only after the inner block has shut
    // the framework down, so HOME points at the empty folder for the whole render.
    TemporaryHome home;
    bool written = false;
    {
        juce::ScopedJuceInitialiser_GUI juce;
        const auto picture = EditorPicture::render (request);

        // FileOutputStream appends to an existing file, so an old PNG is removed first.
        outFile.deleteFile();
        juce::FileOutputStream stream (outFile);
        juce::PNGImageFormat png;
        // The stream and the picture go at the end of this block, before the framework shuts down;
        // only the result survives it.
        written = stream.openedOk() && png.writeImageToStream (picture, stream);
    }

    if (! written)
    {
        std::fprintf (stderr, "render-editor: error: cannot write %s\n", outFile.getFullPathName().toRawUTF8());
        return 1;
    }

    std::printf ("%s\n", outFile.getFullPathName().toRawUTF8());
    return 0;
}
