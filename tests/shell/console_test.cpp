/*
 * Checks the lines that Console writes to the system's log and which of its methods the debug
 * switch silences.
 */
#include "shell/console.h"

#include <gmock/gmock.h>

#include "platform/json.h"
#include "tests/support/phone.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

TEST(Console, PrintRIndentsATableByItsKeyAndNamesItsHolder) {
    Phone phone;
    const Console console(phone.platform().system, true);
    console.print_r(Json::parse(R"({"ab": [1.5, "x"], "c": true, "d": 2.0})"));
    console.print_r(7);
    console.print_r("text");

    // The table's address differs between runs, so the first line is matched by a pattern and then
    // reused in the expected output.
    const std::string opening = phone.console().at(0);
    EXPECT_THAT(opening, MatchesRegex(R"(table: 0x[0-9a-f]+ \{)"));
    // The inner table repeats the outer one's address. Its entries are indented by 12: the 10
    // characters of "  [ab] => " and 2 more. Its elements count from 1.
    EXPECT_THAT(phone.console(),
                ElementsAre(opening, "  [ab] => " + opening, "            [1] => 1.5",
                            "            [2] => \"x\"", "          }", "  [c] => true",
                            "  [d] => 2", "}", "", "  7", "", "  text", ""));
}

TEST(Console, OnlyReallyPrintPassesTheDebugSwitch) {
    Phone phone;
    const Console console(phone.platform().system, false);
    console.print("dropped");
    console.print_r(Json::object());
    console.reallyPrint("kept");
    EXPECT_THAT(phone.console(), ElementsAre("kept"));
}

}  // namespace
}  // namespace drawpulse
