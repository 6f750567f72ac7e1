/*
 * Feeds damaged bytes to the user-file reader and to the two loaders that use it. A cut-off
 * document, one the XML parser loops on, and ones nested too deep must read as null. A cut-off
 * settings file is replaced with a fresh default document, and a looping MIDI-learn file leaves
 * every controller slot empty. Each test deletes what it wrote.
 */
#include <gtest/gtest.h>

#include "parameters/ParamDefinitionTable.h"
#include "parameters/VkMidiLearnHandler.h"
#include "processor/VkPluginStateHandler.h"
#include "storage/VkUserFiles.h"
#include "support/NestedXml.h"

namespace
{
void writeBytes (const juce::File& file, const std::string& bytes)
{
    file.getParentDirectory().createDirectory();
    file.deleteFile();
    // Creating the file first means an empty byte string still leaves an empty file behind, since
    // replaceWithData runs only for non-empty bytes.
    ASSERT_TRUE (file.create().wasOk());
    ASSERT_TRUE (bytes.empty() || file.replaceWithData (bytes.data(), bytes.size()));
}

// Found by the MIDI-learn file fuzzer: the framework's parser loops forever on it.
const std::string parserLoop = "<?x=ml versoin=\"1.0\" encoding=\"UTF-8\"?>\n\n<i><?xml version=\"1.0\" "
                               "encoding=\"UTF-on=\"1.0: e8on=\"1.0\" e8\"?>\n\n\xc4\xb0KBRINDLEA_Mion=\"1.0\" e";
} // namespace

TEST (UserFileDamage, ReadDocumentRejectsCutOffLoopingAndDeepDocuments)
{
    const auto file = juce::File ("~").getChildFile ("damage/doc.xml");

    const std::pair<const char*, std::string> cases[] = {
        { "cut in the root's attributes", "<VKBRINDLE window_width=\"1500\" window_hei" },
        { "cut in a value", "<VKBRINDLE window_width=\"15" },
        { "parser loop", parserLoop },
        { "nested 100000 deep", nestedXml (100000, "VKBRINDLE") },
        { "nested 17 deep", nestedXml (17, "VKBRINDLE") },
    };

    for (const auto& [name, bytes] : cases)
    {
        writeBytes (file, bytes);
        EXPECT_EQ (VkUserFiles::readDocument (file), nullptr) << name;
    }

    // Sixteen levels of nesting are accepted; the 17-level case above is one level past that and
    // is rejected.
    writeBytes (file, nestedXml (16, "VKBRINDLE"));
    EXPECT_NE (VkUserFiles::readDocument (file), nullptr);

    file.getParentDirectory().deleteRecursively();
}

TEST (UserFileDamage, ACutOffSettingsFileIsReplacedByANewOne)
{
    writeBytes (VkUserFiles::getSettingsFile(), "<VKBRINDLE window_width=\"1500\" window_height=\"900\" midisettings_transpass");

    VkPluginStateHandler handler;
    handler.loadSettings();

    // The cut-off file yields nothing, so the members keep their defaults and the file is
    // rewritten as a readable document.
    EXPECT_EQ (handler.windowWidth, handler.defaultWindowWidth);
    EXPECT_EQ (handler.transposerNote.load(), 60);
    EXPECT_NE (VkUserFiles::readDocument (VkUserFiles::getSettingsFile()), nullptr);

    VkUserFiles::getMakerFolder().deleteRecursively();
}

TEST (UserFileDamage, ALoopingMidiTableFileLeavesTheTableEmpty)
{
    writeBytes (VkUserFiles::getMidiTableFile(), parserLoop);

    VkMidiLearnHandler handler;
    ParamDefinitionTable table;
    table.fillDefinitions();
    handler.learnableIds = table.ids;
    handler.loadMidiTable();

    // The table keeps all numControllers slots, and every one stays empty.
    EXPECT_EQ (handler.ccTable.size(), VkMidiLearnHandler::numControllers);
    for (const auto& id : handler.ccTable)
        EXPECT_TRUE (id.isEmpty());

    VkUserFiles::getMakerFolder().deleteRecursively();
}
