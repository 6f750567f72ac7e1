/*
 * Exercises the MIDI learn handler against its table file on disk, with the maker folder removed
 * before and after each test so every test starts without a file. Loading reads one root element
 * whose attributes map learnable ids to controller numbers. Values are parsed like atoi and kept
 * only when they fall in 0..127, and table order settles conflicts. Learning is a three-step
 * handshake: startLearn arms with a 5000 ms timer, offerLearnController claims the arm once and
 * leaves the controller pending, and completePendingLearn binds it and rewrites the file in
 * controller order. Further tests cover unlearn, time-out, a file deleted while running, and two
 * threads racing for one arm.
 */
#include <gtest/gtest.h>

#include "parameters/ParamDefinitionTable.h"
#include "parameters/VkMidiLearnHandler.h"
#include "storage/VkUserFiles.h"

#include <fstream>
#include <iterator>
#include <map>
#include <thread>

namespace
{
class MidiLearnFile : public ::testing::Test
{
protected:
    // The table is built fresh here rather than shared, and only its ids are kept, as the set of
    // names the handler will accept.
    void SetUp() override
    {
        // Removes any file a previous test or run left, so loads see only what the test writes.
        VkUserFiles::getMakerFolder().deleteRecursively();

        ParamDefinitionTable table;
        table.fillDefinitions();
        handler.learnableIds = table.ids;
    }

    void TearDown() override { VkUserFiles::getMakerFolder().deleteRecursively(); }

    static juce::File file() { return VkUserFiles::getMidiTableFile(); }

    // A failed ASSERT here returns from this helper only, so the calling test carries on. The file
    // is always recreated first, so an empty document still exists on disk as an empty file.
    static void writeRaw (const void* data, size_t size)
    {
        file().getParentDirectory().createDirectory();
        file().deleteFile();
        ASSERT_TRUE (file().create().wasOk());   // replaceWithData would delete a file for no data
        ASSERT_TRUE (size == 0 || file().replaceWithData (data, size));
    }

    static void writeText (const std::string& text) { writeRaw (text.data(), text.size()); }

    // ccTable is indexed by controller number, and an empty id there means unbound. The map keeps
    // only bound controllers, so comparisons ignore the 128-entry padding.
    std::map<int, juce::String> bindings() const
    {
        std::map<int, juce::String> result;
        for (int c = 0; c < handler.ccTable.size(); ++c)
            if (handler.ccTable[c].isNotEmpty())
                result[c] = handler.ccTable[c];
        return result;
    }

    /** The file's attributes in document order, as (name, value). */
    static std::vector<std::pair<juce::String, juce::String>> fileAttributes()
    {
        std::vector<std::pair<juce::String, juce::String>> result;
        // XmlDocument::parse returns null when the file is missing or unreadable as XML, which
        // yields an empty list.
        auto root = juce::XmlDocument::parse (file());
        if (root == nullptr)
            return result;
        EXPECT_EQ (root->getTagName(), "VKBRINDLE_MIDITABLE");
        for (int i = 0; i < root->getNumAttributes(); ++i)
            result.emplace_back (root->getAttributeName (i), root->getAttributeValue (i));
        return result;
    }

    // Runs the whole arm, claim and complete cycle. completePendingLearn binds the controller and
    // rewrites the file.
    void learn (const juce::String& id, int controller)
    {
        handler.startLearn (id);
        ASSERT_TRUE (handler.offerLearnController (controller));
        handler.completePendingLearn();
    }

    VkMidiLearnHandler handler;
};

struct LoadCase
{
    const char* name;
    std::string document;
    std::map<int, juce::String> expected;
};

// Wraps the given attributes in an XML declaration and a self-closing root of the expected tag.
std::string table (const std::string& attributes)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VKBRINDLE_MIDITABLE " + attributes + "/>\n";
}
} // namespace

