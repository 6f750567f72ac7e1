// Repainting the step row's knob and LED, as the transport makes them do: 48
// of each repaint while it runs (the "per_48" counter is the time for 48).
// "Warm" keeps one look per control, as the step units do, so only the knob's
// pointer is rebuilt; "FreshLook" paints each time with a look that has never
// painted, so everything is built as well: the difference is what the kept
// geometry saves.

#include "lookandfeel/VkBrindle_CLAF_Knob4.h"
#include "lookandfeel/VkBrindle_StepLed.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
constexpr int freshBatch = 64;

/** The framework, and the embedded fonts resolving through the default look;
    the caption's typeface is made before timing starts, as it is once per
    editor. */
class DrawingRuntime
{
public:
    DrawingRuntime()
    {
        juce::LookAndFeel::setDefaultLookAndFeel (&fonts);
        juce::Font ("Nevis", 10.0f, juce::Font::bold).getTypefacePtr();
    }

    ~DrawingRuntime() { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

private:
    juce::ScopedJuceInitialiser_GUI runtime;
    VkBrindle_CLAF_Common fonts;
};

void countPer48 (benchmark::State& state)
{
    state.counters["per_48"] = benchmark::Counter (1.0 / 48.0, benchmark::Counter::kIsIterationInvariantRate
                                                                   | benchmark::Counter::kInvert);
}

struct Knob
{
    juce::Slider slider { juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox };
    juce::Image image;
    float pos = 0.0f;

    explicit Knob (int size) : image (juce::Image::ARGB, size, size, true, juce::SoftwareImageType())
    {
        slider.setName ("7");
        slider.setSize (size, size);
    }

    void paint (VkBrindle_CLAF_Knob4& look)
    {
        // The pointer moves on every paint, as while dragging or automating.
        pos = pos >= 1.0f ? 0.0f : pos + 0.01f;
        juce::Graphics g (image);
        look.drawRotarySlider (g, 0, 0, image.getWidth(), image.getHeight(), pos,
                               1.25f * juce::MathConstants<float>::pi, 2.75f * juce::MathConstants<float>::pi, slider);
    }
};

struct Led
{
    juce::TextButton button;
    juce::Image image;

    explicit Led (int width) : image (juce::Image::ARGB, width, width / 2, true, juce::SoftwareImageType())
    {
        button.setSize (width, width / 2);
    }

    void paint (VkBrindle_StepLed& look)
    {
        // The playing step moves on: the LED toggles.
        button.setToggleState (! button.getToggleState(), juce::dontSendNotification);
        juce::Graphics g (image);
        look.drawButtonBackground (g, button, juce::Colours::black, false, false);
    }
};

template <typename Look, typename Control>
void repaintWarm (benchmark::State& state)
{
    DrawingRuntime runtime;
    Look look;
    Control control ((int) state.range (0));
    control.paint (look);

    for (auto _ : state)
        control.paint (look);

    countPer48 (state);
}

template <typename Look, typename Control>
void repaintFresh (benchmark::State& state)
{
    DrawingRuntime runtime;
    Control control ((int) state.range (0));
    Look warmUp;
    control.paint (warmUp);
    std::vector<std::unique_ptr<Look>> looks;
    size_t next = freshBatch;

    for (auto _ : state)
    {
        if (next == freshBatch)
        {
            // Making the looks is not what is timed, only their first paint.
            state.PauseTiming();
            looks.clear();
            for (int i = 0; i < freshBatch; ++i)
                looks.push_back (std::make_unique<Look>());
            next = 0;
            state.ResumeTiming();
        }

        control.paint (*looks[next++]);
    }

    countPer48 (state);
}
} // namespace

static void StepKnob_Repaint (benchmark::State& state) { repaintWarm<VkBrindle_CLAF_Knob4, Knob> (state); }
static void StepKnob_RepaintFreshLook (benchmark::State& state) { repaintFresh<VkBrindle_CLAF_Knob4, Knob> (state); }
static void StepLed_Repaint (benchmark::State& state) { repaintWarm<VkBrindle_StepLed, Led> (state); }
static void StepLed_RepaintFreshLook (benchmark::State& state) { repaintFresh<VkBrindle_StepLed, Led> (state); }

BENCHMARK (StepKnob_Repaint)->Arg (50)->Arg (100);
BENCHMARK (StepKnob_RepaintFreshLook)->Arg (50)->Arg (100);
BENCHMARK (StepLed_Repaint)->Arg (50)->Arg (100);
BENCHMARK (StepLed_RepaintFreshLook)->Arg (50)->Arg (100);
