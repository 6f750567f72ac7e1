/*
 * Drives the preset load and save actions against a rig whose file dialogs and message boxes are
 * scripted, so a test can answer a chooser or a question and then read what was shown. Loading
 * either takes the document and makes it current, or shows exactly one message and leaves values,
 * name, path and firstStateLoad as they were. Saving covers the added extension, the remembered
 * folder, the overwrite question, failed writes that put name, path and folder back,
 * write-protected files, a full round trip, and answers that arrive after the actions object is
 * gone.
 */
#include <gtest/gtest.h>

#include "EditorServicesRig.h"
#include "editor/VkPresetFileActions.h"
#include "storage/VkUserFiles.h"
#include "support/OrdinaryUser.h"

#include <functional>
#include <vector>

#include <sys/stat.h>

namespace
{
constexpr int midiChannelIndex = ParamDefinitionTable::midiChannelIndex;
constexpr int channelLockIndex = ParamDefinitionTable::midiChannelLockIndex;

struct PresetFiles : public ::testing::Test
{
    EditorServicesRig rig;
    VkbrindleAudioProcessor& p = rig.processor;
    // Held by pointer so a test can destroy the actions while a dialog or question is still
    // pending, and later build new ones on the same rig.
    std::unique_ptr<VkPresetFileActions> actions =
        std::make_unique<VkPresetFileActions> (rig.processor, rig.dialogs, rig.messages);

    /** The state another processor with one changed parameter saves. */
    juce::File presetFromAnotherProcessor (const juce::String& name, int index, float value)
    {
        // A fresh processor, so the file holds its default state with only the one parameter
        // changed, written with the same writer the rig's files are read back with.
        VkbrindleAudioProcessor other;
        VkParamBase::setParamValue (other.valueTreeState.get(), other.paramIds.begin(), index, value);
        const auto file = rig.files / name;
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void.
        EXPECT_TRUE (VkUserFiles::writeDocument (other.getStateXml(), file));
        return file;
    }

    void saveAsAnswering (const juce::File& chosen)
    {
        // saveAs only opens the dialog; the choice, any question and the write follow from choose.
        // The ASSERT returns from this helper alone, so the calling test keeps running after it
        // fails.
        actions->saveAs();
        ASSERT_TRUE (rig.dialogs.isWaiting());
        rig.dialogs.choose (chosen);
    }
};
} // namespace

TEST_F (PresetFiles, ALoadedPresetIsNamedByItsDocumentAndBecomesCurrent)
{
    // The document has no presetName attribute, and the expected name is "Preset", not the file's
    // name.
    const auto file = rig.files.write ("Named In File.vkpreset", "<VKBRINDLE brindle_row1_step1velocity=\"0.25\"/>");

    EXPECT_TRUE (actions->loadPreset (file.getFullPathName()));
    EXPECT_EQ (p.getPresetName(), "Preset");
    EXPECT_EQ (p.getCurPresetPath(), file.getFullPathName());
    // A successful load clears firstStateLoad; the refusal tests below rely on it staying set.
    EXPECT_FALSE (p.firstStateLoad);
    EXPECT_TRUE (rig.messages.shown.empty());
}

TEST_F (PresetFiles, ALockedChannelAndTheLockStayEvenOnTheFirstState)
{
    const auto preset = presetFromAnotherProcessor ("other.vkpreset", midiChannelIndex, 0.8f);
    rig.set (channelLockIndex, 1.0f);
    rig.set (midiChannelIndex, 0.2f);
    const auto channel = rig.value (midiChannelIndex);
    // The lock must keep the channel even while this is still the first state load.
    ASSERT_TRUE (p.firstStateLoad);

    EXPECT_TRUE (actions->loadPreset (preset.getFullPathName()));
    EXPECT_EQ (rig.value (midiChannelIndex), channel);
    EXPECT_EQ (rig.value (channelLockIndex), 1.0f);
}

