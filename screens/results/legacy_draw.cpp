/*
 * Turns the JSON of a state's games into LegacyDraw records, and matches a later jackpot answer to
 * one of them. Dates are brought into year-first form here, which currentJackpotText() compares
 * and datetotime() parses.
 */
#include "screens/results/legacy_draw.h"

#include "platform/json.h"
#include "screens/results/number_format.h"
#include "shell/shared_functions.h"

namespace drawpulse {
namespace {

std::string field(const Json& record, const char* key) {
    constexpr std::size_t kLongestField = 1000;
    return std::string(firstBytes(textOf(member(record, key)).value_or(""), kLongestField));
}

// Turns "10/05/2016" into "2016-10-05". Only the number of parts is checked, and nothing is
// padded.
std::string yearFirst(const std::string& monthDayYear) {
    const auto parts = split(monthDayYear, '/');
    return parts.size() == 3 ? parts[2] + "-" + parts[0] + "-" + parts[1] : "";
}

LegacyDraw decodeDraw(const Json& record) {
    const Json& attributes = member(record, "@attributes");
    // `hasJackpot` asks only whether the member is there, so it can be true while `nextJackpot` is
    // empty.
    LegacyDraw draw{.gameId = field(attributes, "game_id"),
                    .gameName = field(attributes, "game_name"),
                    .lastDrawDate = yearFirst(field(record, "lastdraw_date")),
                    .nextDrawDate = yearFirst(field(record, "nextdraw_date")),
                    .extras = split(field(record, "lastdraw_numbers"), ','),
                    .hasJackpot = !member(record, "jackpot").is_null(),
                    .nextJackpot = numberOf(member(record, "jackpot"))};

    // The first item holds the main numbers: "3-9-27,Bonus: 7" gives 3, 9 and 27 and leaves
    // "Bonus: 7" as an extra. `numbers` refers into `extras`, so the erase must come last.
    if (!draw.extras.empty()) {
        const std::string& numbers = draw.extras.front();
        draw.drawNumbers = split(draw.gameId == "OR4" ? without(numbers, "-FREE") : numbers, '-');
        draw.extras.erase(draw.extras.begin());
    }
    if (textOf(member(record, "extraNumbers"))) {
        draw.extras.push_back(" " + field(record, "extraName") + ": " +
                              field(record, "extraNumbers"));
    }
    return draw;
}

}  // namespace

std::vector<LegacyDraw> decodeLegacyDraws(std::string_view stateEntry) {
    const Json state = decodeJson(stateEntry);
    std::vector<LegacyDraw> draws;
    for (const Json& record : elements(member(state, "game"))) draws.push_back(decodeDraw(record));
    return draws;
}

std::optional<std::string> currentJackpotText(std::string_view answer, const LegacyDraw& draw) {
    const Json document = decodeJson(answer);
    // A missing member equals no text, so an answer without a game or date is turned down too.
    if (textOf(member(document, "gameID")) != draw.gameId ||
        textOf(member(document, "date")) != draw.lastDrawDate ||
        field(document, "jackpot").empty()) {
        return std::nullopt;
    }
    return numberFormat(numberOf(member(document, "jackpot")));
}

std::optional<std::time_t> datetotime(std::string_view date) {
    const std::string text(date);
    std::tm day{};
    const char* const rest = strptime(text.c_str(), "%Y-%m-%d", &day);
    // Text left over after the day makes the date invalid, as in "2016-10-05x".
    if (!rest || *rest != '\0') return std::nullopt;
    // Lets mktime() find out whether daylight saving time applies; 0 would shift summer days by an
    // hour.
    day.tm_isdst = -1;
    return std::mktime(&day);
}

}  // namespace drawpulse
