/*
 * Turns times into draw days, and days into text and back. A `Day` is handled as midnight UTC, so
 * formatting and parsing go through the UTC functions and the process's time zone cannot shift a
 * date.
 */
#include "tools/sample_service/calendar.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace drawpulse::sample_service {

Day dayAt(std::time_t now) {
    // The offset is the same all year: 03:00 UTC on the 24th becomes 22:00 on the 23rd, and
    // rounding down gives the 23rd.
    constexpr std::chrono::hours kBehindUtc{5};
    return std::chrono::floor<std::chrono::days>(
        std::chrono::sys_seconds{std::chrono::seconds{now}} - kBehindUtc);
}

std::string formatDay(Day day, const char* format) {
    const std::time_t midnight = std::chrono::sys_seconds{day}.time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&midnight, &fields);
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(&fields, format);
    return text.str();
}

std::string isoDate(Day day) {
    return formatDay(day, "%Y-%m-%d");
}

std::string spokenDate(Day day) {
    // Added as a number because `%d` would pad it, giving "December 03".
    const unsigned dayOfMonth{std::chrono::year_month_day{day}.day()};
    return formatDay(day, "%A, %B ") + std::to_string(dayOfMonth);
}

std::optional<Day> parseIsoDate(const std::string& text) {
    std::tm fields{};
    std::istringstream{text} >> std::get_time(&fields, "%Y-%m-%d");
    const Day day = std::chrono::floor<std::chrono::days>(
        std::chrono::sys_seconds{std::chrono::seconds{timegm(&fields)}});
    // Writing it back refuses 30 February, trailing text and whatever did not parse.
    if (isoDate(day) != text) return std::nullopt;
    return day;
}

}  // namespace drawpulse::sample_service