TEST_F (PresetFiles, ADamagedOrHostilePresetIsReportedAndChangesNothing)
{
    juce::MemoryBlock binary;
    // 256 single bytes, so the file is not valid text.
    for (int i = 0; i < 256; ++i)
        binary.append (&i, 1);

    // 300000 empty child elements inside an otherwise well-formed document.
    const auto oversized = "<VKBRINDLE presetName=\"big\">" + juce::String::repeatedString ("<a/>", 300000) + "</VKBRINDLE>";

    struct Case { const char* name; juce::String text; };
    const Case cases[] = {
        { "text.vkpreset", "just some words" },
        { "other-root.vkpreset", "<OTHER presetName=\"x\"/>" },
        { "oversized.vkpreset", oversized },
        { "dtd.vkpreset", "<!DOCTYPE VKBRINDLE [<!ENTITY e \"x\">]><VKBRINDLE presetName=\"&e;\"/>" },
        { "cut-off.vkpreset", "<VKBRINDLE presetName=\"x\" brindle_row1_step1velocity=\"0.1\"" },
        { "binary.vkpreset", binary.toString() },
    };

    rig.set (5, 0.3f);
    p.setPresetName ("Before");
    p.setCurPresetPath ("/before.vkpreset");
    const auto values = rig.allValues();

    for (const auto& k : cases)
    {
        const auto file = rig.files / k.name;

        // Written as raw bytes, so the content is not passed through a string conversion first.
        if (juce::String (k.name) == "binary.vkpreset")
            file.replaceWithData (binary.getData(), binary.getSize());
        else
            file.replaceWithText (k.text);

        // Cleared each round so the size check counts only this load's messages.
        rig.messages.shown.clear();
        EXPECT_FALSE (actions->loadPreset (file.getFullPathName())) << k.name;
        ASSERT_EQ (rig.messages.shown.size(), 1u) << k.name;
        // The report names the file that failed.
        EXPECT_TRUE (rig.messages.shown[0].message.contains (k.name));
        EXPECT_EQ (p.getPresetName(), "Before") << k.name;
        EXPECT_EQ (p.getCurPresetPath(), "/before.vkpreset") << k.name;
        EXPECT_EQ (rig.allValues(), values) << k.name;
        EXPECT_TRUE (p.firstStateLoad) << k.name;
    }
}

TEST_F (PresetFiles, APresetThatIsNoRegularFileIsRefusedLikeADamagedOneWithoutOpeningIt)
{
    const auto current = rig.files.write ("Current.vkpreset", "<VKBRINDLE presetName=\"Before\"/>");
    (rig.files / "Folder.vkpreset").createDirectory();
    // A named pipe with mode 0600; the loop below needs it to exist, so setup stops here if mkfifo
    // fails.
    ASSERT_EQ (::mkfifo ((rig.files / "Fifo.vkpreset").getFullPathName().toRawUTF8(), 0600), 0);
    ASSERT_TRUE (actions->loadPreset (current.getFullPathName()));
    rig.set (5, 0.3f);
    // The successful load above cleared firstStateLoad; setting it again lets each refused load
    // show that it left the flag alone.
    p.firstStateLoad = true;
    const auto values = rig.allValues();

    // Reading the pipe would wait for a writer that never comes: the test
    // would hang here instead of failing.
    for (const auto* name : { "Missing.vkpreset", "Folder.vkpreset", "Fifo.vkpreset" })
    {
        rig.messages.shown.clear();

        EXPECT_FALSE (actions->loadPreset ((rig.files / name).getFullPathName())) << name;
        ASSERT_EQ (rig.messages.shown.size(), 1u) << name;
        // All three get the same wording, with the bare file name in double quotes.
        EXPECT_EQ (rig.messages.shown[0].message, "\"" + juce::String (name) + "\" is not a preset that can be loaded.");
        EXPECT_EQ (p.getCurPresetPath(), current.getFullPathName()) << name;
        EXPECT_EQ (p.getPresetName(), "Before") << name;
        EXPECT_EQ (rig.allValues(), values) << name;
        EXPECT_TRUE (p.firstStateLoad) << name;
    }

    // "Save" still writes over the current preset instead of asking for a file.
    actions->save();
    EXPECT_FALSE (rig.dialogs.isWaiting());
}

