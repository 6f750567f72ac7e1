/*
 * Tests how a processor loads a saved binary state chunk: an 8-byte header, then XML text, then a
 * closing zero byte. Throughout, goodText is that text cut out of a real chunk. Damaged, oversized
 * or foreign chunks must leave every parameter as it was and keep firstStateLoad set. Well-formed
 * variants must reproduce the source's chunk byte for byte. The last test checks which paths
 * isSafePresetOverwriteTarget accepts, using real files, links and a pipe built in the home
 * folder.
 */
#include "StateDocumentTestUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include "support/NestedXml.h"

using namespace statetest;

TEST (VkStateChunk, DamagedChunksChangeNothing)
{
    StateTestProcessor source;
    editEverything (source, 2);
    const auto good = bytesOf (source.chunk());
    // The 9 dropped bytes are the 8 header bytes plus the final zero.
    const auto goodText = good.substr (8, good.size() - 9);

    // Rewraps the same text with a chosen value in the header's length field, so only that field
    // differs from a good chunk.
    auto withLength = [&] (juce::uint32 length) { return chunkBytes (goodText, length); };
    auto withByte = [&] (size_t at, char value) { auto b = good; b[at] = value; return b; };
    // Replaces the 10 characters of "<VKBRINDLE", so the text stays well-formed but its root tag
    // has another name.
    const auto otherRoot = "<VKBRINDLE_X" + goodText.substr (10);

    // 0x80000000 has the top bit set, so it is negative when read as a signed 32-bit value. In the
    // '/>' case the length of 25 stops just after the '/' inside the quoted value, leaving it
    // unterminated. 0xff never occurs in UTF-8.
    const std::pair<const char*, std::string> cases[] = {
        { "empty", "" },
        { "one byte", "V" },
        { "header only", good.substr (0, 8) },
        { "wrong magic", withByte (0, 'W') },
        { "big-endian magic", "!2CV" + good.substr (4) },
        { "length zero", withLength (0) },
        { "length negative", withLength (0x80000000u) },
        { "length all ones", withLength (0xffffffffu) },
        { "length cuts the text", withLength ((juce::uint32) goodText.size() / 2) },
        { "length cuts the root's attributes", withLength (100) },
        { "length cuts after a '/>' in a value", chunkBytes ("<VKBRINDLE presetName=\"a/>\"/>", 25) },
        { "length one short", withLength ((juce::uint32) goodText.size() - 1) },
        { "text truncated", good.substr (0, good.size() / 3) },
        { "zero inside the text", withByte (200, '\0') },
        { "not XML", chunkBytes ("this is not a document") },
        { "another root", chunkBytes (otherRoot) },
        { "invalid UTF-8", withByte (30, '\xff') },
        { "document type", chunkBytes ("<!DOCTYPE VKBRINDLE [<!ENTITY a \"aaaa\">]><VKBRINDLE presetName=\"&a;\"/>") },
        { "entity only", chunkBytes ("<VKBRINDLE presetName=\"x\"><!ENTITY a \"b\"></VKBRINDLE>") },
        { "deep nesting", chunkBytes ("<VKBRINDLE>" + nestedXml (100000, "a") + "</VKBRINDLE>") },
    };

    for (const auto& [name, bytes] : cases)
    {
        // Each case gets a fresh processor edited with another argument than the source, so a
        // chunk that took effect would change its bytes.
        StateTestProcessor p;
        editEverything (p, 6);
        const auto before = bytesOf (p.chunk());

        p.loadChunk (blockOf (bytes));

        EXPECT_SAME_BYTES (bytesOf (p.chunk()), before) << name;
        // A rejected chunk must not count as the first load, so a later valid one still follows
        // the first-load rules for channel and lock.
        EXPECT_TRUE (p.firstStateLoad) << name;
    }

    StateTestProcessor p;
    // A null pointer with a nonzero size must be ignored in the same way.
    p.setStateInformation (nullptr, 100);
    EXPECT_TRUE (p.firstStateLoad);
}

TEST (VkStateChunk, ElementsWithFarMoreAttributesThanOursChangeNothing)
{
    StateTestProcessor source;
    editEverything (source, 2);
    const auto good = bytesOf (source.chunk());
    const auto goodText = good.substr (8, good.size() - 9);

    auto paddingOf = [] (int count)
    {
        std::string padding;
        for (int i = 0; i < count; ++i)
            padding += " extra" + std::to_string (i) + "=\"0\"";
        return padding;
    };
    // maxAttributes extra attributes on top of the element's own ones push its count past the
    // bound.
    const auto padding = paddingOf (VkStateDocument::maxAttributes);

    const auto rootTagEnd = std::string ("<VKBRINDLE").size();
    // Padding goes right after the tag name, so the element's own attributes follow it unchanged.
    const auto snapshotTagEnd = goodText.find ("<snapshot7") + std::string ("<snapshot7").size();

    const std::pair<const char*, std::string> cases[] = {
        { "root", goodText.substr (0, rootTagEnd) + padding + goodText.substr (rootTagEnd) },
        { "snapshot", goodText.substr (0, snapshotTagEnd) + padding + goodText.substr (snapshotTagEnd) },
    };

    for (const auto& [name, text] : cases)
    {
        StateTestProcessor p;
        // This loader is unedited, so before is the default chunk.
        const auto before = bytesOf (p.chunk());
        p.loadChunk (blockOf (chunkBytes (text)));
        EXPECT_SAME_BYTES (bytesOf (p.chunk()), before) << name;
        EXPECT_TRUE (p.firstStateLoad) << name;
    }

    // The bound leaves room for documents of a later version with more attributes.
    StateTestProcessor p;
    // Unknown attributes within the bound are read but dropped: the chunk written afterwards
    // equals the one without them.
    const auto some = goodText.substr (0, rootTagEnd) + paddingOf (VkStateDocument::maxAttributes / 2) + goodText.substr (rootTagEnd);
    p.loadChunk (blockOf (chunkBytes (some)));
    EXPECT_SAME_BYTES (bytesOf (p.chunk()), good);
}

