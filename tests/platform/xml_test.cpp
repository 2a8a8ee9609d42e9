/*
 * Feeds raw byte strings to decodeXml and checks the name, text, attributes and children of the
 * root it gives, with text expected as UTF-8. The charset comes from a byte order mark or the
 * declaration, so documents go in as bytes and not as decoded text. Malformed input yields a falsy
 * result, which is why a root is asserted before it is read.
 */
#include "platform/xml.h"

#include <gmock/gmock.h>

namespace drawpulse {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Field;
using testing::Pair;

// Blank text between children, the comment and the processing instruction add nothing, so text
// stays nullopt and exactly two children remain. The prefix stays part of the name.
TEST(Xml, GivesNamesAsWrittenAttributesAndChildrenInOrder) {
    const auto root = decodeXml(R"(<a:Root x="1 &amp; 2"> <b/><!-- no --><?no?><c/> </a:Root>)");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name, "a:Root");
    EXPECT_EQ(root->text, std::nullopt);
    EXPECT_THAT(root->attributes, ElementsAre(Pair("x", "1 & 2")));
    EXPECT_THAT(root->children,
                ElementsAre(Field(&XmlElement::name, "b"), Field(&XmlElement::name, "c")));
}

TEST(Xml, ReadsTextAsFeedsReallyCome) {
    // Blanks are trimmed at the ends of the joined text but kept inside it, and text that is all
    // blank becomes nullopt, even from CDATA. The s suffix keeps the zero bytes of UTF-16, at
    // which a plain literal would end. The entity declared with a file stays as typed instead of
    // being replaced by the file's content.
    const std::pair<std::string, std::optional<std::string>> cases[]{
        {"<a>x &lt; &#233;</a>", "x < é"},
        {"<a>\n  <![CDATA[<b>&amp;</b>]]>\n</a>", "<b>&amp;</b>"},
        {"<a>one <![CDATA[two]]> three</a>", "one two three"},
        {"<a><![CDATA[ ]]></a>", std::nullopt},
        {"\xEF\xBB\xBF<?xml version='1.0'?><a>é</a>", "é"},
        {"\xEF\xBB\xBF\n<?xml version='1.0'?><a>é</a>", "é"},
        {"\xFF\xFE<\0a\0>\0\xE9\0<\0/\0a\0>\0"s, "é"},
        {"\r\n <?xml version='1.0' encoding='ISO-8859-1'?><a>\xE9</a>", "é"},
        {"<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>", "&e;"},
    };
    for (const auto& [document, text] : cases) {
        const auto root = decodeXml(document);
        ASSERT_TRUE(root) << document;
        EXPECT_EQ(root->text, text) << document;
    }
}