TEST_F (PresetFiles, SaveAsAddsTheExtensionNamesThePresetAndRemembersItsFolder)
{
    struct Case { const char* typed; const char* written; const char* name; };
    // "sub/Bass" gets the extension inside a subfolder; "a.txt" keeps ".txt" and gets ".vkpreset"
    // appended; "Lead.VKPRESET" is taken as it is, and its name is the stem.
    const Case cases[] = {
        { "sub/Bass", "sub/Bass.vkpreset", "Bass" },
        { "a.txt", "a.txt.vkpreset", "a.txt" },
        { "Lead.VKPRESET", "Lead.VKPRESET", "Lead" },
    };

    for (const auto& k : cases)
    {
        saveAsAnswering (rig.files / k.typed);
        const auto written = rig.files / k.written;

        EXPECT_TRUE (written.existsAsFile()) << k.typed;
        EXPECT_EQ (p.getPresetName(), k.name);
        EXPECT_EQ (p.getCurPresetPath(), written.getFullPathName());
        EXPECT_EQ (p.lastSaveFolder, written.getParentDirectory().getFullPathName());

        const auto stored = VkUserFiles::readDocument (written);
        ASSERT_NE (stored, nullptr);
        EXPECT_EQ (stored->getStringAttribute ("presetName"), k.name);
        EXPECT_EQ (stored->getStringAttribute ("curPresetPath"), written.getFullPathName());
    }

    // The second dialog starts in "sub", the folder of the first save: rig.files / "sub/Bass" put
    // "sub" into lastSaveFolder.
    EXPECT_EQ (rig.dialogs.asked[0].request.startFolder, rig.files.folder);
    EXPECT_EQ (rig.dialogs.asked[1].request.startFolder, rig.files / "sub");
    EXPECT_EQ (rig.dialogs.asked[0].request.title, "save preset as...");
    EXPECT_EQ (rig.dialogs.asked[0].request.filePattern, "*.vkpreset");
    EXPECT_EQ (rig.dialogs.asked[0].kind, ScriptedFileDialogs::Kind::save);
    // None of the targets existed before, so no overwrite question is asked.
    EXPECT_TRUE (rig.messages.questions.empty());
}

TEST_F (PresetFiles, ReplacingAFileTheDialogDidNotNameIsAskedFirst)
{
    const auto major = rig.files.write ("major.vkpreset", "<VKBRINDLE presetName=\"old\"/>");
    const auto before = major.loadFileAsString();

    // The dialog named "major", and the extension turned it into an existing file the dialog never
    // showed, so the actions ask before replacing it.
    saveAsAnswering (rig.files / "major");
    ASSERT_EQ (rig.messages.questions.size(), 1u);
    EXPECT_TRUE (rig.messages.questions[0].message.contains ("major.vkpreset"));
    // Answering no leaves the file, the path and the folder as they were.
    rig.messages.answer (false);
    EXPECT_EQ (major.loadFileAsString(), before);
    EXPECT_EQ (p.getCurPresetPath(), "");
    EXPECT_EQ (p.lastSaveFolder, "");

    saveAsAnswering (rig.files / "major");
    rig.messages.answer (true);
    EXPECT_EQ (VkUserFiles::readDocument (major)->getStringAttribute ("presetName"), "major");

    // A name the dialog itself showed was already confirmed there.
    saveAsAnswering (major);
    EXPECT_EQ (rig.messages.questions.size(), 2u);
}

