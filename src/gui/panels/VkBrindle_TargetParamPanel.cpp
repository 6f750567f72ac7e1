/*
 * Builds one target panel: a main selector bound to the state, plus three menus, each bound
 * through a ComboBinding to a parameter named from the row or LFO prefix. A 120 ms timer posts an
 * async update, and handleAsyncUpdate shows only the menu that matches the main selector's value.
 * This lets a change made through the selector or the host reach the menus within a tick. All
 * three menus share one slot below the selector.
 */
#include "gui/panels/VkBrindle_TargetParamPanel.h"

#include "gui/panels/PanelMenuLook.h"
#include "lookandfeel/LookHelpers.h"

VkBrindle_TargetParamPanel::VkBrindle_TargetParamPanel (juce::AudioProcessorValueTreeState& state, bool rowTarget,
                                                        int index)
    : isRowTarget (rowTarget), targetIndex (index)
{
    mainSelector = std::make_unique<VkBrindle_LfoTargetParamSelectButton> (state, isRowTarget, targetIndex);
    addAndMakeVisible (*mainSelector);

    // The menus carry no component ID: the MIDI-learn popup must not offer
    // them, the main target decides which of them means anything.
    for (auto* menu : { &seqMenu, &midiMenu, &ccMenu })
    {
        menu->setName ("panel menu");
        PanelMenuLook::setUp (*menu, VkBrindle_CLAF_FlatComboBox2);
        PanelMenuLook::colour (*menu, palette);
        addAndMakeVisible (*menu);
    }

    seqMenu.setTextWhenNothingSelected (TRANS ("(Seq Menu)"));
    midiMenu.setTextWhenNothingSelected (TRANS ("(Midi Menu)"));
    ccMenu.setTextWhenNothingSelected (TRANS ("(CC Menu)"));

    const auto seqTexts = isRowTarget ? juce::StringArray { "---", "Velo", "Gate", "Prob" }
                                      : juce::StringArray { "---", "Pitch", "Velo", "Gate", "Prob", "SEQ2", "SEQ3" };

    // JUCE reserves item ID 0 for "nothing selected", so item i gets ID i + 1; row targets have 4
    // entries, LFO targets 7.
    for (int i = 0; i < seqTexts.size(); ++i)
        seqMenu.addItem (seqTexts[i], i + 1);

    const char* midiTexts[] = { "--", "MW", "PB", "AT" };

    for (int i = 0; i < 4; ++i)
        midiMenu.addItem (midiTexts[i], i + 1);

    // CC n gets ID n + 1, so IDs 1..128 cover controllers 0..127.
    for (int cc = 0; cc < 128; ++cc)
        ccMenu.addItem ("CC " + juce::String (cc), cc + 1);

    // For example, a row target with index 1 gives "brindle_row2", so the menus bind
    // "brindle_row2_targetmenu_seq" and so on.
    const auto prefix = parameterPrefix (isRowTarget, targetIndex);
    attachments.push_back (std::make_unique<ComboBinding> (state, prefix + "_targetmenu_seq", seqMenu));
    attachments.push_back (std::make_unique<ComboBinding> (state, prefix + "_targetmenu_midi", midiMenu));
    attachments.push_back (std::make_unique<ComboBinding> (state, prefix + "_targetmenu_cc", ccMenu));

    startTimer (120);
    setOpaque (true);
}

VkBrindle_TargetParamPanel::~VkBrindle_TargetParamPanel()
{
    // Stopping the timer and any queued update first means handleAsyncUpdate cannot run after
    // mainSelector is reset below.
    stopTimer();
    cancelPendingUpdate();

    // The bindings go before the combo boxes they attach to, because the boxes are members
    // destroyed only after this body.
    while (! attachments.empty())
        attachments.pop_back();

    mainSelector.reset();
}

juce::String VkBrindle_TargetParamPanel::parameterPrefix (bool rowTarget, int index)
{
    return juce::String (rowTarget ? "brindle_row" : "brindle_lfo") + juce::String (index + 1);
}

void VkBrindle_TargetParamPanel::timerCallback()
{
    // Cancelling before triggering leaves at most one update pending per tick.
    cancelPendingUpdate();
    triggerAsyncUpdate();
}

void VkBrindle_TargetParamPanel::handleAsyncUpdate()
{
    // Truncated, not rounded: between two targets the lower one's menu shows.
    const auto target = (int) mainSelector->selectorSlider.getValue();

    // shownMainTarget starts at -1, so the first update sets the menus' visibility; later ticks
    // change nothing until the target moves.
    if (target == shownMainTarget)
        return;

    shownMainTarget = target;
    // Target 0 hides all three menus; 1, 2 and 3 show the sequencer, MIDI and CC menu
    // respectively.
    seqMenu.setVisible (target == 1);
    midiMenu.setVisible (target == 2);
    ccMenu.setVisible (target == 3);
}

juce::Rectangle<int> VkBrindle_TargetParamPanel::captionArea (int w, int h)
{
    // At 200 x 100, the area is 22 high with 10 cut from each side, giving x 10..189.
    juce::Rectangle<int> area (0, 0, w, (int) (0.22f * (float) h));
    const auto side = juce::roundToInt (0.05f * (float) w);
    area.removeFromLeft (side);
    area.removeFromRight (side);
    return area;
}

void VkBrindle_TargetParamPanel::paint (juce::Graphics& g)
{
    const auto area = captionArea (getWidth(), getHeight());

    g.fillAll (juce::Colour (palette[1]));
    // The font height is cut to whole pixels; a 22-pixel caption area gives 0.77 * 22 = 16.94, so
    // 16.
    g.setFont (LookHelpers::fontFor ("Robot Bold", (float) (int) (0.77f * (float) area.getHeight()), true));
    g.setColour (juce::Colour (palette[6]));
    g.drawFittedText ("Target Param", area, juce::Justification::centredBottom, 1, 0.5f);
}

void VkBrindle_TargetParamPanel::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    juce::Rectangle<int> inner (0, 0, w, h);
    // At 200 x 100: m = 4, so the selector spans x 4 with width 192, at y 28 with height 28. g =
    // 8, so the menu slot spans x 12 with width 176, at y 65 with height 22.
    const auto m = juce::roundToInt (0.02f * (float) w);
    inner.removeFromLeft (m);
    inner.removeFromRight (m);

    mainSelector->setBounds (inner.getX(), juce::roundToInt (0.282f * (float) h), inner.getWidth(),
                             (int) (0.28f * (float) h));

    const auto g = juce::roundToInt (0.04f * (float) w);
    const juce::Rectangle<int> menuBounds (inner.getX() + g, juce::roundToInt (0.65f * (float) h),
                                           juce::jmax (0, inner.getWidth() - 2 * g), juce::roundToInt (0.22f * (float) h));

    for (auto* menu : { &seqMenu, &midiMenu, &ccMenu })
        menu->setBounds (menuBounds);
}

void VkBrindle_TargetParamPanel::applyColours()
{
    mainSelector->setColourTheme (skinNumber());

    // The menus were coloured at construction, so a skin change must colour them again from the
    // current palette.
    for (auto* menu : { &seqMenu, &midiMenu, &ccMenu })
        PanelMenuLook::colour (*menu, palette);
}
