/*
 * Turns a payouts document into the text rows of a prize table. payoutRows decodes each tier, asks
 * headerFor whether the first one supports a header, and then settles which text the shared last
 * column shows. No state is kept between calls, so the rows depend on the document alone.
 */
#include "screens/results/payout_tiers.h"

#include "platform/json.h"
#include "platform/numbers.h"
#include "screens/results/number_format.h"

namespace drawpulse {
namespace {

// A plain number is formatted, other text passes through unchanged, and a value without text gives
// no prize.
std::optional<std::string> prizeText(const Json& prize) {
    if (const auto amount = numberOf(prize)) return numberFormat(amount);
    auto text = textOf(prize);
    if (!text) return std::nullopt;

    // "Jackpot: 5000000 / Cash: 2400000" shows the first amount alone.
    constexpr std::string_view kJackpot = "Jackpot:";
    const std::size_t label = text->find(kJackpot);
    const std::size_t slash = text->find('/');
    if (label == std::string::npos || slash == std::string::npos) return text;
    const std::size_t amount = label + kJackpot.size();
    // With the label at 0, the amount starts at 8 and the slash stands at 17, so nine characters
    // are read. A slash before the amount gives no number, since the unsigned subtraction would
    // wrap.
    return numberFormat(slash < amount ? std::nullopt
                                       : readNumber(text->substr(amount, slash - amount)));
}

PayoutTier decodeTier(const Json& tier) {
    return {.match = textOf(member(tier, "match")),
            .prize = prizeText(member(tier, "prize")),
            .numWinners = textOf(member(tier, "num_winners")),
            .odds = textOf(member(tier, "odds")),
            .isCategory = !member(tier, "category").is_null()};
}

std::optional<PayoutTier> headerFor(const PayoutTier& first) {
    if (!first.match || !first.prize) return std::nullopt;
    PayoutTier header{.match = "Match", .prize = "Prize"};
    if (first.numWinners) {
        header.numWinners = "Winners";
    } else if (first.odds) {
        header.odds = "Odds";
    }
    return header;
}

}  // namespace

std::vector<PayoutTier> payoutRows(std::string_view document) {
    const Json tiers = decodeJson(document);
    std::vector<PayoutTier> rows;
    for (const Json& tier : elements(tiers)) rows.push_back(decodeTier(tier));
    if (rows.empty())
        rows.push_back({.prize = "Payout information is not available at this time."});

    // headerFor returns a copy, so the insertion may shift the rows. The message row has no match
    // and thus gets no header, but is still marked as a category.
    const auto header = headerFor(rows.front());
    if (header) rows.insert(rows.begin(), *header);
    rows.front().isCategory = true;

    // Winners and odds share a column, so a tier with both shows the one that its header names.
    const bool underOdds = header && header->odds;
    for (PayoutTier& row : rows) {
        // Without a header, winners win. The header row never holds both texts, so it passes
        // untouched.
        if (row.numWinners && row.odds) (underOdds ? row.numWinners : row.odds).reset();
    }
    return rows;
}

}  // namespace drawpulse
