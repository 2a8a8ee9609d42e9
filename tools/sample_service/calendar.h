#pragma once

#include <chrono>
#include <ctime>
#include <optional>
#include <string>

namespace drawpulse::sample_service {

using Day = std::chrono::sys_days;

/// The day that it is at `now` on the east coast, where the draws are held.
Day dayAt(std::time_t now);

/// The day in a `strftime` format, in English whatever the process's locale.
std::string formatDay(Day day, const char* format);

/// "2026-12-23".
std::string isoDate(Day day);

/// "Wednesday, December 23".
std::string spokenDate(Day day);

/// The day that `isoDate` writes as this text, if there is one.
std::optional<Day> parseIsoDate(const std::string& text);

}  // namespace drawpulse::sample_service
