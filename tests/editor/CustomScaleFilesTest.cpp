/*
 * Drives VkCustomScaleFiles through the rig's scripted file dialogs and message boxes, then checks
 * the twelve custom-key parameters and the files left on disk. The fixture builds the object from
 * the rig's processor, dialogs and messages. Its helpers read and set all twelve keys and answer
 * one save dialog. Each test first calls save, load or loadFile, then answers whatever dialog or
 * question that call left waiting, and only then checks keys, files and shown messages.
 */
#include <gtest/gtest.h>

#include "EditorServicesRig.h"
#include "editor/VkCustomScaleFiles.h"
#include "storage/VkUserFiles.h"
#include "support/OrdinaryUser.h"

#include <vector>

#include <sys/stat.h>

namespace
{
using Keys = std::array<float, 12>;

struct CustomScaleFiles : public ::testing::Test
{
    EditorServicesRig rig;
    // Held through a unique_ptr so a test can destroy it while its dialogs are still waiting for
    // an answer.
    std::unique_ptr<VkCustomScaleFiles> files =
        std::make_unique<VkCustomScaleFiles> (rig.processor, rig.dialogs, rig.messages);
    const int rootIndex = rig.processor.getParamIndex ("brindle_customscaleroot");
    const int switchIndex = rig.processor.getParamIndex ("brindle_customscale");

    Keys keys() const
    {
        Keys k {};
        // Key numbers 1 to 12 map to array slots 0 to 11.
        for (int i = 0; i < 12; ++i)
            k[(size_t) i] = rig.value (ParamDefinitionTable::customKeyIndex (i + 1));
        return k;
    }

    void setKeys (const Keys& k)
    {
        for (int i = 0; i < 12; ++i)
            rig.set (ParamDefinitionTable::customKeyIndex (i + 1), k[(size_t) i]);
    }

    // ASSERT_TRUE in a void helper returns only from the helper, so a caller goes on after a
    // failure here.
    void saveAnswering (const juce::File& chosen)
    {
        files->saveCustomScale();
        ASSERT_TRUE (rig.dialogs.isWaiting());
        rig.dialogs.choose (chosen);
    }
};

// Keys 1, 5 and 8 on.
const Keys triad { 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0 };
const Keys allOn { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 };
} // namespace

// Saving writes the keys alone. Loading then sets them back to the triad and leaves root and
// switch at 0.25 and 0, the values set after the save.
TEST_F (CustomScaleFiles, TheKeysAreSavedAndLoadedBackWithoutRootOrSwitch)
{
    ASSERT_GE (rootIndex, 0);
    ASSERT_GE (switchIndex, 0);
    setKeys (triad);
    rig.set (rootIndex, 0.5f);
    rig.set (switchIndex, 1.0f);

    // The name is chosen without an extension, and the file checked below carries
    // ".vkcustomscale".
    saveAnswering (rig.files / "triad");
    const auto file = rig.files / "triad.vkcustomscale";
    const auto stored = VkUserFiles::readDocument (file);
    ASSERT_NE (stored, nullptr);
    EXPECT_EQ (stored->getTagName(), "VKCUSTOMSCALE");
    EXPECT_EQ (stored->getNumAttributes(), 1);
    // The triad's twelve values joined by underscores form the single attribute.
    EXPECT_EQ (stored->getStringAttribute ("customscale"), "1_0_0_0_1_0_0_1_0_0_0_0");

    setKeys (allOn);
    rig.set (rootIndex, 0.25f);
    rig.set (switchIndex, 0.0f);
    files->loadCustomScale();
    rig.dialogs.choose (file);
    EXPECT_EQ (keys(), triad);
    EXPECT_EQ (rig.value (rootIndex), 0.25f);
    EXPECT_EQ (rig.value (switchIndex), 0.0f);

    // asked keeps every dialog request in order: [0] is the save, [1] the first load and [2] the
    // second load.
    const auto& save = rig.dialogs.asked[0];
    EXPECT_EQ (save.kind, ScriptedFileDialogs::Kind::save);
    EXPECT_EQ (save.request.title, "save custom scale as...");
    EXPECT_EQ (save.request.filePattern, "*.vkcustomscale");
    EXPECT_EQ (save.request.startFolder, rig.files.folder);
    const auto& load = rig.dialogs.asked[1];
    EXPECT_EQ (load.kind, ScriptedFileDialogs::Kind::open);
    EXPECT_EQ (load.request.title, "choose a custom scale preset");
    EXPECT_EQ (load.request.filePattern, "*.vkcustomscale");

    ASSERT_TRUE ((rig.files / "saved").createDirectory().wasOk());
    // Once lastSaveFolder is set, the load dialog opens there. Cancelling it changes no key and
    // shows no message.
    rig.processor.lastSaveFolder = (rig.files / "saved").getFullPathName();
    files->loadCustomScale();
    rig.dialogs.cancel();
    EXPECT_EQ (rig.dialogs.asked[2].request.startFolder, rig.files / "saved");
    EXPECT_EQ (keys(), triad);
    EXPECT_TRUE (rig.messages.shown.empty());
}