TEST(Xml, GivesUtf8FromTheCharsetThatTheMarkOrTheDeclarationNames) {
    // Puts the same bytes in attribute b and in the element, so each case built with it checks the
    // conversion in both places.
    const auto declared = [](const std::string& charset, const std::string& text) {
        return "<?xml version=\"1.0\" encoding=\"" + charset + "\"?>\n<a b=\"" + text + "\">" +
               text + "</a>";
    };
    const std::string fffd = "\uFFFD";
    // A byte order mark beats the declaration: after the UTF-8 mark, D0 9F is П even where
    // windows-1251 is declared. A name that is unknown or cannot fit the bytes falls back to
    // UTF-8. Invalid input becomes U+FFFD, one for the cut-off sequence F0 9F 98 but two for FF
    // C3.
    const std::pair<std::string, std::string> cases[]{
        {declared("windows-1251", "\xCF\xF0\xE8\xE2\xE5\xF2"), "Привет"},
        {declared("KOI8-R", "\xF0\xD2\xC9\xD7\xC5\xD4"), "Привет"},
        {declared("gb2312", "\xD6\xD0\xCE\xC4"), "中文"},
        {declared("windows-1252", "\x93\x80\x94 caf\xE9"), "“€” café"},
        {declared("iso-8859-1", "caf\xE9"), "café"},
        {declared("UTF-8", "\xD0\x9F"), "П"},
        {"\xFE\xFF\0<\0a\0 \0b\0=\0'\x04\x1F\0'\0>\x04\x1F\0<\0/\0a\0>"s, "П"},
        {"<\0?\0x\0m\0l\0 \0?\0>\0<\0a\0 \0b\0=\0'\0\x1F\x04'\0>\0\x1F\x04<\0/\0a\0>\0"s, "П"},
        {"\xEF\xBB\xBF" + declared("windows-1251", "\xD0\x9F"), "П"},
        {declared("UTF-16", "\xD0\x9F"), "П"},
        // Not valid in the charset named.
        {declared("windows-1251", "\xCF\x98\xF2"), "П" + fffd + "т"},
        {declared("windows-1252", "\x81"), fffd},
        {declared("gb2312",
                  "\xD6"
                  "a"),
         fffd + "a"},
        {declared("utf-8", "\xE9t\xE9"), fffd + "t" + fffd},
        {"\xFF\xFE<\0a\0 \0b\0=\0'\0\x00\xDC'\0>\0\x00\xDC<\0/\0a\0>\0"s, fffd},
        // Nothing, or nothing known, is named.
        {"<a b='\xFF\xC3'>\xFF\xC3</a>", fffd + fffd},
        {"<a b='\xF0\x9F\x98'>\xF0\x9F\x98</a>", fffd},
        {"<a b='caf\xE9'>caf\xE9</a>", "caf" + fffd},
        {declared("x-no-such-charset", "\xD0\x9F\xFF"), "П" + fffd},
        {declared("windows-1251//IGNORE", "\xD0\x9F"), "П"},
    };
    for (const auto& [document, text] : cases) {
        SCOPED_TRACE(testing::PrintToString(document));
        const auto root = decodeXml(document);
        ASSERT_TRUE(root);
        EXPECT_EQ(root->text, text);
        EXPECT_EQ(attributeOf(root->attributes, "b"), text);
    }
}

TEST(Xml, GivesValidUtf8WhereTheConverterWritesValuesPastUnicode) {
    const auto unitsOf = [](std::u32string_view text) {
        std::string units;
        for (const char32_t unit : text) {
            // Highest byte first: '<' becomes 00 00 00 3C.
            for (const int shift : {24, 16, 8, 0}) units += static_cast<char>(unit >> shift);
        }
        return units;
    };
    const std::string fffd = "\uFFFD";
    // Other names of the four-byte charset, which a declaration that reads as ASCII may give.
    for (const std::string charset : {"ISO-10646", "CSUCS4"}) {
        SCOPED_TRACE(charset);
        std::string declaration = "<?xml version='1.0' encoding='" + charset + "'?>";
        // Pads with blanks to whole four-byte units, so that the units after it stay aligned: the
        // 42 bytes with ISO-10646 grow to 44.
        declaration.resize((declaration.size() + 3) / 4 * 4, ' ');
        // In the extended UTF-8 pattern 0x110000 takes four bytes and 0x7FFFFFFF six, hence four
        // marks before the x and six after it.
        const auto root = decodeXml(declaration + unitsOf(U"<a>\U0001F600\x110000x\x7FFFFFFF</a>"));
        ASSERT_TRUE(root);
        // One for each byte of the sequence written for each.
        EXPECT_EQ(root->text,
                  "😀" + fffd + fffd + fffd + fffd + "x" + fffd + fffd + fffd + fffd + fffd + fffd);
    }
}

TEST(Xml, GivesNothingForWhatIsMalformedOrAbsurdlyDeep) {
    for (const char* text : {"", " ", "words", "<a>", "<a><b></a></b>", "<a/><b/>", "<a x=1/>"}) {
        EXPECT_FALSE(decodeXml(text)) << text;
    }
    std::string opening;
    std::string closing;
    // The tags balance, so depth is the only ground for refusing this document.
    for (int depth = 0; depth < 200'000; ++depth) {
        opening += "<a>";
        closing += "</a>";
    }
    EXPECT_FALSE(decodeXml(opening + closing));
}

}  // namespace
}  // namespace drawpulse
