/*
 * Tests how VkPluginStateHandler reads and writes the per-user settings file: a root element with
 * one attribute per setting and no children. The SettingsFile fixture deletes the whole folder
 * before and after each test, writes raw text, and reads back the attributes in document order.
 * Tests therefore check both the handler's members and the exact attribute order and values left
 * on disk. Loading takes valid values, replaces out-of-range ones and writes them back, and keeps
 * unknown attributes. A damaged document is copied aside and rewritten. A load of a valid file
 * writes nothing, and each store touches only its own attribute.
 */
#include <gtest/gtest.h>

#include "processor/VkPluginStateHandler.h"
#include "storage/VkUserFiles.h"

#include <climits>
#include <cstring>
#include <functional>

namespace
{
using Attrs = std::vector<std::pair<juce::String, juce::String>>;

class SettingsFile : public ::testing::Test
{
protected:
    // With the folder gone, each test starts with no settings file, which is the first-start case.
    void SetUp() override { VkUserFiles::getMakerFolder().deleteRecursively(); }
    void TearDown() override { VkUserFiles::getMakerFolder().deleteRecursively(); }

    static juce::File file() { return VkUserFiles::getSettingsFile(); }

    static void writeText (const std::string& text)
    {
        file().getParentDirectory().createDirectory();
        file().deleteFile();
        ASSERT_TRUE (file().create().wasOk());   // replaceWithData would delete a file for no data
        ASSERT_TRUE (text.empty() || file().replaceWithData (text.data(), text.size()));
    }

    // When parsing fails, the EXPECT records the failure and an empty list is returned, so the
    // caller's comparison also fails instead of dereferencing null.
    static Attrs fileAttributes()
    {
        Attrs result;
        auto root = juce::XmlDocument::parse (file());
        EXPECT_NE (root, nullptr);
        if (root == nullptr)
            return result;
        EXPECT_EQ (root->getTagName(), "VKBRINDLE");
        EXPECT_EQ (root->getNumChildElements(), 0);
        for (int i = 0; i < root->getNumAttributes(); ++i)
            result.emplace_back (root->getAttributeName (i), root->getAttributeValue (i));
        return result;
    }

    // Built from the home-relative path rather than from VkUserFiles, so the tests check the
    // location itself and not only agreement with the code under test.
    static juce::String defaultPresetFolder()
    {
        return juce::File ("~/.local/share/Velkor/VK-Brindle/Presets").getFullPathName();
    }
};

// Expected handler values, in the order width, height, transposer note, the three re-trigger
// notes, skin, base note.
struct Members
{
    int width, height, transposer, retrigger1, retrigger2, retrigger3, skin, base;
    const char* presetLocation;   // nullptr: the default preset folder
};

void expectMembers (const VkPluginStateHandler& h, const Members& m, const char* name)
{
    EXPECT_EQ (h.windowWidth, m.width) << name;
    EXPECT_EQ (h.windowHeight, m.height) << name;
    EXPECT_EQ (h.transposerNote.load(), m.transposer) << name;
    EXPECT_EQ (h.retriggerNotes[0].load(), m.retrigger1) << name;
    EXPECT_EQ (h.retriggerNotes[1].load(), m.retrigger2) << name;
    EXPECT_EQ (h.retriggerNotes[2].load(), m.retrigger3) << name;
    EXPECT_EQ (h.skinColour, m.skin) << name;
    EXPECT_EQ (h.baseMidiNote.load(), m.base) << name;
    // A null presetLocation in the expectation stands for the default folder that VkUserFiles
    // reports.
    const auto defaultFolder = VkUserFiles::getDefaultPresetFolder().getFullPathName();
    EXPECT_EQ (h.presetLocation.toString(), m.presetLocation != nullptr ? juce::String (m.presetLocation) : defaultFolder) << name;
}

/** Whatever the file held, nothing outside its range reaches the processor. */
void expectInRange (const VkPluginStateHandler& h, const char* name)
{
    // The bounds every load must leave: width and height from 1 to the handler's maxima,
    // transposer 0 to 127, re-trigger notes -1 to 127.
    EXPECT_TRUE (h.windowWidth > 0 && h.windowWidth <= VkPluginStateHandler::maxWindowWidth) << name;
    EXPECT_TRUE (h.windowHeight > 0 && h.windowHeight <= VkPluginStateHandler::maxWindowHeight) << name;
    EXPECT_TRUE (h.transposerNote >= 0 && h.transposerNote <= 127) << name;
    for (const auto& note : h.retriggerNotes)
        EXPECT_TRUE (note >= -1 && note <= 127) << name;
}

std::string settings (const std::string& attributes)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VKBRINDLE " + attributes + "/>\n";
}

