#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drawpulse {

/// A game of the state list with its last draw, as rows showed it before the service laid them out.
struct LegacyDraw {
    std::string gameId;
    std::string gameName;
    /// As "2016-10-05"; empty when the record's date is not month, day and year.
    std::string lastDrawDate;
    std::string nextDrawDate;
    std::vector<std::string> drawNumbers;
    /// What follows the main numbers, such as "Bonus: 7".
    std::vector<std::string> extras;
    bool hasJackpot = false;
    std::optional<double> nextJackpot;
};

/// The games of one entry of the state list, in order. What a record lacks stays empty.
std::vector<LegacyDraw> decodeLegacyDraws(std::string_view stateEntry);

/// The money text of the jackpot in the service's answer, if that is about this very draw.
std::optional<std::string> currentJackpotText(std::string_view answer, const LegacyDraw& draw);

/// The start, in local time, of a day given as "2016-10-05".
std::optional<std::time_t> datetotime(std::string_view date);

}  // namespace drawpulse
