/*
 * Draws an undo or redo button with no background: the arrow in the upper part, the caption below,
 * both white while the button's state is down, else its textColourOffId.
 */
#include "lookandfeel/VkCLAF_UndoRedoButton.h"

#include "lookandfeel/ButtonLookDrawing.h"
#include "lookandfeel/LookHelpers.h"
#include "resources/UndoIconPathData.h"

void VkCLAF_UndoRedoButton::drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool)
{
}

void VkCLAF_UndoRedoButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto w = button.getWidth();
    const auto h = button.getHeight();
    const auto colour = button.getState() == juce::Button::buttonDown
                            ? juce::Colours::white
                            : button.findColour (juce::TextButton::textColourOffId);

    // The stored arrow points to the right (redo).
    auto icon = UndoIconPathData::create();

    if (button.getComponentID() == "undo")
        icon.applyTransform (juce::AffineTransform::scale (-1.0f, 1.0f));

    // With h = 50 the icon keeps the top 29 px (50 less 21), and the caption band starts at 30 and
    // is 20 high, for a font of trunc 18.6 = 18.
    const auto iconCut = juce::jmin (h, (int) (0.42f * (float) h));
    ButtonLookDrawing::fillIconFitted (g, icon, juce::Rectangle<int> (0, 0, w, h - iconCut).toFloat(), colour);

    const auto captionTop = juce::jmin (h, (int) (0.61f * (float) h));
    const auto captionHeight = h - captionTop;
    ButtonLookDrawing::drawCaption (g, button, LookHelpers::fontFor ("Robot Bold", (float) (int) (0.93f * (float) captionHeight), true),
                                    colour, { 0, captionTop, w, captionHeight }, juce::Justification::centredBottom, 0.5f);
}
