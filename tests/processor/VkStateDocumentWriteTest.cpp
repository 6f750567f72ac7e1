/*
 * Checks the bytes the processor's state chunk is made of and that loading a chunk restores
 * everything it holds. The chunk is a four-byte tag, a little-endian length, a single-line XML
 * text and a closing zero byte; the XML root carries three header attributes, every parameter in
 * table order, and one child holding eight snapshot elements. The round-trip tests save from one
 * processor, load into a fresh one, then compare values and re-saved bytes, so writing must be
 * deterministic.
 */
#include "StateDocumentTestUtils.h"

using namespace statetest;

TEST (VkStateDocument, DefaultChunkHasTheLayoutAndNumbersOfTheFormat)
{
    StateTestProcessor p;
    const auto bytes = bytesOf (p.chunk());

    // At least the four-byte tag, four length bytes and the closing zero, plus some text.
    ASSERT_GT (bytes.size(), 9u);
    EXPECT_EQ (bytes.substr (0, 4), "VC2!");
    // The length is little-endian in bytes 4 to 7: bytes 10 00 00 00 read as 16.
    const auto length = (juce::uint32) (juce::uint8) bytes[4] | (juce::uint32) (juce::uint8) bytes[5] << 8
                      | (juce::uint32) (juce::uint8) bytes[6] << 16 | (juce::uint32) (juce::uint8) bytes[7] << 24;
    // Nine bytes are not counted in the length: four of tag, four of length and the trailing zero.
    EXPECT_EQ (length, bytes.size() - 9);
    EXPECT_EQ (bytes.back(), '\0');

    const auto text = bytes.substr (8, length);
    // rfind with start position 0 only matches at the very beginning, so this is a prefix check
    // that pins the header attribute order.
    EXPECT_EQ (text.rfind ("<VKBRINDLE pluginVersion=\"1.5\" presetName=\"Preset\" curPresetPath=\"\" dummy1=\"1\" ", 0), 0u)
        << text.substr (0, 120);
    // The whole document is one line with no embedded zero, so the trailing zero is the only one.
    EXPECT_EQ (text.find ('\n'), std::string::npos);
    EXPECT_EQ (text.find ('\0'), std::string::npos);

    auto root = juce::parseXML (juce::String::fromUTF8 (text.data(), (int) text.size()));
    ASSERT_NE (root, nullptr);
    // Parameter i therefore sits at attribute 3 + i.
    ASSERT_EQ (root->getNumAttributes(), 3 + ParamDefinitionTable::numParameters);

    // Attributes in table order, each the parameter's value as the format writes it.
    for (int i = 0; i < ParamDefinitionTable::numParameters; ++i)
    {
        ASSERT_EQ (root->getAttributeName (3 + i), p.paramIds[i]) << i;
        // Trigger parameters are always written as 0, whatever their current normalised value.
        EXPECT_EQ (root->getAttributeValue (3 + i), StateNumberFormat::format (isTriggerIndex (i) ? 0.0 : (double) p.normalised (i)))
            << p.paramIds[i];
    }

    // Values held as float are written with the full digits of their double widening, so 0.79
    // appears as 0.79000002145767211914.
    const std::pair<const char*, const char*> expected[] = {
        { "brindle_row1_step1velo", "0.79000002145767211914" },
        { "brindle_row1_step1oct", "0.5" },
        { "brindle_row1_step1prob", "1" },
        { "brindle_row1_step1note", "0" },
        { "rnd_seq1_note", "0" },
        { "rst_seq1_mute", "0" },
        { "brindle_midichlock", "1" },
        { "customkey12", "1" },
        { "brindle_row1_tp", "0.5" },
        { "brindle_lfo1_rate", "0.30000001192092895508" },
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ (root->getStringAttribute (name), juce::String (value)) << name;

    // The snapshots: the one and last child, eight children in step-major order.
    ASSERT_EQ (root->getNumChildElements(), 1);
    auto* snapshots = root->getChildElement (0);
    EXPECT_EQ (snapshots->getTagName(), "snapshot_main");
    ASSERT_EQ (snapshots->getNumChildElements(), 8);

    // Each of the eight snapshots starts out with the same default values.
    for (int k = 0; k < 8; ++k)
    {
        auto* child = snapshots->getChildElement (k);
        EXPECT_EQ (child->getTagName(), "snapshot" + juce::String (k + 1));
        // The index checks fix the step-major order: row 1 step 1 note and oct come first, row 1
        // step 2 note starts at index 11, and row 3 step 16 onoff is the last of 176.
        ASSERT_EQ (child->getNumAttributes(), 176);
        EXPECT_EQ (child->getAttributeName (0), "brindle_row1_step1note");
        EXPECT_EQ (child->getAttributeName (1), "brindle_row1_step1oct");
        EXPECT_EQ (child->getAttributeName (11), "brindle_row1_step2note");
        EXPECT_EQ (child->getAttributeName (175), "brindle_row3_step16onoff");
        EXPECT_EQ (child->getStringAttribute ("brindle_row1_step7velo"), "0.79000002145767211914");
        EXPECT_EQ (child->getStringAttribute ("brindle_row2_step3onoff"), "1");
        EXPECT_EQ (child->getStringAttribute ("brindle_row1_step16oct"), "0.5");
    }
}

TEST (VkStateDocument, GetStateXmlIsTheChunksDocument)
{
    StateTestProcessor p;
    // Editing first makes the comparison cover changed values as well as defaults.
    editEverything (p);

    const auto xml = p.document().getStateXml();
    EXPECT_EQ (xml.getTagName(), "VKBRINDLE");
    // Wrapping the returned element with chunkOf must reproduce the processor's own chunk byte for
    // byte.
    EXPECT_SAME_BYTES (bytesOf (chunkOf (xml)), bytesOf (p.chunk()));

    // The same element filled into an element of the caller's.
    juce::XmlElement filled ("VKBRINDLE");
    p.document().writeStateToXml (filled);
    // Passing false makes attribute order count, so both paths must write attributes in the same
    // order.
    EXPECT_TRUE (filled.isEquivalentTo (&xml, false));
}

TEST (VkStateDocument, RoundTripRestoresEveryParameterAndSnapshotAndGivesTheSameBytes)
{
    // The first, a middle and the last of the eight snapshot indices.
    for (int current : { 0, 5, 7 })
    {
        StateTestProcessor a;
        editEverything (a, current);
        const auto chunkA = a.chunk();

        StateTestProcessor b;
        // A fresh processor must differ from the edited one; otherwise a load that changed nothing
        // would pass.
        ASSERT_NE (parameterValues (b), parameterValues (a));
        b.loadChunk (chunkA);

        EXPECT_EQ (parameterValues (b), parameterValues (a)) << "snapshot " << current;
        EXPECT_EQ (snapshotValues (b), snapshotValues (a)) << "snapshot " << current;
        EXPECT_EQ (b.currentSnapshot.load(), current);
        EXPECT_EQ (b.presetName.toString(), a.presetName.toString());
        EXPECT_EQ (b.getCurPresetPath(), a.getCurPresetPath());
        // Loading a chunk counts as the first state load, so the flag is cleared.
        EXPECT_FALSE (b.firstStateLoad);

        // Re-saving the loaded state must give identical bytes, which catches lossy number
        // formatting or reordered attributes.
        EXPECT_SAME_BYTES (bytesOf (b.chunk()), bytesOf (chunkA)) << "snapshot " << current;
    }
}

TEST (VkStateDocument, PresetNameAndPathSurviveMarkupAndNonAsciiText)
{
    StateTestProcessor a;
    // Ampersand, angle brackets and double quotes must be escaped inside an attribute, and the
    // non-ASCII text must survive as UTF-8.
    a.setPresetName (juce::String::fromUTF8 ("Brindle \xc3\xa9t\xc3\xa9 & <Nacht> \"7\""));
    // The apostrophe also needs escaping if attributes are ever quoted with single quotes.
    a.setCurPresetPath (juce::String::fromUTF8 ("/home/m\xc3\xbcller/a'b.vkpreset"));

    StateTestProcessor b;
    b.loadChunk (a.chunk());

    EXPECT_EQ (b.presetName.toString(), a.presetName.toString());
    EXPECT_EQ (b.getCurPresetPath(), a.getCurPresetPath());
}