TEST (VkStateChunk, TheFirstOfTwoAttributesWithTheSameNameCounts)
{
    StateTestProcessor p;
    // Expecting 0.25 shows the first duplicate is applied and the second ignored, although XML
    // itself forbids repeated attribute names.
    p.loadChunk (blockOf (chunkBytes ("<VKBRINDLE pluginVersion=\"1.5\" brindle_lfo1_depth=\"0.25\" brindle_lfo1_depth=\"0.75\"/>")));
    EXPECT_EQ (p.normalised (p.paramIds.indexOf ("brindle_lfo1_depth")), 0.25f);
}

TEST (VkStateChunk, ALengthBeyondTheTextTakesTheTextUpToItsEnd)
{
    StateTestProcessor source;
    editEverything (source, 3);
    const auto good = bytesOf (source.chunk());
    const auto goodText = good.substr (8, good.size() - 9);

    // 0x7fffffff is the largest positive signed 32-bit value. Each length runs past the text,
    // which must then be read up to its own end.
    for (const auto length : { (juce::uint32) goodText.size() + 1, (juce::uint32) goodText.size() + 1000, 0x7fffffffu })
    {
        StateTestProcessor p;
        p.loadChunk (blockOf (chunkBytes (goodText, length)));
        EXPECT_SAME_BYTES (bytesOf (p.chunk()), good) << length;
    }

    // Without the closing zero the text ends with the chunk.
    StateTestProcessor p;
    p.loadChunk (blockOf (good.substr (0, good.size() - 1)));
    EXPECT_SAME_BYTES (bytesOf (p.chunk()), good);
}

TEST (VkStateChunk, ReadsChunksWrittenWithTheXmlDeclarationToo)
{
    StateTestProcessor source;
    editEverything (source, 4);
    juce::MemoryBlock framework;
    // The JUCE helper writes its own header and an XML declaration. The assert makes sure the
    // declaration is really present, so this path is exercised.
    juce::AudioProcessor::copyXmlToBinary (source.document().getStateXml(), framework);
    ASSERT_NE (bytesOf (framework).find ("<?xml"), std::string::npos);

    StateTestProcessor p;
    p.loadChunk (framework);
    EXPECT_SAME_BYTES (bytesOf (p.chunk()), bytesOf (source.chunk()));
}

TEST (VkStateChunk, OnlyAnExistingRegularPresetFileMayBeSavedOver)
{
    const auto folder = juce::File ("~").getChildFile ("presetTargets");
    // Removes leftovers of an earlier run before creating fresh targets.
    folder.deleteRecursively();
    ASSERT_TRUE (folder.createDirectory().wasOk());

    const auto preset = folder.getChildFile ("Song.vkpreset");
    ASSERT_TRUE (preset.replaceWithText ("<VKBRINDLE/>"));
    ASSERT_TRUE (folder.getChildFile ("notes.txt").replaceWithText ("x"));
    ASSERT_TRUE (folder.getChildFile ("Lead.VkPreset").replaceWithText ("<VKBRINDLE/>"));
    ASSERT_TRUE (folder.getChildFile ("Folder.vkpreset").createDirectory().wasOk());
    ASSERT_TRUE (folder.getChildFile (".vkpreset").replaceWithText ("x"));
    // The argument becomes a link to the file the call is made on. One link points at a valid
    // preset, the other at a text file.
    ASSERT_TRUE (preset.createSymbolicLink (folder.getChildFile ("Link.vkpreset"), true));
    ASSERT_TRUE (folder.getChildFile ("notes.txt").createSymbolicLink (folder.getChildFile ("Other.vkpreset"), true));
    // mkfifo creates a named pipe, a special file that is neither a directory nor a regular file.
    ASSERT_EQ (::mkfifo (folder.getChildFile ("Pipe.vkpreset").getFullPathName().toRawUTF8(), 0600), 0);

    // Only the existing preset and Lead.VkPreset, whose extension is mixed case, are accepted.
    // Directories, links (even to a valid preset), the pipe, a name that is only the extension,
    // relative and empty paths, other extensions and missing files are all refused.
    const std::pair<juce::String, bool> cases[] = {
        { preset.getFullPathName(), true },
        { folder.getChildFile ("Missing.vkpreset").getFullPathName(), false },
        { folder.getChildFile ("notes.txt").getFullPathName(), false },
        { preset.getFullPathName() + ".txt", false },
        { folder.getChildFile ("Song.VKPRESET").getFullPathName(), false },
        { folder.getChildFile ("Lead.VkPreset").getFullPathName(), true },
        { folder.getChildFile ("Folder.vkpreset").getFullPathName(), false },
        { folder.getChildFile (".vkpreset").getFullPathName(), false },
        { folder.getChildFile ("Link.vkpreset").getFullPathName(), false },
        { folder.getChildFile ("Other.vkpreset").getFullPathName(), false },
        { folder.getChildFile ("Pipe.vkpreset").getFullPathName(), false },
        { "Song.vkpreset", false },
        { "presetTargets/Song.vkpreset", false },
        { "", false },
        { "/etc/passwd", false },
    };

    for (const auto& [path, safe] : cases)
        EXPECT_EQ (VkStateDocument::isSafePresetOverwriteTarget (path), safe) << path;

    // Removes the created files, links and pipe again.
    folder.deleteRecursively();
}
