/*
 * Supplies the table of label looks that the label tests run through, plus helpers that turn one
 * case into the expected text, expected shapes and a prepared label. cases builds the table once
 * as function-local statics and returns the same vector on every call. textsFor, expectedText and
 * expectedShape read only the case and the Setting. PreparedLabel puts a Label in a parent and
 * attaches the look and text colour to the label, or to the parent for parentColourOnly.
 */
#include "LabelLookCases.h"

#include "lookandfeel/VkBrindle_CLAF_BaseMidiNoteLabel.h"
#include "lookandfeel/VkBrindle_CLAF_DispLabel.h"
#include "lookandfeel/VkBrindle_CLAF_FlatDispLabel.h"
#include "lookandfeel/VkBrindle_CLAF_OutputMinMaxLabel.h"
#include "lookandfeel/VkBrindle_CLAF_SimpleNameLabel.h"
#include "lookandfeel/VkBrindle_MidiTranspLabel.h"
#include "lookandfeel/VkBrindle_PanelLabel.h"
#include "lookandfeel/VkBrindle_ParamNameLabel.h"
#include "lookandfeel/VkCLAF_CompanyLabel.h"
#include "lookandfeel/VkCLAF_PresetNameLabel.h"

namespace LabelLookCases
{
namespace
{
// A factory per look type, so each case carries a maker that returns a fresh look.
template <class Look>
std::unique_ptr<juce::LookAndFeel> make()
{
    return std::make_unique<Look>();
}

// Set on every prepared label, and used as the expected scale when a case's own scale is 0, as for
// Disp.
constexpr float labelMinScale = 0.9f;
// A second text for cases whose drawn text follows the label's text.
const juce::String longText = "Center = MidiKey > Transposer Snapshot Copy";
} // namespace

const std::vector<Case>& cases()
{
    using R = juce::Rectangle<int>;
    // A fixedColour of 0 means the expected text colour comes from the setting rather than from
    // the case.
    constexpr juce::uint32 fromLabel = 0;

    // White made darker (0.3) is 0xC4 per channel; 0x80A0FF gives 0x627BC4.
    static const std::vector<Case> all = {
        { "BaseMidiNote", make<VkBrindle_CLAF_BaseMidiNoteLabel>, 100, 20, "Base Midi Note", nullptr,
          "Robot Medium", 14.0f, R (0, 0, 100, 20), false, 0.3f, fromLabel, {} },
        { "MidiTransp", make<VkBrindle_MidiTranspLabel>, 100, 20, "Midi Transposer", nullptr,
          "Robot Medium", 14.0f, R (0, 0, 100, 20), false, 0.3f, fromLabel,
          { { R (0, 0, 100, 20), true, 0xFFC4C4C4, 0xFF627BC4 } } },
        { "SimpleName", make<VkBrindle_CLAF_SimpleNameLabel>, 100, 20, "Out CH", nullptr,
          "Robot Bold", 14.0f, R (0, 0, 100, 20), false, 0.3f, fromLabel,
          { { R (0, 0, 100, 20), true, 0x99FFFFFF, 0x9980A0FF } } },
        { "PresetName", make<VkCLAF_PresetNameLabel>, 100, 20, "Init", nullptr,
          "Robot Bold", 16.0f, R (6, 2, 90, 15), false, 0.5f, fromLabel, {} },
        { "ParamName", make<VkBrindle_ParamNameLabel>, 100, 20, "Root", nullptr,
          "Robot Medium", 12.0f, R (0, 0, 100, 20), true, 0.5f, fromLabel, {} },
        { "Panel", make<VkBrindle_PanelLabel>, 200, 30, "SEQ1", nullptr,
          "Robot Bold", 24.0f, R (0, 0, 200, 30), true, 0.5f, fromLabel,
          { { R (6, 28, 188, 1), false, 0x59000000, 0x59000000 } } },
        { "Panel", make<VkBrindle_PanelLabel>, 200, 40, "Copy & Paste", nullptr,
          "Robot Bold", 32.0f, R (0, 0, 200, 39), true, 0.5f, fromLabel,
          { { R (6, 38, 188, 1), false, 0x59000000, 0x59000000 } } },
        { "Disp", make<VkBrindle_CLAF_DispLabel>, 100, 20, "SEQ1", nullptr,
          "Robot Bold", 0.78f * 20.0f, R (6, 2, 90, 15), false, 0.0f, 0xFF2A2A2A, {} },
        { "FlatDisp", make<VkBrindle_CLAF_FlatDispLabel>, 100, 20, "Rate", nullptr,
          "Robot Bold", 19.0f, R (0, 2, 100, 18), false, 0.5f, 0xFFD4D4D4, {} },
        { "Company", make<VkCLAF_CompanyLabel>, 200, 30, "Preset 1", "Velkor",
          "Robot Bold Italic", 24.0f, R (10, 0, 180, 28), false, 0.5f, 0xFFD0D0D0, {} },
        { "Company", make<VkCLAF_CompanyLabel>, 200, 30, "", "Velkor",
          "Robot Bold Italic", 24.0f, R (10, 0, 180, 28), false, 0.5f, 0xFFD0D0D0, {} },
    };

    // Runs once, copying the table and appending five OutputMinMax cases: only exactly "rnd" draws
    // RND, while "RND", "" and " rnd" draw Output.
    static const std::vector<Case> withOutput = []
    {
        auto list = all;
        const struct { const char* text; const char* drawn; } outputs[] = {
            { "rnd", "RND" }, { "minmax", "Output" }, { "RND", "Output" }, { "", "Output" }, { " rnd", "Output" },
        };

        for (auto o : outputs)
            list.push_back ({ "OutputMinMax", make<VkBrindle_CLAF_OutputMinMaxLabel>, 100, 20, o.text, o.drawn,
                              "Robot Medium", 19.0f, R (0, 0, 100, 19), false, 0.5f, fromLabel,
                              { { R (16, 19, 68, 1), false, 0xFFFFFFFF, 0xFF80A0FF } } });
        return list;
    }();

    // Eleven table cases plus five output cases, so sixteen in all.
    return withOutput;
}

// Cases with a fixed drawn text test only their own text, because the label's text does not change
// what is drawn; the others also get longText.
std::vector<juce::String> textsFor (const Case& c)
{
    if (c.drawn != nullptr)
        return { c.text };

    return { c.text, longText };
}

// Readable names for the failure messages.
const char* settingName (Setting setting)
{
    switch (setting)
    {
        case Setting::labelColour: return "colour on the label";
        case Setting::disabledWithBackground: return "disabled, background and outline set";
        case Setting::parentColourOnly: return "colour on the parent only";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

ExpectedText expectedText (const Case& c, const juce::String& labelText, Setting setting)
{
    // With parentColourOnly, the parent holds the label colour, but the expected colour is the one
    // set on the look, so a look must not take the parent's colour.
    const auto textColour = setting == Setting::parentColourOnly ? lookTextColour : labelTextColour;

    // The case's font, area and justification are expected, not the label's own 11-point font and
    // centredLeft justification: labelsJustification picks centredLeft, otherwise centred.
    return { c.drawn != nullptr ? juce::String (c.drawn) : labelText,
             juce::Font (c.typeface, c.height, juce::Font::bold),
             c.area,
             c.labelsJustification ? juce::Justification::centredLeft : juce::Justification::centred,
             1,
             c.minHorizontalScale > 0.0f ? c.minHorizontalScale : labelMinScale,
             juce::Colour (c.fixedColour != 0 ? c.fixedColour : textColour) };
}

// A transparent image holding only the case's shapes, outlined when frame is set and filled
// otherwise.
juce::Image expectedShape (const Case& c, Setting setting)
{
    juce::Image image (juce::Image::ARGB, c.w, c.h, true, juce::SoftwareImageType());
    juce::Graphics g (image);

    for (const auto& shape : c.shapes)
    {
        // Each shape's colour follows the same setting rule as the text: fromLook for
        // parentColourOnly, fromLabel otherwise.
        g.setColour (juce::Colour (setting == Setting::parentColourOnly ? shape.fromLook : shape.fromLabel));
        if (shape.frame)
            g.drawRect (shape.rect);
        else
            g.fillRect (shape.rect);
    }

    return image;
}

// These label settings are what every look receives; expectedText shows what the look must draw
// from them.
PreparedLabel::PreparedLabel (juce::LookAndFeel& look, const Case& c, const juce::String& text, Setting setting)
{
    parent.addAndMakeVisible (label);
    parent.setSize (c.w, c.h);
    label.setBounds (0, 0, c.w, c.h);
    label.setText (text, juce::dontSendNotification);
    label.setBorderSize ({ 2, 6, 3, 4 });
    label.setJustificationType (juce::Justification::centredLeft);
    label.setMinimumHorizontalScale (labelMinScale);
    label.setFont (juce::Font (11.0f));

    // The look's own text colour, which expectedText expects in the parentColourOnly case.
    look.setColour (juce::Label::textColourId, juce::Colour (lookTextColour));

    // A label that inherits its look from the parent is the one case where
    // reading the colour through the parents would find the parent's.
    if (setting == Setting::parentColourOnly)
    {
        // The label has no look of its own here, so it takes the parent's look.
        parent.setLookAndFeel (&look);
        parent.setColour (juce::Label::textColourId, juce::Colour (labelTextColour));
    }
    else
    {
        label.setLookAndFeel (&look);
        label.setColour (juce::Label::textColourId, juce::Colour (labelTextColour));
    }

    // Red background and green outline on a disabled label; expectedShape adds neither colour for
    // this setting.
    if (setting == Setting::disabledWithBackground)
    {
        label.setEnabled (false);
        label.setColour (juce::Label::backgroundColourId, juce::Colours::red);
        label.setColour (juce::Label::outlineColourId, juce::Colours::green);
    }
}

// Detaches both components from the caller's look before they are destroyed.
PreparedLabel::~PreparedLabel()
{
    label.setLookAndFeel (nullptr);
    parent.setLookAndFeel (nullptr);
}
} // namespace LabelLookCases