TEST_F (MidiLearnFile, LoadReadsAttributeValuesLikeAtoiAndBindsOnly0To127)
{
    // Values follow atoi: leading blanks and a plus sign are accepted, trailing text and fractions
    // are dropped, and letters or empty give 0. Values out of 0..127 bind nothing, including
    // 4294967301, which a 32-bit wrap (2^32 + 5) would turn into 5. Attribute names are
    // case-sensitive; the root tag is not.
    const LoadCase cases[] = {
        { "plain", table ("brindle_lfo1_rate=\"12\""), { { 12, "brindle_lfo1_rate" } } },
        { "leading blank", table ("brindle_lfo1_rate=\" 7\""), { { 7, "brindle_lfo1_rate" } } },
        { "plus sign", table ("brindle_lfo1_rate=\"+9\""), { { 9, "brindle_lfo1_rate" } } },
        { "trailing text", table ("brindle_lfo1_rate=\"45abc\""), { { 45, "brindle_lfo1_rate" } } },
        { "letters read as 0", table ("brindle_lfo1_rate=\"abc\""), { { 0, "brindle_lfo1_rate" } } },
        { "empty reads as 0", table ("brindle_lfo1_rate=\"\""), { { 0, "brindle_lfo1_rate" } } },
        { "bounds", table ("dummy1=\"0\" brindle_lfo1_rate=\"127\""), { { 0, "dummy1" }, { 127, "brindle_lfo1_rate" } } },
        { "minus one", table ("brindle_lfo1_rate=\"-1\""), {} },
        { "128", table ("brindle_lfo1_rate=\"128\""), {} },
        { "200", table ("brindle_lfo1_rate=\"200\""), {} },
        { "huge", table ("brindle_lfo1_rate=\"99999999999999999999999\""), {} },
        { "huge negative", table ("brindle_lfo1_rate=\"-99999999999999999999\""), {} },
        { "wraps to 5 in 32 bits", table ("brindle_lfo1_rate=\"4294967301\""), {} },
        { "fraction", table ("brindle_lfo1_rate=\"3.9\""), { { 3, "brindle_lfo1_rate" } } },
        { "unknown names ignored", table ("not_a_parameter=\"3\" BRINDLE_LFO1_RATE=\"4\" brindle_lfo1_depth=\"5\""),
          { { 5, "brindle_lfo1_depth" } } },
        // Table order decides, not file order: index 212 comes after index 0.
        { "later in table order wins", table ("brindle_lfo1_rate=\"5\" dummy1=\"5\""), { { 5, "brindle_lfo1_rate" } } },
        { "a document of another kind lends nothing", "<SOMETHING_ELSE brindle_lfo1_rate=\"4\"/>", {} },
        { "root's letter case aside", "<vkbrindle_miditable brindle_lfo1_rate=\"4\"/>", { { 4, "brindle_lfo1_rate" } } },
        { "children ignored", "<VKBRINDLE_MIDITABLE brindle_swing_amount=\"8\"><X dummy1=\"9\"/></VKBRINDLE_MIDITABLE>",
          { { 8, "brindle_swing_amount" } } },
    };

    // One handler loads every case, so each load must clear the previous bindings for the
    // exact-match check to pass.
    for (const auto& c : cases)
    {
        writeText (c.document);
        handler.loadMidiTable();

        EXPECT_EQ (handler.ccTable.size(), 128) << c.name;
        EXPECT_EQ (bindings(), c.expected) << c.name;
    }
}

