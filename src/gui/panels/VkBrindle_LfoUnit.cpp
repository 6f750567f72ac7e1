/*
 * Builds one LFO's controls: rate, phase and shape knob units, a rate-sync toggle, a routing
 * panel, and a snapping depth knob with its label, all bound by parameter ID under the LFO's
 * prefix. A 200 ms timer restarts a deferred update. Only when the toggle's state differs from
 * lastRateSyncState does that update switch the first knob's text-value suffix between "rate" and
 * "ratesync". The layout areas are fractions of width and height; knobFrameArea and chevronArea
 * are static so that paint can compute them without the children.
 */
#include "gui/panels/VkBrindle_LfoUnit.h"

#include "gui/elements/LayoutMath.h"
#include "lookandfeel/LookHelpers.h"

namespace
{
// The look picks what to write on the rate knob from its suffix.
const juce::String freeRateSuffix = "rate";
const juce::String syncedRateSuffix = "ratesync";

// The arc spans 1.4π, about 252 degrees, starting 0.3π past a half turn.
constexpr float knobArcStart = 1.3f * juce::MathConstants<float>::pi;
constexpr float knobArcEnd = 2.7f * juce::MathConstants<float>::pi;
} // namespace

double VkBrindle_LfoUnit::SnapSlider::snapValue (double attemptedValue, DragMode)
{
    // Worked example: a drag to 0.495 lands on 0.5, while 0.485 and 0.515 pass unchanged. The
    // bounds are float literals widened to double, so they are not exactly 0.49 and 0.51.
    return attemptedValue > detentLow && attemptedValue < detentHigh ? 0.5 : attemptedValue;
}

VkBrindle_LfoUnit::VkBrindle_LfoUnit (juce::AudioProcessorValueTreeState& state, int index) : lfoIndex (index)
{
    const auto prefix = juce::String (lfoIndex == 0 ? "brindle_lfo1_" : "brindle_lfo2_");

    // For LFO 2, "Phase" gets "brindle_lfo2_phase". Rate must stay first, because
    // handleAsyncUpdate treats knobUnits' first entry as the rate knob.
    for (const auto* name : { "Rate", "Phase", "Shape" })
    {
        const juce::String caption (name);
        auto* unit = knobUnits.add (new VkBrindle_KnobWithParamLabelUnit (state, prefix + caption.toLowerCase(),
                                                                          caption));
        addAndMakeVisible (unit);
    }

    rateSyncButton.setName ("lfo");
    rateSyncButton.setLookAndFeel (&VkBrindle_CLAF_LfoRateSyncButton);
    rateSyncButton.setClickingTogglesState (true);
    setRateSyncColours();
    addAndMakeVisible (rateSyncButton);
    rateSyncButton.setComponentID (prefix + "ratesync");
    // The toggle's component ID and its parameter ID are the same string, for example
    // "brindle_lfo1_ratesync".
    rateSyncAttachment = std::make_unique<ButtonBinding> (state, prefix + "ratesync", rateSyncButton);

    titleLabel.setText (lfoIndex == 0 ? "LFO1" : "LFO2", juce::dontSendNotification);
    titleLabel.setLookAndFeel (&VkBrindle_PanelLabel);
    titleLabel.setEditable (false);
    addAndMakeVisible (titleLabel);

    targetParamPanel = std::make_unique<VkBrindle_TargetParamPanel> (state, false, lfoIndex);
    addAndMakeVisible (*targetParamPanel);

    depthSlider.setName ("lfo depth");
    depthSlider.setLookAndFeel (&VkBrindle_CLAF_LfoDepthKnob);
    depthSlider.setArc (knobArcStart, knobArcEnd);
    depthSlider.setTextBoxStyle (juce::Slider::NoTextBox, false, 80, 20);
    depthSlider.setDoubleClickReturnValue (true, 0.5);
    setDepthColours();
    addAndMakeVisible (depthSlider);
    depthSlider.setComponentID (prefix + "depth");
    depthAttachment = std::make_unique<SliderBinding> (state, prefix + "depth", depthSlider);

    depthLabel.setLookAndFeel (&VkBrindle_CLAF_SimpleNameLabel);
    depthLabel.setEditable (false);
    depthLabel.setText ("Depth", juce::dontSendNotification);
    addAndMakeVisible (depthLabel);

    // The timer starts only once every child exists, because its update reads rateSyncButton and
    // knobUnits.
    startTimer (tickMs);
    setOpaque (true);
}

VkBrindle_LfoUnit::~VkBrindle_LfoUnit()
{
    // The pending update is cancelled and the timer stopped before any child is freed, so neither
    // can reach destroyed controls.
    cancelPendingUpdate();
    stopTimer();
    rateSyncAttachment.reset();
    depthAttachment.reset();
    knobUnits.clear();

    titleLabel.setLookAndFeel (nullptr);
    depthLabel.setLookAndFeel (nullptr);
    depthSlider.setLookAndFeel (nullptr);
    targetParamPanel.reset();
    rateSyncButton.setLookAndFeel (nullptr);
}

juce::Rectangle<int> VkBrindle_LfoUnit::knobFrameArea (int w, int h)
{
    // The frame is inset by a at top and bottom and spans from 0.148 to about 0.532 of the width.
    // The three knobs, placed from 0.16 of the width at 0.1 wide with 0.03 gaps, end near 0.52,
    // inside the frame.
    const auto a = LayoutMath::scaled (h, 0.08f);
    return { LayoutMath::scaled (w, 0.148f), a, LayoutMath::scaled (w, 0.384f), juce::jmax (0, h - 2 * a) };
}