// Every value is in range; re-trigger notes 2 and 3 sit at the two edges, -1 and 127.
const char* const validAttributes =
    "presetLocation=\"/p\" window_width=\"800\" window_height=\"500\" midisettings_transpassignednote=\"48\" "
    "skincolor=\"2\" midisettings_retriggernote1=\"36\" midisettings_retriggernote2=\"-1\" "
    "midisettings_retriggernote3=\"127\" basemidinote=\"24\"";

const Attrs validFile = { { "presetLocation", "/p" },
                          { "window_width", "800" },
                          { "window_height", "500" },
                          { "midisettings_transpassignednote", "48" },
                          { "skincolor", "2" },
                          { "midisettings_retriggernote1", "36" },
                          { "midisettings_retriggernote2", "-1" },
                          { "midisettings_retriggernote3", "127" },
                          { "basemidinote", "24" } };

const Members validMembers { 800, 500, 48, 36, -1, 127, 2, 24, "/p" };

/** The valid document with one attribute's text replaced. */
std::string validWith (const std::string& name, const std::string& value)
{
    // Replaces the text between the attribute's quotes. For example, validWith ("window_width",
    // "0") turns window_width="800" into window_width="0". The name must occur in validAttributes.
    std::string text = validAttributes;
    const auto start = text.find (name + "=\"");
    const auto valueStart = start + name.size() + 2;
    text.replace (valueStart, text.find ('"', valueStart) - valueStart, value);
    return settings (text);
}

std::string validWithout (const std::string& name)
{
    std::string text = validAttributes;
    const auto start = text.find (name + "=\"");
    // Erases from the name through its closing quote, so the separating space stays and the
    // document still parses.
    const auto end = text.find ('"', start + name.size() + 2) + 1;
    text.erase (start, end - start);
    return settings (text);
}

// Builds the attributes expected on disk after a load. It starts from validFile minus any removed
// name, then applies each change in place or appends it in the order given. For example, fileWith
// ({ { "window_height", "684" }, { "window_width", "1126" } }, "window_width") replaces the height
// in place and appends the width last.
Attrs fileWith (std::initializer_list<std::pair<const char*, const char*>> changes, const char* removed = nullptr)
{
    Attrs result;
    for (const auto& attr : validFile)
        if (removed == nullptr || attr.first != removed)
            result.push_back (attr);

    for (const auto& [name, value] : changes)
    {
        auto it = std::find_if (result.begin(), result.end(), [&] (const auto& a) { return a.first == name; });
        if (it != result.end())
            it->second = value;
        else
            result.emplace_back (name, value);   // a missing attribute is appended
    }
    return result;
}
} // namespace

