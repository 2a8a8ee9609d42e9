#include "platform/json.h"

#include <gtest/gtest.h>

#include "tests/support/phone.h"

namespace drawpulse {
namespace {

TEST(Json, WhatIsNotJsonOrAbsurdlyDeepDecodesToNothing) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const char* text : {"", "<html>", "[1,", "{} x", "[\"\xff\"]", "[1e999]", deep.c_str()}) {
        EXPECT_TRUE(decodeJson(text).is_null()) << std::string_view(text).substr(0, 20);
    }
    EXPECT_TRUE(decodeJson(R"(["\")" + std::string(500, '[') + "\"]").is_array());
}

TEST(Json, AValueOfAnotherShapeReadsAsAbsent) {
    const Json record = decodeJson(R"({"text": "12", "number": 7, "list": [true]})");
    EXPECT_EQ(numberOf(member(record, "text")), 12);
    EXPECT_EQ(textOf(member(record, "number")), "7");
    EXPECT_EQ(booleanOf(elements(member(record, "list")).at(0)), true);

    EXPECT_FALSE(textOf(member(record, "list")));
    EXPECT_FALSE(booleanOf(member(record, "number")));
    EXPECT_FALSE(numberOf(member(member(record, "text"), "missing")));
    EXPECT_TRUE(elements(record).empty());
}

TEST(Json, ATableSurvivesBadTextAndOnlyARecordIsATable) {
    Phone phone;
    Files& files = phone.platform().files;
    EXPECT_FALSE(loadTable(files, "table"));

    ASSERT_TRUE(saveTable(files, "table", {{"bad", "\xff"}, {"height", 50.4}}));
    EXPECT_EQ(numberOf(member(loadTable(files, "table").value(), "height")), 50.4);

    files.write("table", Folder::Documents, "[1]");
    EXPECT_FALSE(loadTable(files, "table"));
}

}  // namespace
}  // namespace drawpulse
