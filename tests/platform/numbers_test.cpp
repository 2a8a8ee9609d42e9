/*
 * Checks the reading of numbers from text, where anything left over refuses the whole, and the
 * writing of them back in short form.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

namespace drawpulse {
namespace {

TEST(Numbers, OnlyAWholeTextReadsAsANumber) {
    const std::pair<const char*, double> numbers[] = {{" 12\n", 12}, {"-1.5", -1.5}, {"+.5", 0.5},
                                                      {"3.", 3},     {"1E3", 1000},  {"007", 7}};
    for (const auto& [text, value] : numbers) EXPECT_EQ(readNumber(text), value) << text;

    for (const char* text : {"", " ", "-", "+-1", "1,5", "1 2", "12px", "inf", "nan", "1e999"}) {
        EXPECT_EQ(readNumeral(text), std::nullopt) << text;
    }
    // Only `readNumeral` takes hexadecimal, with the sign before the prefix: `-0x1F` is -(16 +
    // 15).
    EXPECT_EQ(readNumber("0x1F"), std::nullopt);
    EXPECT_EQ(readNumeral("-0x1F"), -31);
}

TEST(Numbers, AreWrittenShortly) {
    // In doubles, 0.1 + 0.2 is 0.30000000000000004, which must be rounded away. An exponent
    // appears from 1e14 upwards but not for 1e-7.
    const std::pair<double, const char*> cases[] = {{12, "12"},
                                                    {-0.25, "-0.25"},
                                                    {0.1 + 0.2, "0.3"},
                                                    {1e-7, "0.0000001"},
                                                    {99'999'999'999'999, "99999999999999"},
                                                    {1e14, "1e+14"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(numberText(value), text);
}

}  // namespace
}  // namespace drawpulse