TEST_F (CustomScaleFiles, TokensReadAsNumbersClampedIntoTheKeyRange)
{
    struct Case { const char* document; Keys expected; };
    // Expected readings: a missing attribute turns every key on, and a short list leaves the
    // remaining keys at 0. In "2_x_nan_inf_-1", 2 and inf give 1, x, nan and -1 give 0. The tag
    // name matches in lower case, but an upper-case attribute name is not read. Only the first
    // twelve tokens count, and a child element is ignored.
    const Case cases[] = {
        { "<VKCUSTOMSCALE/>", allOn },
        { "<VKCUSTOMSCALE customscale=\"1_1_1\"/>", { 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "<VKCUSTOMSCALE customscale=\"\"/>", {} },
        { "<VKCUSTOMSCALE customscale=\"1__1\"/>", { 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "<VKCUSTOMSCALE customscale=\"2_x_nan_inf_-1\"/>", { 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "<vkcustomscale customscale=\"0_1\"/>", { 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "<VKCUSTOMSCALE customscale=\"&quot;1_0&quot;_1\"/>", { 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "<VKCUSTOMSCALE CUSTOMSCALE=\"0\"/>", allOn },
        { "<VKCUSTOMSCALE customscale=\"0_0_0_0_0_0_0_0_0_0_0_0_1_1\"><x/></VKCUSTOMSCALE>", {} },
    };

    for (const auto& k : cases)
    {
        // Every key starts at 0.5, so any key a load left untouched would fail the comparison;
        // each case must set all twelve.
        setKeys ({ 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f });
        const auto file = rig.files.write ("case.vkcustomscale", k.document);
        EXPECT_TRUE (files->loadFile (file)) << k.document;
        EXPECT_EQ (keys(), k.expected) << k.document;
    }

    EXPECT_TRUE (rig.messages.shown.empty());
}

TEST_F (CustomScaleFiles, AFileThatIsNoCustomScaleIsReportedAndChangesNothing)
{
    // A wrong root tag, text that is no XML, a document type with an entity, and a start tag cut
    // off before its end: each is reported once and changes no key.
    const char* const cases[] = {
        "<OTHER customscale=\"0_0_0\"/>",
        "not xml at all",
        "<!DOCTYPE VKCUSTOMSCALE [<!ENTITY e \"0\">]><VKCUSTOMSCALE customscale=\"&e;\"/>",
        "<VKCUSTOMSCALE customscale=\"0_0\"",
    };

    setKeys (triad);

    for (const auto* text : cases)
    {
        rig.messages.shown.clear();
        EXPECT_FALSE (files->loadFile (rig.files.write ("bad.vkcustomscale", text))) << text;
        EXPECT_EQ (rig.messages.shown.size(), 1u) << text;
        EXPECT_EQ (keys(), triad) << text;
    }

    rig.messages.shown.clear();
    // The padding alone is 1 << 20 bytes, so the file exceeds that size.
    const auto oversized = "<VKCUSTOMSCALE customscale=\"0\" pad=\"" + juce::String::repeatedString ("x", 1 << 20) + "\"/>";
    EXPECT_FALSE (files->loadFile (rig.files.write ("big.vkcustomscale", oversized)));
    EXPECT_FALSE (files->loadFile (rig.files / "missing.vkcustomscale"));
    EXPECT_FALSE (files->loadFile (rig.files.folder));
    const auto pipe = rig.files / "Fifo.vkcustomscale";
    // A named pipe is no regular file; loading it must fail and be reported like the others.
    ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
    EXPECT_FALSE (files->loadFile (pipe));
    // One message each for the oversized file, the missing file, the folder and the pipe.
    EXPECT_EQ (rig.messages.shown.size(), 4u);
    EXPECT_EQ (keys(), triad);
}

TEST_F (CustomScaleFiles, ReplacingAFileTheDialogDidNotNameIsAskedAndAFailedWriteReported)
{
    const auto major = rig.files.write ("major.vkcustomscale", "<VKCUSTOMSCALE customscale=\"1_0_1_0_1_1_0_1_0_1_0_1\"/>");
    const auto before = major.loadFileAsString();
    setKeys (triad);

    // "major" gains the extension and then names an existing file the dialog did not name, so a
    // question comes; answering no leaves its bytes.
    saveAnswering (rig.files / "major");
    ASSERT_EQ (rig.messages.questions.size(), 1u);
    rig.messages.answer (false);
    EXPECT_EQ (major.loadFileAsString(), before);

    // A name chosen with its extension raises no further question, and the file is written under
    // exactly that name.
    saveAnswering (rig.files / "Major.VkCustomScale");
    EXPECT_EQ (rig.messages.questions.size(), 1u);
    EXPECT_TRUE ((rig.files / "Major.VkCustomScale").existsAsFile());

    rig.files.write ("blocker", "a file where a folder should be");
    // "blocker" is a file, so nothing can be made below it; the one message names the path.
    saveAnswering (rig.files / "blocker/scale");
    ASSERT_EQ (rig.messages.shown.size(), 1u);
    EXPECT_TRUE (rig.messages.shown[0].message.contains ("blocker"));

    // With a writer that always fails, the save is reported and the existing file keeps its bytes.
    files->writer = [] (const juce::XmlElement&, const juce::File&) { return false; };
    saveAnswering (major);
    EXPECT_EQ (rig.messages.shown.size(), 2u);
    EXPECT_EQ (major.loadFileAsString(), before);
}

// A custom scale the user write-protected (no write bit for its owner,
// whatever the group's) is never replaced, though its folder would let a
// rename through: the real writer refuses, the editor says so once, and the
// file keeps its bytes and bits with nothing left beside it.
TEST_F (CustomScaleFiles, AWriteProtectedCustomScaleIsNeverReplaced)
{
    setKeys (triad);
    int folderNumber = 0;

    // No mode gives the owner write permission; 0555 adds execute bits, and 0464 gives the group
    // write permission.
    for (const int mode : { 0444, 0400, 0555, 0464 })
    {
        SCOPED_TRACE ("mode " + juce::String::formatted ("0%o", mode));
        const auto folder = "case " + juce::String (++folderNumber);
        const auto locked = rig.files.write (folder + "/major.vkcustomscale",
                                             "<VKCUSTOMSCALE customscale=\"1_0_1_0_1_1_0_1_0_1_0_1\"/>");
        const auto bytes = locked.loadFileAsString();
        ASSERT_EQ (::chmod (locked.getFullPathName().toRawUTF8(), (mode_t) mode), 0);
        rig.messages.shown.clear();
        rig.messages.questions.clear();

        {
            const OrdinaryUser user;
            ASSERT_TRUE (user.isInEffect());
            // The question is asked and answered yes inside the OrdinaryUser scope, yet the write
            // must still fail.
            saveAnswering (locked.getSiblingFile ("major"));
            ASSERT_EQ (rig.messages.questions.size(), 1u);
            EXPECT_TRUE (rig.messages.questions[0].message.contains ("major.vkcustomscale"));
            rig.messages.answer (true);
        }

        // Same bytes, same mode and no other name in the folder: nothing was written or left
        // beside the file.
        EXPECT_EQ (locked.loadFileAsString(), bytes);
        EXPECT_EQ (rig.files.modeOf (folder + "/major.vkcustomscale"), mode);
        EXPECT_EQ (rig.files.namesIn (folder), std::vector<juce::String> { "major.vkcustomscale" });
        EXPECT_EQ (rig.messages.shown.size(), 1u);
        if (! rig.messages.shown.empty())
            EXPECT_EQ (rig.messages.shown[0].message, "The custom scale could not be saved as\n" + locked.getFullPathName());
        EXPECT_EQ (keys(), triad);
    }
}

TEST_F (CustomScaleFiles, ALoadCanBeUndone)
{
    auto& p = rig.processor;
    setKeys (triad);
    p.valueTreeState->copyState();
    // The load's parameter changes join this transaction, so one undo brings back the triad.
    p.undoManager->beginNewTransaction();

    ASSERT_TRUE (files->loadFile (rig.files.write ("all.vkcustomscale", "<VKCUSTOMSCALE/>")));
    ASSERT_EQ (keys(), allOn);
    p.valueTreeState->copyState();   // what the parameter state's own timer does

    ASSERT_TRUE (p.undoManager->canUndo());
    p.undoManager->undo();
    EXPECT_EQ (keys(), triad);
}

TEST_F (CustomScaleFiles, AnswersArrivingAfterTheOwnerIsGoneDoNothing)
{
    setKeys (triad);
    const auto all = rig.files.write ("all.vkcustomscale", "<VKCUSTOMSCALE/>");

    // Both calls leave a dialog waiting. Destroying the owner first means neither answer below may
    // touch the keys or write "late.vkcustomscale".
    files->loadCustomScale();
    files->saveCustomScale();
    files.reset();
    rig.dialogs.choose (all);
    rig.dialogs.choose (rig.files / "late");

    EXPECT_EQ (keys(), triad);
    EXPECT_FALSE ((rig.files / "late.vkcustomscale").exists());
}
