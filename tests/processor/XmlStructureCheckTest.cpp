/*
 * Tests XmlStructureCheck::isComplete, which takes a pointer, a length and a nesting limit and
 * answers whether those bytes hold one whole document. One test runs a table of texts against
 * their expected answers with a limit of 16; the other requires that every cut of a short document
 * is rejected.
 */
#include <gtest/gtest.h>

#include "storage/XmlStructureCheck.h"

#include <string>

TEST (XmlStructureCheck, PassesWholeDocumentsAndRejectsCutOrMalformedOnes)
{
    // Seventeen nested a elements: 17 start tags of 3 characters, then 17 end tags of 4, 119
    // characters in all.
    const std::string deep = [] { std::string s; for (int i = 0; i < 17; ++i) s += "<a>"; for (int i = 0; i < 17; ++i) s += "</a>"; return s; }();
    // Dropping the first start tag (3 characters) and the last end tag (4) leaves 112 characters,
    // exactly 16 levels, the most a limit of 16 lets through.
    const std::string deepEnough = deep.substr (3, deep.size() - 7);   // 16 levels

    const std::pair<std::string, bool> cases[] = {
        { "<R/>", true },
        { "<R a=\"1\" b='2'/>", true },
        { "<R a = \"1\"><c x=\"/>\"/><d></d>text &amp; more</R>", true },
        { "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<R a=\"1\">\n  <c/>\n</R>\n", true },
        { "<!-- before --><R><!-- a <b> --><![CDATA[ <x> ]]><?pi ?></R >  ", true },
        { deepEnough, true },

        { "", false },
        { "   ", false },
        { "<R a=\"1\"", false },                 // cut in the start tag
        { "<R a=\"1", false },                   // cut in a value
        { "<R a=\"a/>", false },                 // cut in a value that holds "/>"
        { "<R a=\"1\">", false },                // never closed
        { "<R><c/>", false },
        { "<R></S>", false },                    // end tag of another name
        { "<R><c></R></c>", false },             // crossed
        { "<R></R><S/>", false },                // two roots
        { "text<R/>", false },
        { "<R/>text", false },
        { "<R a=1/>", false },                   // unquoted value
        { "<R a/>", false },
        { "< R/>", false },
        { "<R><!-- open</R>", false },
        { "<R><![CDATA[ open</R>", false },
        { "<?xml version=\"1.0\"", false },
        { "<!DOCTYPE R [<!ENTITY a \"b\">]><R/>", false },
        { "<R><!ENTITY a \"b\"></R>", false },
        { "</R>", false },
        { deep, false },                         // 17 levels
    };

    for (const auto& [text, complete] : cases)
        EXPECT_EQ (XmlStructureCheck::isComplete (text.data(), text.size(), 16), complete) << text;
}

TEST (XmlStructureCheck, ReadsNoByteBeyondTheGivenLength)
{
    // The buffer continues after the given length; the check must not look there.
    const std::string buffer = "<R a=\"1\"/>";

    // Each shorter length cuts the document, yet the bytes that follow would complete it, so a
    // read past the length would turn up as a true answer.
    for (size_t length = 0; length < buffer.size(); ++length)
        EXPECT_FALSE (XmlStructureCheck::isComplete (buffer.data(), length, 16)) << length;

    EXPECT_TRUE (XmlStructureCheck::isComplete (buffer.data(), buffer.size(), 16));
}