TEST_F (PresetFiles, SaveWritesOnlyOverAnExistingPresetFileAndElseAsksForOne)
{
    const auto notes = rig.files.write ("notes.txt", "keep me");
    // The path is set through state restore and points at a .txt file, which save must not treat
    // as a preset.
    p.restoreStateFromXml (juce::parseXML ("<VKBRINDLE curPresetPath=\"" + notes.getFullPathName() + "\"/>").get());
    ASSERT_EQ (p.getCurPresetPath(), notes.getFullPathName());

    actions->save();
    EXPECT_EQ (notes.loadFileAsString(), "keep me");
    ASSERT_TRUE (rig.dialogs.isWaiting());
    // Cancelling leaves the current path on the text file.
    rig.dialogs.cancel();
    EXPECT_EQ (p.getCurPresetPath(), notes.getFullPathName());

    // A mixed-case extension still counts as a preset file, so save writes over it with no dialog
    // and takes "Mine" as the name.
    const auto preset = rig.files.write ("Mine.VkPreset", "<VKBRINDLE/>");
    p.setCurPresetPath (preset.getFullPathName());
    rig.set (5, 0.6f);
    actions->save();
    EXPECT_FALSE (rig.dialogs.isWaiting());
    EXPECT_EQ (p.getPresetName(), "Mine");
    EXPECT_EQ (VkUserFiles::readDocument (preset)->getStringAttribute ("presetName"), "Mine");
}

TEST_F (PresetFiles, AFailedWriteIsReportedAndPutsNamePathAndFolderBack)
{
    const auto preset = rig.files.write ("Keep.vkpreset", "<VKBRINDLE presetName=\"Keep\"/>");
    const auto before = preset.loadFileAsString();
    // Because "blocker" is a file, "blocker/New.vkpreset" cannot be created, so this write really
    // fails on disk.
    rig.files.write ("blocker", "a file where a folder should be");

    // After each failing step, checks the state was put back and exactly one message shown, then
    // clears messages for the next step.
    const auto expectUnchanged = [&] (const char* what)
    {
        EXPECT_EQ (p.getPresetName(), "Current") << what;
        EXPECT_EQ (p.getCurPresetPath(), preset.getFullPathName()) << what;
        EXPECT_EQ (p.lastSaveFolder, "/earlier") << what;
        EXPECT_EQ (preset.loadFileAsString(), before) << what;
        ASSERT_EQ (rig.messages.shown.size(), 1u) << what;
        rig.messages.shown.clear();
    };

    p.setPresetName ("Current");
    p.setCurPresetPath (preset.getFullPathName());
    p.lastSaveFolder = "/earlier";

    saveAsAnswering (rig.files / "blocker/New");
    EXPECT_FALSE ((rig.files / "blocker/New.vkpreset").exists());
    expectUnchanged ("folder blocked");

    // A writer that always fails covers the save and save-as failure paths without help from the
    // file system.
    actions->writer = [] (const juce::XmlElement&, const juce::File&) { return false; };
    actions->save();
    expectUnchanged ("save over the current preset");

    saveAsAnswering (rig.files / "Other");
    expectUnchanged ("save as");
}

