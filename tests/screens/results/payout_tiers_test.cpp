/*
 * Checks how amounts become dollar text and how payoutRows turns a JSON list of prize tiers into
 * table rows. rowsOf flattens those rows to strings, so a whole table compares at once. A document
 * that cannot be used yields a single category row with a message.
 */
#include "screens/results/payout_tiers.h"

#include <gmock/gmock.h>

#include "screens/results/number_format.h"

namespace drawpulse {
namespace {

using Rows = std::vector<std::string>;

/// Each row as "match|prize|winners|odds", a category in brackets.
Rows rowsOf(std::string_view document) {
    Rows rows;
    for (const PayoutTier& tier : payoutRows(document)) {
        // A missing field and an empty one look the same in this form.
        const std::string row = tier.match.value_or("") + '|' + tier.prize.value_or("") + '|' +
                                tier.numWinners.value_or("") + '|' + tier.odds.value_or("");
        rows.push_back(tier.isCategory ? '[' + row + ']' : row);
    }
    return rows;
}

TEST(NumberFormat, WritesDollars) {
    const std::pair<std::optional<double>, const char*> cases[] = {
        {std::nullopt, "0"},
        {0, "$0"},
        {-0.0, "$0"},
        {0.00001, "$0.00001"},
        {999.99, "$999.99"},
        {1000, "$1,000"},
        {1234.5, "$1,234.5"},
        {250000, "$250,000"},
        {999999, "$999,999"},
        {1e6, "$1 Million"},
        {1500000, "$1.5 Million"},
        {1234567, "$1.234567 Million"},
        {2.5e9, "$2.5 Billion"},
        {1e12, "$1 Trillion"},
        {1e15, "$1000 Trillion"},
        {1e26, "$1e+14 Trillion"},
        {-1500, "-$1,500"},
        {-2500000, "-$2.5 Million"},
    };
    // Below a million the digits are grouped, from there a word replaces them, and past Trillion
    // there is no larger word, so 1e15 is $1000 Trillion. No amount at all gives a bare 0, zero
    // itself $0.
    for (const auto& [amount, text] : cases) EXPECT_EQ(numberFormat(amount), text);
}

TEST(PayoutTiers, ShowAPrizeAsMoneyWhereItHoldsAnAmount) {
    const std::pair<std::string, const char*> cases[] = {
        {"250000", "$250,000"},
        {R"(" 1500000 ")", "$1.5 Million"},
        {R"("-2e3")", "-$2,000"},
        {R"("Jackpot: 5000000 / Cash: 2400000")", "$5 Million"},
        {R"("Est. Jackpot:7/Cash:3/4")", "$7"},
        {R"("Jackpot:/Cash:2400000")", "0"},
        {R"("Jackpot: $5M / Cash: $2M")", "0"},
        {R"("5/5 Jackpot: 5000000 / Cash: 1")", "0"},
        {R"("Jackpot: 5000000")", "Jackpot: 5000000"},
        {R"("Jackpot 5000000 / Cash")", "Jackpot 5000000 / Cash"},
        {R"("$1,000")", "$1,000"},
        {R"("0x10")", "0x10"},
        {R"("inf")", "inf"},
    };
    // A Jackpot and Cash pair shows its jackpot, or 0 when none can be read. Text of another form
    // stays as written, also 0x10 and inf, which strtod would take for numbers.
    for (const auto& [prize, text] : cases) {
        // The lone tier has no match, so no header is put before it and it is row 0 itself.
        EXPECT_EQ(payoutRows(R"([{"prize": )" + prize + "}]").at(0).prize, text) << prize;
    }
}

TEST(PayoutTiers, TakeTheirHeaderFromTheFirstAndShowWinnersOrOddsButNeverBoth) {
    const std::string both = R"({"match": 4, "prize": 9, "num_winners": 1200, "odds": "1:50"})";
    const std::pair<std::string, Rows> cases[] = {
        {both + R"(, {"match": "3", "odds": 7.5})",
         {"[Match|Prize|Winners|]", "4|$9|1200|", "3|||7.5"}},
        {R"({"match": "5", "prize": 1, "odds": "1:9"}, {"num_winners": 0}, )" + both,
         {"[Match|Prize||Odds]", "5|$1||1:9", "||0|", "4|$9||1:50"}},
        {R"({"match": "5", "prize": 1}, )" + both, {"[Match|Prize||]", "5|$1||", "4|$9|1200|"}},
        {R"({"prize": 1, "odds": "1:9"}, )" + both, {"[|$1||1:9]", "4|$9|1200|"}},
        {R"({"match": "5"}, {"category": false}, {"category": "Boost", "match": "4"})",
         {"[5|||]", "[|||]", "[4|||]"}},
    };
    // A header is added if the first tier has both match and prize; otherwise that tier becomes a
    // category itself. A tier with winners and odds shows its odds where the added header says
    // Odds, and its winners elsewhere. The mere presence of category counts, even as false.
    for (const auto& [tiers, rows] : cases) EXPECT_EQ(rowsOf('[' + tiers + ']'), rows) << tiers;
}

TEST(PayoutTiers, ABadDocumentCostsOnlyWhatIsBadInIt) {
    const Rows message{"[|Payout information is not available at this time.||]"};
    const std::pair<std::string, Rows> cases[] = {
        {"", message},
        {"[]", message},
        {"null", message},
        {"<html>Bad Gateway</html>", message},
        {R"([{"match": "5", "pri)", message},
        {R"({"match": "5", "prize": 1})", message},
        {std::string(100'000, '['), message},
        {R"([{"prize": 2}])" + std::string("\0[", 2), message},
        {R"([null, 7, "text", [1], {"prize": 2}])", {"[|||]", "|||", "|||", "|||", "|$2||"}},
        {R"([{"match": [5], "prize": {}, "num_winners": true, "odds": 3}])", {"[|||3]"}},
        {R"([{"prize": 1e308}, {"prize": "1e999"}])", {"[|$1e+296 Trillion||]", "|1e999||"}},
    };
    // A zero byte after the closing bracket spoils the whole document, while an entry of a wrong
    // type costs one blank row. 1e999 is beyond a double and stays as text.
    for (const auto& [document, rows] : cases) {
        EXPECT_EQ(rowsOf(document), rows) << document.substr(0, 200);
    }
}

}  // namespace
}  // namespace drawpulse
