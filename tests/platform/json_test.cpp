/*
 * Decodes good and bad texts and reads values through the accessors, where whatever does not fit
 * comes back null, absent or empty, and then does the same with tables kept in files.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include "tests/support/phone.h"

namespace drawpulse {
namespace {

using namespace std::string_literals;

TEST(Json, WhatIsNotJsonOrAbsurdlyDeepDecodesToNothing) {
    // One call for each level of nesting could exhaust the stack at this depth.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text :
         {""s, "<html>"s, "[1,"s, "{} x"s, "[\"\xff\"]"s, "[1e999]"s, deep, "[1]\0junk"s, "[1]\0"s,
          "\0[1]"s, "[1,\0 2]"s, "{\"a\"\0: 1}"s, "[\"a\0b\"]"s, "[1] \0 \0"s}) {
        EXPECT_TRUE(decodeJson(text).is_null()) << testing::PrintToString(text.substr(0, 20));
    }
    // The 500 brackets stand in a string, after an escaped quote, so they are no nesting.
    EXPECT_TRUE(decodeJson(R"(["\")" + std::string(500, '[') + "\"]").is_array());
}

TEST(Json, AValueOfAnotherShapeReadsAsAbsent) {
    const Json record = decodeJson(R"({"text": "12", "number": 7, "list": [true]})");
    EXPECT_EQ(numberOf(member(record, "text")), 12);
    EXPECT_EQ(textOf(member(record, "number")), "7");
    EXPECT_EQ(booleanOf(elements(member(record, "list")).at(0)), true);

    EXPECT_FALSE(textOf(member(record, "list")));
    EXPECT_FALSE(booleanOf(member(record, "number")));
    // An absent member can be asked for members in turn, so lookups chain without checks between.
    EXPECT_FALSE(numberOf(member(member(record, "text"), "missing")));
    EXPECT_TRUE(elements(record).empty());
}

TEST(Json, ATableSurvivesBadTextAndOnlyARecordIsATable) {
    Phone phone;
    Files& files = phone.platform().files;
    EXPECT_FALSE(loadTable(files, "table"));

    ASSERT_TRUE(saveTable(files, "table", {{"bad", "\xff"}, {"height", 50.4}}));
    EXPECT_EQ(numberOf(member(loadTable(files, "table").value(), "height")), 50.4);

    // The second text is a whole record up to its zero byte; what follows must spoil it.
    for (const std::string& text : {"[1]"s, "{\"height\": 1}\0{\"junk\": 2}"s}) {
        files.write("table", Folder::Documents, text);
        EXPECT_FALSE(loadTable(files, "table")) << testing::PrintToString(text);
    }
}

}  // namespace
}  // namespace drawpulse