// A preset the user write-protected (no write bit for its owner, whatever
// the group's) is never replaced, though its folder would let a rename
// through: the real writer refuses, the editor says so once, and the file
// keeps its bytes and bits with nothing left beside it.
TEST_F (PresetFiles, AWriteProtectedPresetIsNeverReplaced)
{
    struct Case
    {
        const char* name;
        bool current;   // the write-protected preset is the current one
        std::function<void (const juce::File&)> save;
    };

    const Case cases[] = {
        { "Save over the current preset", true,
          [&] (const juce::File&)
          {
              actions->save();
              EXPECT_FALSE (rig.dialogs.isWaiting()) << "no dialog for the current preset";
          } },
        { "Save as... onto it, the question answered OK", false,
          [&] (const juce::File& locked)
          {
              // A sibling without the extension, so the dialog did not name the locked file and
              // the question is asked first.
              saveAsAnswering (locked.getSiblingFile (locked.getFileNameWithoutExtension()));
              ASSERT_EQ (rig.messages.questions.size(), 1u);
              EXPECT_TRUE (rig.messages.questions[0].message.contains (locked.getFileName()));
              rig.messages.answer (true);
          } },
    };

    int folderNumber = 0;

    // None of these modes has the owner write bit; 0464 gives the group write, and 0555 adds
    // execute bits.
    for (const int mode : { 0444, 0400, 0555, 0464 })
    {
        for (const auto& k : cases)
        {
            const auto what = juce::String (k.name) + ", mode " + juce::String::formatted ("0%o", mode);
            SCOPED_TRACE (what);
            // Each run gets its own folder, so namesIn sees only this case's file and whatever the
            // save left beside it.
            const auto folder = "case " + juce::String (++folderNumber);
            const auto locked = rig.files.write (folder + "/Locked.vkpreset", "<VKBRINDLE presetName=\"Locked\"/>");
            const auto bytes = locked.loadFileAsString();
            ASSERT_EQ (::chmod (locked.getFullPathName().toRawUTF8(), (mode_t) mode), 0);

            rig.messages.shown.clear();
            rig.messages.questions.clear();
            p.setPresetName ("Current");
            // Empty path in the save-as case, so only the dialog leads to the locked file.
            const auto path = k.current ? locked.getFullPathName() : juce::String();
            p.setCurPresetPath (path);
            p.lastSaveFolder = "/earlier";

            {
                // The save runs inside this scope, with the guard asserted to be in effect; the
                // checks below run after it ends.
                const OrdinaryUser user;
                ASSERT_TRUE (user.isInEffect());
                k.save (locked);
            }

            EXPECT_EQ (locked.loadFileAsString(), bytes);
            // The mode bits are unchanged, and the folder holds nothing but the original file.
            EXPECT_EQ (rig.files.modeOf (folder + "/Locked.vkpreset"), mode);
            EXPECT_EQ (rig.files.namesIn (folder), std::vector<juce::String> { "Locked.vkpreset" });
            EXPECT_EQ (rig.messages.shown.size(), 1u);
            // Guarded so shown[0] is never read when the count check above has already failed.
            if (! rig.messages.shown.empty())
                EXPECT_EQ (rig.messages.shown[0].message, "The preset could not be saved as\n" + locked.getFullPathName());
            EXPECT_EQ (p.getPresetName(), "Current");
            EXPECT_EQ (p.getCurPresetPath(), path);
            EXPECT_EQ (p.lastSaveFolder, "/earlier");
        }
    }
}

TEST_F (PresetFiles, SavingAndLoadingBringsBackEveryParameterAndSnapshot)
{
    juce::Random random (7);

    // Seed 7 fills parameters 3 to 250 with reproducible values before the save.
    for (int i = 3; i < 251; ++i)
        rig.set (i, random.nextFloat());

    const auto values = rig.allValues();
    const auto snapshots = rig.allSnapshots();
    saveAsAnswering (rig.files / "Round");
    const auto file = rig.files / "Round.vkpreset";
    const auto bytes = file.loadFileAsString();

    // The same generator continues, so the new values differ; the ASSERT below confirms it before
    // the load is checked.
    for (int i = 3; i < 251; ++i)
        rig.set (i, random.nextFloat());

    ASSERT_NE (rig.allValues(), values);
    ASSERT_TRUE (actions->loadPreset (file.getFullPathName()));
    EXPECT_EQ (rig.allValues(), values);
    EXPECT_EQ (rig.allSnapshots(), snapshots);

    // Saving again after the load writes the same bytes as the first save.
    actions->save();
    EXPECT_EQ (file.loadFileAsString(), bytes);
}

TEST_F (PresetFiles, AnswersArrivingAfterTheOwnerIsGoneDoNothing)
{
    rig.files.write ("major.vkpreset", "<VKBRINDLE presetName=\"old\"/>");
    const auto before = (rig.files / "major.vkpreset").loadFileAsString();

    actions->saveAs();
    // The actions are destroyed with the dialog still open; the late choice must not write
    // "Late.vkpreset".
    actions.reset();
    rig.dialogs.choose (rig.files / "Late");
    EXPECT_FALSE ((rig.files / "Late.vkpreset").exists());

    actions = std::make_unique<VkPresetFileActions> (rig.processor, rig.dialogs, rig.messages);
    saveAsAnswering (rig.files / "major");
    // This time the actions are destroyed while the overwrite question is pending; a late yes
    // leaves the file and path alone.
    actions.reset();
    rig.messages.answer (true);
    EXPECT_EQ ((rig.files / "major.vkpreset").loadFileAsString(), before);
    EXPECT_EQ (p.getCurPresetPath(), "");
}