TEST_F (SettingsFile, FirstStartCreatesTheFileWithDefaultsInOrder)
{
    VkPluginStateHandler h;
    h.loadSettings();

    // The first load creates the file with all nine attributes in a fixed order, headed by an XML
    // declaration and without a DOCTYPE.
    ASSERT_TRUE (file().existsAsFile());
    EXPECT_EQ (fileAttributes(), (Attrs { { "presetLocation", defaultPresetFolder() },
                                          { "window_width", "1126" },
                                          { "window_height", "684" },
                                          { "midisettings_transpassignednote", "60" },
                                          { "skincolor", "0" },
                                          { "midisettings_retriggernote1", "-1" },
                                          { "midisettings_retriggernote2", "-1" },
                                          { "midisettings_retriggernote3", "-1" },
                                          { "basemidinote", "36" } }));
    EXPECT_TRUE (file().loadFileAsString().startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_FALSE (file().loadFileAsString().contains ("<!DOCTYPE"));

    expectMembers (h, { 1126, 684, 60, -1, -1, -1, 0, 36, nullptr }, "first start");
    EXPECT_TRUE (defaultPresetFolder().startsWith (juce::File ("~").getFullPathName() + "/.local/share/"));
}

TEST_F (SettingsFile, LoadTakesValidValuesAndReplacesOutOfRangeOnesWithWriteBack)
{
    // One load scenario: the document written beforehand, the members expected after loadSettings,
    // and the attributes expected on disk afterwards.
    struct Case
    {
        const char* name;
        std::string document;
        Members members;
        Attrs fileAfter;
    };

    // Width and height are checked as a pair. Any invalid or missing value for either resets both
    // to 1126 by 684 and writes both back. A missing one is appended at the end; the other is
    // replaced in place. 6260 is the widest accepted, and 6261 is rejected. " 900.7" reads as 900
    // and counts as valid, so the file keeps its text.
    const Case cases[] = {
        { "valid", settings (validAttributes), validMembers, validFile },

        // Window size.
        { "width 0", validWith ("window_width", "0"), { 1126, 684, 48, 36, -1, 127, 2, 24, "/p" },
          fileWith ({ { "window_width", "1126" }, { "window_height", "684" } }) },
        { "width negative", validWith ("window_width", "-5"), { 1126, 684, 48, 36, -1, 127, 2, 24, "/p" },
          fileWith ({ { "window_width", "1126" }, { "window_height", "684" } }) },
        { "width text", validWith ("window_width", "wide"), { 1126, 684, 48, 36, -1, 127, 2, 24, "/p" },
          fileWith ({ { "window_width", "1126" }, { "window_height", "684" } }) },
        { "width huge", validWith ("window_width", "99999999999999999999"), { 1126, 684, 48, 36, -1, 127, 2, 24, "/p" },
          fileWith ({ { "window_width", "1126" }, { "window_height", "684" } }) },
        { "width beyond the largest editor", validWith ("window_width", "6261"), { 1126, 684, 48, 36, -1, 127, 2, 24, "/p" },
          fileWith ({ { "window_width", "1126" }, { "window_height", "684" } }) },
        { "width missing", validWithout ("window_width"), { 1126, 684, 48, 36, -1, 127, 2, 24, "/p" },
          fileWith ({ { "window_height", "684" }, { "window_width", "1126" } }, "window_width") },
        { "height missing", validWithout ("window_height"), { 1126, 684, 48, 36, -1, 127, 2, 24, "/p" },
          fileWith ({ { "window_width", "1126" }, { "window_height", "684" } }, "window_height") },
        { "height 0", validWith ("window_height", "0"), { 1126, 684, 48, 36, -1, 127, 2, 24, "/p" },
          fileWith ({ { "window_width", "1126" }, { "window_height", "684" } }) },
        { "largest size", validWith ("window_width", "6260"), { 6260, 500, 48, 36, -1, 127, 2, 24, "/p" },
          fileWith ({ { "window_width", "6260" } }) },
        // Read as 900, the value the file holds: nothing is written.
        { "width with blanks and a fraction", validWith ("window_width", " 900.7"), { 900, 500, 48, 36, -1, 127, 2, 24, "/p" },
          fileWith ({ { "window_width", " 900.7" } }) },

        // Transposer note.
        { "transposer 200", validWith ("midisettings_transpassignednote", "200"), { 800, 500, 60, 36, -1, 127, 2, 24, "/p" },
          fileWith ({ { "midisettings_transpassignednote", "60" } }) },
        { "transposer -1", validWith ("midisettings_transpassignednote", "-1"), { 800, 500, 60, 36, -1, 127, 2, 24, "/p" },
          fileWith ({ { "midisettings_transpassignednote", "60" } }) },
        { "transposer huge", validWith ("midisettings_transpassignednote", "4294967344"), { 800, 500, 60, 36, -1, 127, 2, 24, "/p" },
          fileWith ({ { "midisettings_transpassignednote", "60" } }) },
        { "transposer text", validWith ("midisettings_transpassignednote", "C4"), { 800, 500, 0, 36, -1, 127, 2, 24, "/p" },
          fileWith ({ { "midisettings_transpassignednote", "C4" } }) },
        { "transposer missing", validWithout ("midisettings_transpassignednote"), { 800, 500, 0, 36, -1, 127, 2, 24, "/p" },
          fileWith ({}, "midisettings_transpassignednote") },

        // Re-trigger notes.
        { "retrigger -2", validWith ("midisettings_retriggernote1", "-2"), { 800, 500, 48, -1, -1, 127, 2, 24, "/p" },
          fileWith ({ { "midisettings_retriggernote1", "-1" } }) },
        { "retrigger 128", validWith ("midisettings_retriggernote3", "128"), { 800, 500, 48, 36, -1, -1, 2, 24, "/p" },
          fileWith ({ { "midisettings_retriggernote3", "-1" } }) },
        { "retrigger huge negative", validWith ("midisettings_retriggernote2", "-99999999999"), { 800, 500, 48, 36, -1, 127, 2, 24, "/p" },
          fileWith ({ { "midisettings_retriggernote2", "-1" } }) },
        { "retrigger missing", validWithout ("midisettings_retriggernote2"), { 800, 500, 48, 36, 0, 127, 2, 24, "/p" },
          fileWith ({}, "midisettings_retriggernote2") },

        // Taken as they are, or their defaults when missing.
        { "skin 9", validWith ("skincolor", "9"), { 800, 500, 48, 36, -1, 127, 9, 24, "/p" }, fileWith ({ { "skincolor", "9" } }) },
        { "base note 200", validWith ("basemidinote", "200"), { 800, 500, 48, 36, -1, 127, 2, 200, "/p" },
          fileWith ({ { "basemidinote", "200" } }) },
        { "skin missing", validWithout ("skincolor"), { 800, 500, 48, 36, -1, 127, 0, 24, "/p" }, fileWith ({}, "skincolor") },
        { "base note missing", validWithout ("basemidinote"), { 800, 500, 48, 36, -1, 127, 2, 36, "/p" }, fileWith ({}, "basemidinote") },
        { "preset folder missing", validWithout ("presetLocation"), { 800, 500, 48, 36, -1, 127, 2, 24, "" },
          fileWith ({}, "presetLocation") },

        // Several replacements in one reading; unknown attributes stay where they were.
        { "several and unknown kept",
          settings ("zz_first=\"keep\" window_width=\"0\" midisettings_transpassignednote=\"300\" other=\"x y\" "
                    "midisettings_retriggernote1=\"-7\" midisettings_retriggernote2=\"5\""),
          { 1126, 684, 60, -1, 5, 0, 0, 36, "" },
          { { "zz_first", "keep" }, { "window_width", "1126" }, { "midisettings_transpassignednote", "60" },
            { "other", "x y" }, { "midisettings_retriggernote1", "-1" }, { "midisettings_retriggernote2", "5" },
            { "window_height", "684" } } },
    };

    // Across the table, the transposer and re-trigger notes differ by case. An out-of-range
    // transposer (200, -1, or a value past 32 bits) becomes 60 and is written back. Text such as
    // "C4", or a missing attribute, reads as 0 and leaves the file untouched. Out-of-range
    // re-trigger notes become -1 and are written back; missing ones read as 0. Skin and base note
    // are taken unchecked. A missing preset folder reads empty and is not added.
    for (const auto& c : cases)
    {
        writeText (c.document);

        VkPluginStateHandler h;
        h.loadSettings();

        expectMembers (h, c.members, c.name);
        expectInRange (h, c.name);
        // Compares the whole attribute list in order, so both the values written back and their
        // positions are checked.
        EXPECT_EQ (fileAttributes(), c.fileAfter) << c.name;
    }
}

TEST_F (SettingsFile, ALoadOfAValidFileWritesNothing)
{
    // Not even in the form this plug-in writes: the file is another instance's as much as this one's.
    const std::string text = "<VKBRINDLE window_width='700' window_height='400'/>";
    writeText (text);

    VkPluginStateHandler h;
    h.loadSettings();

    // Only two attributes are present, yet nothing is added for the missing ones, and the
    // single-quoted form is accepted.
    EXPECT_EQ (h.windowWidth, 700);
    // Byte-for-byte equality proves the load did not rewrite the file.
    EXPECT_EQ (file().loadFileAsString().toStdString(), text);
}

TEST_F (SettingsFile, ADamagedFileIsReplacedByANewDocumentAndKeptBesideIt)
{
    const unsigned char garbage[] = { 0x89, 0x50, 0x4e, 0x47, 0x00, 0x1a, 0xff, 0xfe, 0x3c, 0x56, 0x4b, 0xc0, 0x80 };

    const std::pair<const char*, std::string> cases[] = {
        { "not xml", "window_width=800" },
        { "truncated", "<VKBRINDLE window_width=\"800\" window_hei" },
        { "missing root", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" },
        { "empty", "" },
        { "binary garbage", std::string (reinterpret_cast<const char*> (garbage), sizeof (garbage)) },
        { "self-referencing entity", "<!DOCTYPE v [<!ENTITY a \"&a;&a;\">]><VKBRINDLE presetLocation=\"&a;\"/>" },
        { "external entity", "<!DOCTYPE v SYSTEM \"VK-Brindle.miditable\"><VKBRINDLE presetLocation=\"&x;\"/>" },
        { "oversized", "<VKBRINDLE window_width=\"800\" window_height=\"500\" pad=\"" + std::string (1 << 20, 'x') + "\"/>" },
    };

    for (const auto& [name, text] : cases)
    {
        writeText (text);

        VkPluginStateHandler h;
        h.loadSettings();

        // Every damaged case gives the construction defaults with the preset folder set to the
        // default one.
        expectMembers (h, { 1126, 684, 60, -1, -1, -1, 0, 36, nullptr }, name);
        const auto attrs = fileAttributes();
        // The replacement is a complete nine-attribute document with window_width second, as on
        // first start.
        ASSERT_EQ (attrs.size(), 9u) << name;
        EXPECT_EQ (attrs[1], (std::pair<juce::String, juce::String> ("window_width", "1126"))) << name;

        juce::MemoryBlock kept;
        ASSERT_TRUE (file().getSiblingFile ("VK-Brindle.settings.damaged").loadFileAsData (kept)) << name;
        // The damaged bytes are kept verbatim in the .damaged sibling. memcmp is skipped for the
        // empty case, where there is nothing to compare.
        EXPECT_TRUE (kept.getSize() == text.size()
                      && (text.empty() || std::memcmp (kept.getData(), text.data(), text.size()) == 0)) << name;
    }
}

// A document of another kind holds nothing of the settings: a store into it
// would keep one value and the preset folder would read empty ever after.
TEST_F (SettingsFile, ADocumentOfAnotherKindIsKeptAsDamagedAndReplaced)
{
    const std::string text ("<VKBRINDLE_MIDITABLE window_width=\"800\" window_height=\"500\" skincolor=\"2\"/>");
    writeText (text);

    VkPluginStateHandler h;
    h.loadSettings();

    // The root tag differs from the settings root, so its plausible-looking attributes are ignored
    // and the members keep their defaults.
    EXPECT_EQ (h.windowWidth, h.defaultWindowWidth);
    EXPECT_EQ (h.skinColour, 0);
    EXPECT_EQ (file().getSiblingFile ("VK-Brindle.settings.damaged").loadFileAsString(), juce::String (text));
    // The new document begins with the preset folder the handler now holds.
    EXPECT_EQ (fileAttributes().front(), (std::pair<juce::String, juce::String> ("presetLocation", h.presetLocation.toString())));
}

TEST_F (SettingsFile, SaveWindowSizeReplacesOnlyTheSizeInAnExistingFile)
{
    writeText (settings (std::string ("extra=\"1\" ") + validAttributes));

    VkPluginStateHandler h;
    h.windowWidth = 1300;
    h.windowHeight = 790;
    // The file keeps skincolor="2"; only the two size attributes change, in place, and the extra
    // attribute stays first.
    h.skinColour = 4;   // not written by this operation
    h.saveWindowSize();

    Attrs expected { { "extra", "1" } };
    for (const auto& a : fileWith ({ { "window_width", "1300" }, { "window_height", "790" } }))
        expected.push_back (a);
    EXPECT_EQ (fileAttributes(), expected);
}

TEST_F (SettingsFile, SaveWindowSizeWithoutAFileWritesTheCurrentValuesInTheFirstStartsOrder)
{
    VkPluginStateHandler h;
    h.windowWidth = 1300;
    h.windowHeight = 790;
    h.transposerNote = 50;
    h.retriggerNotes[0] = 40;
    h.baseMidiNote = 30;
    h.skinColour = 2;
    // With no file, saveWindowSize writes every current value in first-start order and sets the
    // handler's preset location to the default folder.
    h.saveWindowSize();

    EXPECT_EQ (fileAttributes(), (Attrs { { "presetLocation", defaultPresetFolder() },
                                          { "window_width", "1300" },
                                          { "window_height", "790" },
                                          { "midisettings_transpassignednote", "50" },
                                          { "skincolor", "2" },
                                          { "midisettings_retriggernote1", "40" },
                                          { "midisettings_retriggernote2", "-1" },
                                          { "midisettings_retriggernote3", "-1" },
                                          { "basemidinote", "30" } }));
    EXPECT_EQ (h.presetLocation.toString(), defaultPresetFolder());
}

// The file vanished or was damaged while the plug-in runs (another program,
// the user): the store that finds it so writes a new document of what this
// instance holds, never the defaults, and the preset folder stays its own.
TEST_F (SettingsFile, AFileMadeAnewWhileRunningHoldsThisInstancesValues)
{
    struct Case
    {
        const char* name;
        std::function<void (VkPluginStateHandler&)> store;
        Attrs fileAfter;
        const char* presetLocationAfter;
        bool findsADamagedFile = true;   // the editor's idle check only looks whether the file is there
    };

    // Each store writes a full document of the instance's current values, but the attribute order
    // depends on the store. A window-size store uses the first-start order. Skin and re-trigger
    // stores put the base note before the re-trigger notes. A preset-folder store writes skin and
    // base note before the transposer. An unchanged size is tested only with a deleted file.
    const Case cases[] = {
        { "window size", [] (VkPluginStateHandler& h) { h.storeWindowSize (900, 547); },
          { { "presetLocation", "/p" }, { "window_width", "900" }, { "window_height", "547" },
            { "midisettings_transpassignednote", "48" }, { "skincolor", "2" }, { "midisettings_retriggernote1", "36" },
            { "midisettings_retriggernote2", "-1" }, { "midisettings_retriggernote3", "127" }, { "basemidinote", "24" } },
          "/p" },
        { "unchanged window size", [] (VkPluginStateHandler& h) { h.storeWindowSize (800, 500); },
          { { "presetLocation", "/p" }, { "window_width", "800" }, { "window_height", "500" },
            { "midisettings_transpassignednote", "48" }, { "skincolor", "2" }, { "midisettings_retriggernote1", "36" },
            { "midisettings_retriggernote2", "-1" }, { "midisettings_retriggernote3", "127" }, { "basemidinote", "24" } },
          "/p", false },
        { "skin", [] (VkPluginStateHandler& h) { h.storeSkinColour (4); },
          { { "presetLocation", "/p" }, { "window_width", "800" }, { "window_height", "500" },
            { "midisettings_transpassignednote", "48" }, { "skincolor", "4" }, { "basemidinote", "24" },
            { "midisettings_retriggernote1", "36" }, { "midisettings_retriggernote2", "-1" }, { "midisettings_retriggernote3", "127" } },
          "/p" },
        { "re-trigger note", [] (VkPluginStateHandler& h) { h.storeRetriggerNote (1, 60); },
          { { "presetLocation", "/p" }, { "window_width", "800" }, { "window_height", "500" },
            { "midisettings_transpassignednote", "48" }, { "skincolor", "2" }, { "basemidinote", "24" },
            { "midisettings_retriggernote1", "36" }, { "midisettings_retriggernote2", "60" }, { "midisettings_retriggernote3", "127" } },
          "/p" },
        { "preset folder", [] (VkPluginStateHandler& h) { h.savePresetLocation ("/q"); },
          { { "presetLocation", "/q" }, { "window_width", "800" }, { "window_height", "500" },
            { "skincolor", "2" }, { "basemidinote", "24" }, { "midisettings_transpassignednote", "48" },
            { "midisettings_retriggernote1", "36" }, { "midisettings_retriggernote2", "-1" }, { "midisettings_retriggernote3", "127" } },
          "/q" },
    };

    for (const bool damaged : { false, true })
    {
        for (const auto& c : cases)
        {
            if (damaged && ! c.findsADamagedFile)
                continue;

            const auto name = juce::String (c.name) + (damaged ? ", damaged file" : ", file gone");
            writeText (settings (validAttributes));

            VkPluginStateHandler h;
            // Loading first gives the instance the valid file's values, including "/p" as its
            // preset folder.
            h.loadSettings();

            // The file is damaged or removed after the load, so only the store can notice it.
            if (damaged)
                writeText ("<VKBRINDLE window_width=\"8");
            else
                ASSERT_TRUE (file().deleteFile());

            c.store (h);

            EXPECT_EQ (fileAttributes(), c.fileAfter) << name;
            // The preset folder remains the loaded "/p" (or the newly stored "/q"), never the
            // default.
            EXPECT_EQ (h.presetLocation.toString(), c.presetLocationAfter) << name;
        }
    }
}

TEST_F (SettingsFile, EachStoreWritesItsOwnAttributeInPlaceOrAppendsIt)
{
    writeText (settings ("presetLocation=\"/p\" window_width=\"800\" window_height=\"500\" skincolor=\"1\" "
                         "midisettings_retriggernote2=\"9\" keep=\"me\""));

    // This instance holds other values for everything; each store writes only its own.
    VkPluginStateHandler h;
    // These values differ from the file's; the expected attributes show that none of them is
    // written except by its own store.
    h.transposerNote = 50;
    h.baseMidiNote = 30;
    for (auto& note : h.retriggerNotes)
        note = 20;
    h.skinColour = 2;
    h.windowWidth = 999;

    h.storeRetriggerNote (1, 127);
    h.storeTransposerNote (72);
    h.storeSkinColour (3);
    h.storeBaseMidiNote (48);
    h.storeRetriggerNote (0, 0);
    h.storeRetriggerNote (2, -1);

    EXPECT_EQ (fileAttributes(), (Attrs { { "presetLocation", "/p" },
                                          { "window_width", "800" },
                                          { "window_height", "500" },
                                          { "skincolor", "3" },
                                          { "midisettings_retriggernote2", "127" },
                                          { "keep", "me" },
                                          { "midisettings_transpassignednote", "72" },
                                          { "basemidinote", "48" },
                                          { "midisettings_retriggernote1", "0" },
                                          { "midisettings_retriggernote3", "-1" } }));
    // Height is still the construction default and the preset location is empty, since nothing was
    // loaded.
    expectMembers (h, { 999, 684, 72, 0, 127, -1, 3, 48, "" }, "after the stores");
}

TEST_F (SettingsFile, AStoreOfTheValueTheFileHoldsWritesNothing)
{
    // The file's own spelling of the value counts, as the reader takes it.
    const std::string text = settings ("window_width=\" 800\" window_height=\"500.5\" skincolor=\"2\" "
                                       "basemidinote=\"48\" midisettings_retriggernote3=\"+7\"");
    writeText (text);

    VkPluginStateHandler h;
    // The file spells these values " 800", "500.5" and "+7", which read as 800, 500 and 7. Each
    // store therefore finds its value already present.
    h.storeSkinColour (2);
    h.storeBaseMidiNote (48);
    h.storeRetriggerNote (2, 7);
    h.windowWidth = 800;
    h.windowHeight = 500;
    h.saveWindowSize();
    h.storeWindowSize (800, 500);

    // Identical text shows that none of the five stores wrote.
    EXPECT_EQ (file().loadFileAsString().toStdString(), text);
}

TEST_F (SettingsFile, AStoreWithoutAFileWritesTheCurrentNotesInItsOwnOrder)
{
    VkPluginStateHandler h;
    h.transposerNote = 72;
    h.baseMidiNote = 48;
    h.retriggerNotes[0] = 1;
    h.retriggerNotes[1] = 2;
    h.skinColour = 3;
    h.windowWidth = 999;
    // Unlike saveWindowSize's first-start order, this document lists the base note before the
    // three re-trigger notes.
    h.storeRetriggerNote (2, 3);

    EXPECT_EQ (fileAttributes(), (Attrs { { "presetLocation", defaultPresetFolder() },
                                          { "window_width", "999" },
                                          { "window_height", "684" },
                                          { "midisettings_transpassignednote", "72" },
                                          { "skincolor", "3" },
                                          { "basemidinote", "48" },
                                          { "midisettings_retriggernote1", "1" },
                                          { "midisettings_retriggernote2", "2" },
                                          { "midisettings_retriggernote3", "3" } }));
    // As with the window-size store, a store that creates the file also sets the handler's preset
    // location to the default folder.
    EXPECT_EQ (h.presetLocation.toString(), defaultPresetFolder());
}

TEST (VkPluginStateHandler, StartsWithItsConstructionValues)
{
    VkPluginStateHandler h;

    EXPECT_EQ (h.presetName.toString(), "Preset");
    EXPECT_TRUE (h.presetLocation.toString().isEmpty());
    EXPECT_TRUE (h.getCurPresetPath().isEmpty());
    // Without a load, the preset location stays empty rather than taking the default folder.
    expectMembers (h, { 1126, 684, 60, -1, -1, -1, 0, 36, "" }, "construction");
    EXPECT_EQ (h.defaultWindowWidth, 1126);
    EXPECT_EQ (h.defaultWindowHeight, 684);
    EXPECT_FALSE (h.transposerOn);
    EXPECT_FALSE (h.midiChannelLock.load());
    EXPECT_TRUE (h.firstStateLoad);

    // 25 evenly spaced values from 0 to 1, one per step of 1/24: index 12 gives 0.5 exactly, and
    // index 6 gives 0.25, compared within float tolerance.
    ASSERT_EQ (h.transposerValues.size(), 25);
    EXPECT_EQ (h.transposerValues[0], 0.0f);
    EXPECT_EQ (h.transposerValues[12], 0.5f);
    EXPECT_EQ (h.transposerValues[24], 1.0f);
    EXPECT_FLOAT_EQ (h.transposerValues[6], 0.25f);
}
