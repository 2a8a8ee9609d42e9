#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drawpulse {

/// One row of the prize table, as the texts that it shows.
struct PayoutTier {
    std::optional<std::string> match;
    std::optional<std::string> prize;
    std::optional<std::string> numWinners;
    std::optional<std::string> odds;
    bool isCategory = false;

    bool operator==(const PayoutTier&) const = default;
};

/// The rows for a payouts document: a header, if the first tier suggests one, then the tiers. A
/// text that holds no tiers gives one row that says so. The first row is always a category.
std::vector<PayoutTier> payoutRows(std::string_view document);

}  // namespace drawpulse
