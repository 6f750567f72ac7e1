// The editor's whole panel tree, as a user feels it: building and destroying
// the mode page (about 220 panels, each with its own set of looks) as the
// editor does when its window opens and closes, and one full paint of the
// page at the design size and at twice that size (ms per paint).

#include "BenchRuntime.h"
#include "editor/VkSharedDefaultLook.h"
#include "gui/panels/VkBrindle_ModePanel_Brindle.h"
#include "processor/VkbrindleAudioProcessor.h"

#include <benchmark/benchmark.h>

namespace
{
/** The processor and what the main container hands the page. */
struct PageInputs
{
    VkSharedDefaultLook fonts;
    VkbrindleAudioProcessor processor;
    juce::Value guiWidth { juce::var (1252.0) };

    std::unique_ptr<VkBrindle_ModePanel_Brindle> build()
    {
        auto& engine = *processor.engine;
        return std::make_unique<VkBrindle_ModePanel_Brindle> (
            *processor.valueTreeState, nullptr, nullptr, nullptr, &processor.selectedTabIndex,
            &processor.knobRangeOctaves, processor.transposerNote.load(), processor.retriggerNotes,
            processor.baseMidiNote.load(), guiWidth, engine.row1StepValue, engine.row2StepValue,
            engine.row3StepValue, processor.row1RootValue, processor.row1ScaleValue, engine.seqUnit.customScaleOn,
            engine.seqUnit.customScaleRoot);
    }
};
} // namespace

static void ModePage_BuildAndDestroy (benchmark::State& state)
{
    BenchRuntime::start();
    {
        PageInputs inputs;

        for (auto _ : state)
        {
            auto page = inputs.build();
            page->setSize (1252, 714);
            benchmark::DoNotOptimize (page.get());
            page.reset();

            state.PauseTiming();
            BenchRuntime::dispatchPendingMessages();
            state.ResumeTiming();
        }
    }
    BenchRuntime::shutDownAtExit();
}
BENCHMARK (ModePage_BuildAndDestroy)->Unit (benchmark::kMillisecond);

static void ModePage_FullPaint (benchmark::State& state)
{
    BenchRuntime::start();
    {
        PageInputs inputs;
        const auto w = (int) state.range (0);
        const auto h = (int) state.range (1);
        auto page = inputs.build();
        page->setSize (w, h);
        BenchRuntime::dispatchPendingMessages();
        juce::Image image (juce::Image::ARGB, w, h, true, juce::SoftwareImageType());

        for (auto _ : state)
        {
            juce::Graphics g (image);
            page->paintEntireComponent (g, true);
        }

        page.reset();
        BenchRuntime::dispatchPendingMessages();
    }
    BenchRuntime::shutDownAtExit();
}
BENCHMARK (ModePage_FullPaint)->Args ({ 1252, 714 })->Args ({ 2504, 1429 })->Unit (benchmark::kMillisecond);