juce::Rectangle<int> VkBrindle_LfoUnit::chevronArea (int w, int h)
{
    // After the b inset, the left 0.515 and right 0.361 of the width are removed from the chevron
    // area. That keeps it between the knob frame and the routing panel, which starts at 0.61 of
    // the width.
    const auto b = LayoutMath::scaled (h, 0.21f);
    auto area = LookHelpers::reducedClamped (juce::Rectangle<int> (0, 0, w, h), b, b);
    area.removeFromLeft (LayoutMath::scaled (w, 0.515f));
    area.removeFromRight (LayoutMath::scaled (w, 0.361f));
    return LookHelpers::reducedClamped (area, 1, 1);
}

void VkBrindle_LfoUnit::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    g.fillAll (juce::Colour (palette[1]));

    g.setColour (juce::Colour (knobFrameColour));
    g.fillRoundedRectangle (knobFrameArea (w, h).toFloat(), 4.0f);

    // "W" of this face is a thick chevron pointing from the knobs to the routing.
    const auto chevron = chevronArea (w, h);
    g.setColour (juce::Colour (palette[6]));
    // The font height is truncated to whole pixels before use: 0.58 of the chevron area's height.
    g.setFont (LookHelpers::fontFor ("Arrows3", (float) (int) (0.58f * (float) chevron.getHeight()), true));
    g.drawFittedText ("W", chevron, juce::Justification::centred, 1, 0.5f);
}

void VkBrindle_LfoUnit::resized()
{
    using LayoutMath::scaled;
    const auto w = getWidth();
    const auto h = getHeight();

    auto title = getLocalBounds();
    title.removeFromLeft (scaled (w, 0.025f));
    title.removeFromRight (scaled (w, 0.885f));
    title.removeFromBottom (scaled (h, 0.67f));
    title.removeFromTop (scaled (h, 0.09f));
    titleLabel.setBounds (title);

    const auto a = scaled (h, 0.08f);
    const auto knobWidth = scaled (w, 0.1f);
    const auto knobGap = scaled (w, 0.03f);
    auto x = scaled (w, 0.16f);

    for (auto* unit : knobUnits)
    {
        // The knobs use the same vertical inset a as the frame, so they sit flush with its top and
        // bottom.
        unit->setBounds (x, a, knobWidth, juce::jmax (0, h - 2 * a));
        x = unit->getRight() + knobGap;
    }

    rateSyncButton.setBounds (scaled (w, 0.014f), scaled (h, 0.44f), scaled (w, 0.11f), scaled (h, 0.42f));

    auto target = getLocalBounds();
    target.removeFromLeft (scaled (w, 0.61f));
    target.removeFromRight (scaled (w, 0.122f));
    target.removeFromTop (scaled (h, 0.02f));
    target.removeFromBottom (scaled (h, 0.01f));
    targetParamPanel->setBounds (target);

    // The depth knob is a square whose side is the height less 0.135 and 0.332 of it, about 0.53
    // of the height, clamped at 0. Its label sits below it with a height of 0.4 of the side,
    // truncated.
    const auto side = juce::jmax (0, juce::jmax (0, h - scaled (h, 0.135f)) - scaled (h, 0.332f));
    depthSlider.setBounds (scaled (w, 0.892f), scaled (h, 0.089f), side, side);
    depthLabel.setBounds (depthSlider.getX(), depthSlider.getBottom() + scaled (h, 0.03f), depthSlider.getWidth(),
                          (int) (0.4f * (float) side));
}

void VkBrindle_LfoUnit::timerCallback()
{
    cancelPendingUpdate();
    triggerAsyncUpdate();
}

void VkBrindle_LfoUnit::handleAsyncUpdate()
{
    // lastRateSyncState starts at −1, so the first update always writes the suffix, whichever
    // state the toggle has.
    const auto synced = rateSyncButton.getToggleState() ? 1 : 0;

    // The update returns early when the toggle has not changed, so the 200 ms ticks do no work
    // while the toggle holds its state.
    if (synced == lastRateSyncState || knobUnits.isEmpty())
        return;

    lastRateSyncState = synced;
    auto& rateKnob = knobUnits.getFirst()->knob;
    const auto& suffix = synced == 1 ? syncedRateSuffix : freeRateSuffix;

    // The suffix is only written when it differs, but the knob is repainted on every change of the
    // toggle.
    if (rateKnob.getTextValueSuffix() != suffix)
        rateKnob.setTextValueSuffix (suffix);

    rateKnob.repaint();
}

void VkBrindle_LfoUnit::applyColours()
{
    const auto skin = skinNumber();

    titleLabel.setColour (juce::Label::textColourId, juce::Colour (palette[6]));
    targetParamPanel->setColourTheme (skin);
    depthLabel.setColour (juce::Label::textColourId, juce::Colour (palette[6]));

    for (auto* unit : knobUnits)
        unit->setColourTheme (skin);

    // The constructor calls these same helpers, so the depth knob and the toggle follow the
    // palette both at start and after each re-skin.
    setDepthColours();
    setRateSyncColours();
}

void VkBrindle_LfoUnit::setDepthColours()
{
    depthSlider.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (palette[41]));
    depthSlider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (palette[42]));
}

void VkBrindle_LfoUnit::setRateSyncColours()
{
    rateSyncButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (palette[47]));
    rateSyncButton.setColour (juce::TextButton::buttonColourId, juce::Colour (palette[48]));
    rateSyncButton.setColour (juce::TextButton::textColourOnId, juce::Colour (palette[49]));
    rateSyncButton.setColour (juce::TextButton::textColourOffId, juce::Colour (palette[50]));
}
