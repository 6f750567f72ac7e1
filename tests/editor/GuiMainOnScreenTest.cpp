#include <gtest/gtest.h>

#include "GuiMainRig.h"
#include "support/gui/AssertionRecorder.h"
#include "support/gui/OnScreenFixture.h"

namespace
{
// Real pointer events through the window's peer: the framework itself decides
// which component takes a click, through the selector's scaling and past the
// controls that let clicks through.
class GuiMainOnScreen : public OnScreenFixture, protected GuiMainListeners
{
protected:
    void click (juce::Component& c, juce::Point<int> at)
    {
        press (c, at);
        release (c, at);
        pumpMessages (20);
    }

    AssertionRecorder assertions;
    PluginRig rig;
};

TEST_F (GuiMainOnScreen, ClickOnAScaledSnapshotButtonPicksThatSnapshot)
{
    auto main = buildOn (rig);
    main->setSize (626, 380);
    showOnDesktop (*main);

    // Button n's centre as shown at half size: design (286 + 2 + 31 (n - 1) + 14, 730 + 1 + 10) / 2.
    for (int n : { 3, 8, 1, 5 })
    {
        const juce::Point<int> shownCentre ((302 + 31 * (n - 1)) / 2, 370);
        click (*main, shownCentre);
        EXPECT_EQ (rig.value ("brindle_snapshot"), (float) (n - 1)) << "button " << n;
    }

    EXPECT_TRUE (assertions.none());
}

TEST_F (GuiMainOnScreen, PresetNameLetsClicksThroughToThePresetButtonAndTheVersionTakesNone)
{
    auto main = buildOn (rig);
    main->setSize (1126, 684);
    showOnDesktop (*main);

    click (*main, main->presetNameLabel.getBounds().getCentre());
    EXPECT_EQ (buttons.heard, std::vector<juce::String> { "button_preset" });

    buttons.heard.clear();
    click (*main, main->versionButton.getBounds().getCentre());
    EXPECT_TRUE (buttons.heard.empty());

    EXPECT_TRUE (assertions.none());
}
} // namespace
