/*
 * Parses XML held in string literals and checks one of the two alternatives of the returned
 * variant: the root element with its tree, or the first fault with its message and line. Lines
 * count from 1, and an element has the line on which its start tag opens. A last test bounds how
 * deeply elements may nest.
 */
#include "sheets/xml_document.h"

#include <gtest/gtest.h>

namespace sheets {
namespace {

// A parse error is recorded as a test failure, and an empty element is returned so that the caller
// can go on to its own checks. That element is static because a reference to it leaves the
// function. Otherwise the reference points into the variant, which the caller has to keep alive.
const XmlElement& rootOf(const std::variant<XmlElement, XmlError>& parsed) {
    if (const XmlError* e = std::get_if<XmlError>(&parsed)) ADD_FAILURE() << "line " << e->line << ": " << e->message;
    static const XmlElement none;
    const XmlElement* root = std::get_if<XmlElement>(&parsed);
    return root ? *root : none;
}

TEST(XmlDocument, ReadsElementsAttributesAndTheirLines) {
    // The byte order mark in front must not count as text outside the root. The ]> inside the
    // quoted entity value must not end the document type, or the rest of that line would be read
    // as stray text.
    auto parsed = parseXml("\xEF\xBB\xBF<?xml version=\"1.0\"?>\n"
                           "<!DOCTYPE t [ <!ENTITY x \"]>\"> ]>\n"
                           "<!-- a <comment> -->\n"
                           "<Sheets kind='a&amp;b' n = \"1\">\n"
                           "  <Template brand=\"Z&#252;&#x2013;&lt;&gt;&quot;&apos;\"/>\n"
                           "  text &amp; more <![CDATA[ <not/> a tag ]]>\n"
                           "  <Label-rectangle\n"
                           "      width=\"1mm\">\n"
                           "    <Layout nx=\"3\"></Layout>\n"
                           "  </Label-rectangle  >\n"
                           "</Sheets>\n"
                           "<!-- after -->\n");
    const XmlElement& root = rootOf(parsed);
    EXPECT_EQ(root.name, "Sheets");
    EXPECT_EQ(root.line, 4);
    ASSERT_NE(root.attribute("kind"), nullptr);
    EXPECT_EQ(*root.attribute("kind"), "a&b");
    EXPECT_EQ(*root.attribute("n"), "1");
    EXPECT_EQ(root.attribute("missing"), nullptr);
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].name, "Template");
    EXPECT_EQ(root.children[0].line, 5);
    // Decimal and hexadecimal references both come out as UTF-8: 252 is ü and hexadecimal 2013 is
    // the dash.
    EXPECT_EQ(*root.children[0].attribute("brand"), "Zü–<>\"'");
    const XmlElement& label = root.children[1];
    EXPECT_EQ(label.line, 7);
    EXPECT_EQ(*label.attribute("width"), "1mm");
    ASSERT_EQ(label.children.size(), 1u);
    EXPECT_EQ(label.children[0].name, "Layout");
    EXPECT_EQ(label.children[0].line, 9);
}

TEST(XmlDocument, DamagedDocumentsGiveTheirFirstFaultAndLine) {
    struct Case {
        const char* xml;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"", 1, "the document has no element"},
        {"  \n <!-- only a comment -->\n", 3, "the document has no element"},
        {"<a>\n<b>\n", 3, "the document ends inside <b> of line 2"},
        {"<a>\n<b></a>", 2, "</a> where <b> of line 2 should be closed"},
        {"<a></a>\n</a>", 2, "</a> closes nothing"},
        {"<a/><b/>", 1, "a second root element"},
        {"<a/>\ntext", 2, "text outside the root element"},
        {"<a x=\"1\" x=\"2\"/>", 1, "the attribute x twice in <a>"},
        {"<a x=1/>", 1, "the value of x is not quoted"},
        {"<a x/>", 1, "the attribute x has no value"},
        {"<a x=\"1\"y=\"2\"/>", 1, "no space before an attribute of <a>"},
        {"<a x=\"1/>", 1, "the value of x is not closed"},
        {"<a x=\"<\"/>", 1, "'<' in the value of x"},
        {"<a x=\"&nbsp;\"/>", 1, "the reference &nbsp; is unknown"},
        {"<a x=\"&#0;\"/>", 1, "the reference &#0; is unknown"},
        {"<a x=\"&#xD800;\"/>", 1, "the reference &#xD800; is unknown"},
        {"<a x=\"&amp\"/>", 1, "'&' that starts no reference"},
        {"<a>\n &bad; </a>", 2, "the reference &bad; is unknown"},
        {"<a>\n<!-- open\n", 2, "a comment is not closed"},
        {"<a><![CDATA[ x </a>", 1, "a CDATA section is not closed"},
        {"<![CDATA[x]]><a/>", 1, "a CDATA section outside the root element"},
        {"<a><!DOCTYPE a></a>", 1, "a document type inside the document"},
        {"<!DOCTYPE a [ <!x> ", 1, "the document type is not closed"},
        {"<?xml version=\"1.0\"", 1, "a processing instruction is not closed"},
        {"<a>< b/></a>", 1, "'<' that starts no tag"},
        {"<a></ a>", 1, "an end tag without a name"},
        {"<a></a x>", 1, "the end tag </a> is not closed"},
        {"<a\n  x=\"1\"", 1, "the tag <a> is not closed"},
        {"<a =\"1\"/>", 1, "a stray character in <a>"},
    };
    for (const Case& c : cases) {
        auto parsed = parseXml(c.xml);
        const XmlError* error = std::get_if<XmlError>(&parsed);
        ASSERT_NE(error, nullptr) << c.xml;
        EXPECT_EQ(error->message, c.message) << c.xml;
        EXPECT_EQ(error->line, c.line) << c.xml;
    }
}

TEST(XmlDocument, NestingIsBounded) {
    std::string deep;
    // No element is closed here, so the depth has to be refused on the way in; at the end of the
    // text the message would be the one about an open element.
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    auto parsed = parseXml(deep);
    const XmlError* error = std::get_if<XmlError>(&parsed);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message, "elements nested too deeply");

    std::string fine;
    // A depth of 150 must still be read, so a lower limit would break this half of the test.
    for (int i = 0; i < 150; ++i) fine += "<a>";
    for (int i = 0; i < 150; ++i) fine += "</a>";
    EXPECT_TRUE(std::holds_alternative<XmlElement>(parseXml(fine)));
}

}  // namespace
}  // namespace sheets
