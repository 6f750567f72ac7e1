// The settings file seen from two plug-in instances, each with its editor:
// what the user chose in one stays when the other one's window opens, idles
// and closes, and an idle window writes nothing at all.

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

#include "EditorWindowRig.h"
#include "support/gui/MessagePump.h"

namespace shared_settings_file
{
/** The file's identity and last change: a write (a new file renamed into
    place) changes both. */
struct FileStamp
{
    ino_t inode = 0;
    long long modifiedNs = 0;

    static FileStamp of (const juce::File& file)
    {
        struct stat info {};
        if (::stat (file.getFullPathName().toRawUTF8(), &info) != 0)
            return {};
        return { info.st_ino, (long long) info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec };
    }

    bool operator== (const FileStamp& o) const { return inode == o.inode && modifiedNs == o.modifiedNs; }
};

std::ostream& operator<< (std::ostream& os, const FileStamp& s)
{
    return os << "{inode " << s.inode << ", modified " << s.modifiedNs << " ns}";
}

/** A pick in one of the editor's note menus, as the menu reports it. */
void pick (VkbrindleAudioProcessorEditor& editor, const juce::String& componentId, int lastItemId, int itemId)
{
    juce::ComboBox box;
    box.setComponentID (componentId);
    for (int id = 1; id <= lastItemId; ++id)
        box.addItem (juce::String (id), id);
    box.setSelectedId (itemId, juce::dontSendNotification);
    editor.comboBoxChanged (&box);
}

TEST (SharedSettingsFile, ChoicesMadeInOneInstanceStayWhenAnotherOnesEditorOpensAndCloses)
{
    // Both instances start from the same file, then the user works in A.
    EditorWindowRig a ("skincolor=\"0\" basemidinote=\"36\" midisettings_transpassignednote=\"60\" "
                       "midisettings_retriggernote1=\"5\" midisettings_retriggernote2=\"-1\" "
                       "midisettings_retriggernote3=\"-1\" window_width=\"1126\" window_height=\"684\"");
    auto b = std::make_unique<VkbrindleAudioProcessor>();

    auto& editorA = a.open();
    editorA.handleMenuResult (VkBrindle_PluginMenuPresetHandler::firstSkinItemId + 1);   // "Dark"
    pick (editorA, "basemidinote", 8, 4);                    // 48
    pick (editorA, "miditransp_assignmenu", 9, 6);           // 72
    pick (editorA, "midiReTrigger_assignedNote1", 129, 1);   // "---"
    pick (editorA, "midiReTrigger_assignedNote2", 129, 42);  // 40
    a.close();

    const struct { const char* attribute; const char* value; } chosen[] = {
        { "skincolor", "1" }, { "basemidinote", "48" }, { "midisettings_transpassignednote", "72" },
        { "midisettings_retriggernote1", "-1" }, { "midisettings_retriggernote2", "40" },
        { "midisettings_retriggernote3", "-1" },
    };

    for (const auto& c : chosen)
        ASSERT_EQ (EditorWindowRig::setting (c.attribute), juce::String (c.value)) << c.attribute;

    // B's window opens on what B read at its start; its menus report their
    // items shortly after. Then it closes.
    std::unique_ptr<juce::AudioProcessorEditor> editorB (b->createEditorIfNeeded());
    ASSERT_NE (editorB, nullptr);
    MessagePump::run (300);
    b->editorBeingDeleted (editorB.get());
    editorB.reset();

    for (const auto& c : chosen)
        EXPECT_EQ (EditorWindowRig::setting (c.attribute), juce::String (c.value)) << c.attribute;

    // The next instance starts with the user's choices.
    VkbrindleAudioProcessor next;
    EXPECT_EQ (next.skinColour, 1);
    EXPECT_EQ (next.baseMidiNote.load(), 48);
    EXPECT_EQ (next.transposerNote.load(), 72);
    EXPECT_EQ (next.retriggerNotes[0].load(), -1);
    EXPECT_EQ (next.retriggerNotes[1].load(), 40);
}

TEST (SharedSettingsFile, AnEditorOpenAndIdleForThreeSecondsWritesNothing)
{
    EditorWindowRig rig;
    const auto file = VkUserFiles::getSettingsFile();
    const auto before = FileStamp::of (file);
    ASSERT_NE (before.inode, (ino_t) 0);

    rig.open();
    MessagePump::run (3000);   // three of the window-size checks
    rig.close();

    EXPECT_EQ (FileStamp::of (file), before);
}
// The settings file goes while the window is open, or stops reading as
// settings (the user or another program removed or overwrote it): the
// window's next check of its size makes it anew with what this instance
// holds, keeps what was there as the damaged copy, and the instance keeps its
// preset folder.
TEST (SharedSettingsFile, ASettingsFileGoneOrDamagedWhileTheEditorIsOpenIsMadeAnewWithThisInstancesValues)
{
    const auto presets = juce::File ("~").getChildFile ("My Presets").getFullPathName();
    const auto file = VkUserFiles::getSettingsFile();
    const auto damagedCopy = file.getSiblingFile ("VK-Brindle.settings.damaged");

    const struct
    {
        const char* name;
        const char* text;   // nullptr: the file is deleted
    } cases[] = {
        { "deleted", nullptr },
        { "overwritten with garbage", "this is no settings <document" },
        { "overwritten with a document of another kind", "<html><body>hello</body></html>" },
    };

    for (const auto& c : cases)
    {
        VkUserFiles::getMakerFolder().deleteRecursively();
        EditorWindowRig rig ("presetLocation=\"" + presets + "\" skincolor=\"2\" basemidinote=\"48\" "
                             "midisettings_transpassignednote=\"72\" midisettings_retriggernote1=\"40\" "
                             "midisettings_retriggernote2=\"-1\" midisettings_retriggernote3=\"5\" "
                             "window_width=\"1000\" window_height=\"607\"");
        rig.open();

        if (c.text == nullptr)
            ASSERT_TRUE (file.deleteFile()) << c.name;
        else
            ASSERT_TRUE (file.replaceWithText (c.text)) << c.name;

        const auto readsAsSettings = [&]
        {
            const auto root = VkUserFiles::readDocument (file);
            return root != nullptr && root->hasTagName ("VKBRINDLE");
        };

        ASSERT_TRUE (MessagePump::until (readsAsSettings, 2000)) << c.name;

        const struct { const char* attribute; juce::String value; } expected[] = {
            { "presetLocation", presets }, { "skincolor", "2" }, { "basemidinote", "48" },
            { "midisettings_transpassignednote", "72" }, { "midisettings_retriggernote1", "40" },
            { "midisettings_retriggernote2", "-1" }, { "midisettings_retriggernote3", "5" },
            { "window_width", "1000" }, { "window_height", "607" },
        };

        for (const auto& e : expected)
            EXPECT_EQ (EditorWindowRig::setting (e.attribute), e.value) << c.name << ": " << e.attribute;

        if (c.text != nullptr)
            EXPECT_EQ (damagedCopy.loadFileAsString(), juce::String (c.text)) << c.name;

        EXPECT_EQ (rig.processor->presetLocation.toString(), presets) << c.name;
        rig.close();
    }
}
} // namespace shared_settings_file
