// The editor as users feel it: one full repaint of the whole window at the
// design size, on a 1x and a 2x (high-density) surface, drawn straight from
// the components rather than from the window's cached image; and opening
// plus closing the window on a processor that stays, as a host does when the
// user shows and hides the plug-in. Times are per repaint and per open-close.

#include "BenchRuntime.h"
#include "processor/VkbrindleAudioProcessor.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
constexpr int designWidth = 1252, designHeight = 760;

/** Runs what the opening or closing posted, outside the timing. */
void settle (benchmark::State& state)
{
    state.PauseTiming();
    BenchRuntime::dispatchPendingMessages();
    state.ResumeTiming();
}
} // namespace

static void Editor_FullRepaint (benchmark::State& state)
{
    BenchRuntime::start();
    {
        const auto scale = (float) state.range (0);
        VkbrindleAudioProcessor processor;
        processor.windowWidth = designWidth;
        processor.windowHeight = designHeight;
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
        BenchRuntime::dispatchPendingMessages();

        juce::Image surface (juce::Image::ARGB, juce::roundToInt (designWidth * scale),
                             juce::roundToInt (designHeight * scale), true, juce::SoftwareImageType());

        for (auto _ : state)
        {
            juce::Graphics g (surface);
            g.addTransform (juce::AffineTransform::scale (scale));
            editor->paintEntireComponent (g, true);
        }
    }
    BenchRuntime::shutDownAtExit();
}
BENCHMARK (Editor_FullRepaint)->Arg (1)->Arg (2)->Unit (benchmark::kMillisecond);

static void Editor_OpenAndClose (benchmark::State& state)
{
    BenchRuntime::start();
    {
        VkbrindleAudioProcessor processor;

        for (auto _ : state)
        {
            std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
            benchmark::DoNotOptimize (editor.get());
            editor.reset();
            settle (state);
        }
    }
    BenchRuntime::shutDownAtExit();
}
BENCHMARK (Editor_OpenAndClose)->Unit (benchmark::kMillisecond);
