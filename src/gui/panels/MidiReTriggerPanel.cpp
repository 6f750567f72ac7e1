/*
 * Lays out three note menus, one per sequencer row, under a painted title and captions. Each menu
 * holds "---" and the 128 MIDI note names. The menus are tied to no parameter: they report to the
 * given combo listener. The constructor selects each row's stored note asynchronously, so that
 * listener hears the starting values too. paint sizes the title, a dark rounded field and the
 * "SEQ" captions from the height, and resized puts the menus in the field's lower part.
 */
#include "gui/panels/MidiReTriggerPanel.h"

#include "gui/elements/LayoutMath.h"

namespace
{
constexpr int noNoteItem = 1;
constexpr int highestNote = 127;

// Casts toward zero, dropping the fraction of a size before it becomes a font height or a width.
int truncated (float fractionTimesSize) noexcept
{
    return (int) fractionTimesSize;
}
} // namespace

MidiReTriggerPanel::MidiReTriggerPanel (juce::ComboBox::Listener* comboListener, const StoredNotes& reTriggerNotes)
{
    for (int row = 0; row < numRows; ++row)
    {
        auto& menu = noteMenus[(size_t) row];
        menu.setName ("Midi ReTrigger Midi Note");
        menu.setLookAndFeel (&VkCLAF_OutlinedComboBox);
        menu.addListener (comboListener);
        menu.setEditableText (false);
        menu.setJustificationType (juce::Justification::centredLeft);

        menu.addItem ("---", noNoteItem);
        // Item IDs are note + 2 because item 1 is "---" and a ComboBox item ID cannot be 0; note
        // 60 is item 62.
        for (int note = 0; note <= highestNote; ++note)
            menu.addItem (noteName (note), note + 2);

        menu.setComponentID ("midiReTrigger_assignedNote" + juce::String (row + 1));
        // A stored -1 selects item 1, "---"; a stored 60 selects item 62, "C4".
        menu.setSelectedId (reTriggerNotes[(size_t) row].load() + 2, juce::sendNotificationAsync);
        addAndMakeVisible (menu);
    }

    // Set on the look, not the menus: the menus keep them in every skin.
    VkCLAF_OutlinedComboBox.setColour (juce::ComboBox::outlineColourId, juce::Colour (0xFF606060u));
    VkCLAF_OutlinedComboBox.setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xFF202020u));
    VkCLAF_OutlinedComboBox.setColour (juce::ComboBox::textColourId, juce::Colour (0xFFCFCFCFu));

    setOpaque (true);
}

MidiReTriggerPanel::~MidiReTriggerPanel() = default;

juce::String MidiReTriggerPanel::noteName (int note)
{
    static const char* const names[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    // Expects 0..127: note 61 gives names[1] and 61 / 12 - 1 = 4, so "C#4".
    return juce::String (names[note % 12]) + juce::String (note / 12 - 1);
}

void MidiReTriggerPanel::paint (juce::Graphics& g)
{
    using LayoutMath::scaled;
    const auto w = getWidth();
    const auto h = getHeight();

    g.fillAll (juce::Colour (palette[1]));

    // titleHeight is what stays above the lower 73 percent; the jmin keeps it from going below 0.
    const auto titleHeight = h - juce::jmin (scaled (h, 0.73f), h);
    g.setColour (juce::Colour (palette[6]));
    g.setFont (juce::Font ("Robot Medium", (float) truncated (0.83f * (float) titleHeight), juce::Font::bold));
    g.drawFittedText ("Midi >> ReTrigger", 0, 0, w, titleHeight, juce::Justification::centredTop, 1, 0.5f);

    const auto fieldTop = juce::jmin (scaled (h, 0.3f), h);
    g.setColour (juce::Colour (0xFF121212u));
    g.fillRoundedRectangle (0.0f, (float) fieldTop, (float) w, (float) (h - fieldTop), 4.0f);

    const auto captionTop = juce::jmin (scaled (h, 0.38f), h);
    const auto captionHeight = h - captionTop - juce::jmin (scaled (h, 0.4f), h - captionTop);
    // For w 304 each column is 100 wide, and the columns start at x 1, 102 and 203 with one pixel
    // between them.
    const auto columnWidth = truncated ((float) (w - 4) * 0.33333334f);
    g.setColour (juce::Colour (0xFFAAAAAAu));
    g.setFont (juce::Font ("Robot Medium", (float) truncated (0.83f * (float) captionHeight), juce::Font::bold));

    for (int row = 0; row < numRows; ++row)
        g.drawFittedText ("SEQ" + juce::String (row + 1), row * (columnWidth + 1) + 1, captionTop, columnWidth,
                          captionHeight, juce::Justification::centredTop, 1, 0.5f);
}

void MidiReTriggerPanel::resized()
{
    using LayoutMath::scaled;
    const auto w = getWidth();
    const auto h = getHeight();

    const auto menuY = scaled (h, 0.62f);
    const auto menuWidth = scaled (w, 0.25f);
    const auto menuHeight = scaled (h, 0.26f);
    // The middle menu is centred by arithmetic rather than by a fraction, so it stays centred
    // whatever scaled gives.
    const int menuX[numRows] = { scaled (w, 0.044f), w / 2 - menuWidth / 2, scaled (w, 0.705f) };

    for (int row = 0; row < numRows; ++row)
        noteMenus[(size_t) row].setBounds (menuX[row], menuY, menuWidth, menuHeight);
}
