#include "platform/xml.h"

#include <gmock/gmock.h>

namespace drawpulse {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Field;
using testing::Pair;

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
    const std::pair<std::string, std::optional<std::string>> cases[]{
        {"<a>x &lt; &#233;</a>", "x < é"},
        {"<a>\n  <![CDATA[<b>&amp;</b>]]>\n</a>", "<b>&amp;</b>"},
        {"<a>one <![CDATA[two]]> three</a>", "one two three"},
        {"<a><![CDATA[ ]]></a>", std::nullopt},
        {"\xEF\xBB\xBF<?xml version='1.0'?><a>é</a>", "é"},
        {"\xEF\xBB\xBF\n<?xml version='1.0'?><a>é</a>", "é"},
        {"\xFF\xFE<\0a\0>\0\xE9\0<\0/\0a\0>\0"s, "é"},
        {"\r\n <?xml version='1.0' encoding='ISO-8859-1'?><a>\xE9</a>", "é"},
        {"<a>\xFF\xC3</a>", "\xFF\xC3"},
        {"<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>", "&e;"},
    };
    for (const auto& [document, text] : cases) {
        const auto root = decodeXml(document);
        ASSERT_TRUE(root) << document;
        EXPECT_EQ(root->text, text) << document;
    }
}

TEST(Xml, GivesNothingForWhatIsMalformedOrAbsurdlyDeep) {
    for (const char* text : {"", " ", "words", "<a>", "<a><b></a></b>", "<a/><b/>", "<a x=1/>"}) {
        EXPECT_FALSE(decodeXml(text)) << text;
    }
    std::string opening;
    std::string closing;
    for (int depth = 0; depth < 200'000; ++depth) {
        opening += "<a>";
        closing += "</a>";
    }
    EXPECT_FALSE(decodeXml(opening + closing));
}

}  // namespace
}  // namespace drawpulse