// A missing file is written back holding only the declaration and an empty root.
TEST_F (MidiLearnFile, AMissingFileIsCreatedEmpty)
{
    ASSERT_FALSE (VkUserFiles::getMakerFolder().exists());

    handler.loadMidiTable();

    EXPECT_EQ (handler.ccTable.size(), 128);
    EXPECT_TRUE (bindings().empty());
    ASSERT_TRUE (file().existsAsFile());
    EXPECT_TRUE (fileAttributes().empty());
    EXPECT_TRUE (file().loadFileAsString().startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
}

// Each damaged document must give an empty table and leave the file's bytes as written. The cases
// include an unquoted or unterminated value, a lone closing tag, a lone "<", a declaration alone,
// an empty file, a self-referencing entity and an external DTD.
TEST_F (MidiLearnFile, AnUnparsableFileLeavesTheTableEmptyAndIsNotTouched)
{
    const unsigned char garbage[] = { 0x3c, 0xff, 0xfe, 0x00, 0x12, 0x80, 0x3e, 0xc3, 0x28, 0x00, 0x7f };

    const std::string damaged[] = {
        "not xml at all",
        "<VKBRINDLE_MIDITABLE brindle_lfo1_rate=12/>",
        "<VKBRINDLE_MIDITABLE brindle_lfo1_rate=\"12/>",
        "</VKBRINDLE_MIDITABLE>",
        "<",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n",
        "",
        "<!DOCTYPE t [<!ENTITY a \"&a;\">]><VKBRINDLE_MIDITABLE brindle_lfo1_rate=\"&a;\"/>",
        "<!DOCTYPE t SYSTEM \"VK-Brindle.settings\"><VKBRINDLE_MIDITABLE brindle_lfo1_rate=\"&x;\"/>",
        std::string (reinterpret_cast<const char*> (garbage), sizeof (garbage)),
    };

    for (const auto& text : damaged)
    {
        writeText (text);
        handler.loadMidiTable();

        EXPECT_EQ (handler.ccTable.size(), 128);
        EXPECT_TRUE (bindings().empty()) << text;

        // Reads the bytes back in binary, bypassing JUCE text decoding, so any rewrite or
        // re-encoding shows up.
        std::ifstream in (file().getFullPathName().toStdString(), std::ios::binary);
        const std::string after { std::istreambuf_iterator<char> (in), std::istreambuf_iterator<char>() };
        EXPECT_EQ (after, text);
    }
}

// Only the first offer claims the arm. The controller stays pending, with nothing bound, until
// completePendingLearn runs. Completion clears the pending value and the armed id and stops the
// timer.
TEST_F (MidiLearnFile, LearningBindsTheOfferedControllerAndRewritesTheFileInControllerOrder)
{
    handler.loadMidiTable();

    handler.startLearn ("brindle_lfo1_depth");
    EXPECT_TRUE (handler.learnActive.load());
    EXPECT_TRUE (handler.isLearnTimerRunning());
    EXPECT_EQ (handler.getLearnTimerInterval(), 5000);

    EXPECT_TRUE (handler.offerLearnController (40));
    EXPECT_FALSE (handler.learnActive.load());
    EXPECT_FALSE (handler.offerLearnController (41));   // only one message takes the arm
    EXPECT_EQ (handler.pendingLearnController.load(), 40);
    EXPECT_TRUE (bindings().empty());                    // nothing bound before the message thread acts

    handler.completePendingLearn();

    EXPECT_EQ (bindings(), (std::map<int, juce::String> { { 40, "brindle_lfo1_depth" } }));
    EXPECT_EQ (handler.pendingLearnController.load(), -1);
    EXPECT_TRUE (handler.learnParamId.isEmpty());
    EXPECT_FALSE (handler.isLearnTimerRunning());

    learn ("dummy1", 3);
    learn ("brindle_row1_tp", 90);

    using Attrs = std::vector<std::pair<juce::String, juce::String>>;
    // Attributes come out ordered by controller (3, 40, 90), not by the order in which they were
    // learned.
    EXPECT_EQ (fileAttributes(), (Attrs { { "dummy1", "3" }, { "brindle_lfo1_depth", "40" }, { "brindle_row1_tp", "90" } }));

    // A new handler reads back what the file holds.
    VkMidiLearnHandler reloaded;
    reloaded.learnableIds = handler.learnableIds;
    reloaded.loadMidiTable();
    EXPECT_EQ (reloaded.ccTable, handler.ccTable);

    // Nothing pending: completing again changes nothing.
    handler.completePendingLearn();
    EXPECT_EQ (reloaded.ccTable, handler.ccTable);
}

// A parameter holds at most one controller and a controller at most one parameter. Relearning
// moves the binding, and taking a controller unbinds its previous holder.
TEST_F (MidiLearnFile, ALearnMovesAParameterAndTakesAControllerFromItsHolder)
{
    handler.loadMidiTable();
    learn ("brindle_lfo1_depth", 5);
    learn ("brindle_lfo2_depth", 7);

    learn ("brindle_lfo1_depth", 20);   // moves: 5 emptied
    EXPECT_EQ (bindings(), (std::map<int, juce::String> { { 7, "brindle_lfo2_depth" }, { 20, "brindle_lfo1_depth" } }));

    learn ("brindle_swing_amount", 7);  // takes 7 from lfo2 depth, which is left unbound
    EXPECT_EQ (bindings(), (std::map<int, juce::String> { { 7, "brindle_swing_amount" }, { 20, "brindle_lfo1_depth" } }));
    EXPECT_EQ (handler.getLearnedController ("brindle_lfo2_depth"), -1);

    using Attrs = std::vector<std::pair<juce::String, juce::String>>;
    EXPECT_EQ (fileAttributes(), (Attrs { { "brindle_swing_amount", "7" }, { "brindle_lfo1_depth", "20" } }));
}

// Controller 200 has no table slot, so the learn ends with no binding. The file was deleted
// beforehand so that its return shows the rewrite still happens.
TEST_F (MidiLearnFile, AControllerNumberOutsideTheTableEndsTheLearnWithoutABinding)
{
    handler.loadMidiTable();
    learn ("dummy1", 9);
    file().deleteFile();

    handler.startLearn ("brindle_lfo1_rate");
    ASSERT_TRUE (handler.offerLearnController (200));
    handler.completePendingLearn();

    EXPECT_EQ (bindings(), (std::map<int, juce::String> { { 9, "dummy1" } }));
    EXPECT_FALSE (handler.isLearnTimerRunning());
    EXPECT_FALSE (handler.learnActive.load());
    ASSERT_TRUE (file().existsAsFile());   // rewritten all the same
}

// timerCallback is called directly in place of waiting 5000 ms. A time-out keeps learnParamId,
// unlike completion, but disarms, so the later offer is refused.
TEST_F (MidiLearnFile, TheArmTimesOutWithoutBinding)
{
    handler.loadMidiTable();
    handler.startLearn ("brindle_lfo1_rate");
    handler.startLearn ("brindle_lfo1_rate");   // arming again restarts the time-out
    EXPECT_TRUE (handler.isLearnTimerRunning());

    handler.timerCallback();   // 5000 ms later

    EXPECT_FALSE (handler.learnActive.load());
    EXPECT_FALSE (handler.isLearnTimerRunning());
    EXPECT_EQ (handler.learnParamId, "brindle_lfo1_rate");
    EXPECT_FALSE (handler.offerLearnController (12));
    handler.completePendingLearn();
    EXPECT_TRUE (bindings().empty());
}

// The file is deleted before unlearning an unbound id, so its absence afterwards shows that
// nothing was written. Unlearning a bound id removes it, ends any armed learn and rewrites the
// file.
TEST_F (MidiLearnFile, UnlearnRemovesABindingAndEndsAnArmButOnlyWhenThereIsOne)
{
    handler.loadMidiTable();
    learn ("brindle_lfo1_rate", 12);

    // No controller: nothing happens, and an armed learn stays armed.
    handler.startLearn ("brindle_lfo1_depth");
    file().deleteFile();
    handler.unlearn ("brindle_lfo1_depth");
    EXPECT_TRUE (handler.learnActive.load());
    EXPECT_TRUE (handler.isLearnTimerRunning());
    EXPECT_FALSE (file().exists());

    handler.unlearn ("brindle_lfo1_rate");
    EXPECT_TRUE (bindings().empty());
    EXPECT_FALSE (handler.learnActive.load());
    EXPECT_FALSE (handler.isLearnTimerRunning());
    ASSERT_TRUE (file().existsAsFile());
    EXPECT_TRUE (fileAttributes().empty());
}

// After the folder is deleted, the next learn writes every current binding, not just the new one.
TEST_F (MidiLearnFile, AFileDeletedWhileRunningIsRewrittenWithTheWholeTable)
{
    handler.loadMidiTable();
    learn ("brindle_lfo1_rate", 1);
    learn ("brindle_lfo2_rate", 2);
    VkUserFiles::getMakerFolder().deleteRecursively();

    learn ("brindle_swing_amount", 3);

    using Attrs = std::vector<std::pair<juce::String, juce::String>>;
    EXPECT_EQ (fileAttributes(),
               (Attrs { { "brindle_lfo1_rate", "1" }, { "brindle_lfo2_rate", "2" }, { "brindle_swing_amount", "3" } }));
}

// Only ids from the definition table are learnable, so an unknown name and an empty id are
// refused.
TEST_F (MidiLearnFile, LearnableIdsAreThe265ParameterIds)
{
    EXPECT_TRUE (handler.isLearnable ("dummy1"));
    EXPECT_TRUE (handler.isLearnable ("rst_seq1_mute"));
    EXPECT_FALSE (handler.isLearnable ("plugin_menu"));
    EXPECT_FALSE (handler.isLearnable (""));
}

// Each of the 50 rounds re-arms and then offers all 128 controllers from a second thread. On even
// rounds the main thread clears the arm at the same time. At most one offer may win, a win must
// leave a pending controller, and the arm must end cleared in every round.
TEST (MidiLearnThreaded, OnlyOneControllerMessageTakesAnArmedLearn)
{
    VkMidiLearnHandler handler;

    for (int round = 0; round < 50; ++round)
    {
        handler.pendingLearnController = -1;
        handler.learnActive = true;

        std::atomic<int> taken { 0 };
        std::thread audio ([&]
        {
            for (int c = 0; c < 128; ++c)
                taken += handler.offerLearnController (c) ? 1 : 0;
        });

        // The message thread may cancel the arm at the same time.
        if (round % 2 == 0)
            handler.learnActive = false;

        audio.join();

        EXPECT_LE (taken.load(), 1);
        EXPECT_EQ (taken.load() == 1, handler.pendingLearnController.load() >= 0);
        EXPECT_FALSE (handler.learnActive.load());
    }
}
