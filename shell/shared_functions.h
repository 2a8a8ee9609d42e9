#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

// Small functions that many pages use. Texts are UTF-8, and their lengths count bytes.

namespace drawpulse {

/// Every field between the separators, empty ones too: always one more than there are separators.
std::vector<std::string> stringSplit(std::string_view text, char separator);

/// As `stringSplit`, but without an empty first and an empty last field.
std::vector<std::string> split(std::string_view text, char separator);

bool holds(std::string_view text, std::string_view part);
/// The text without any occurrence of `part`.
std::string without(std::string_view text, std::string_view part);

/// At most the first `length` bytes, ending on a whole character.
std::string_view firstBytes(std::string_view text, std::size_t length);
/// A title longer than `length` is cut and ends in "...".
std::string cutTitle(std::string_view title, std::size_t length);
/// How long a row's title may be on a screen of this width.
std::size_t titleLength(double contentWidth);

/// Whether the file can be opened for reading. Throws `std::invalid_argument` without a name.
bool fileExists(const Files& files, std::string_view fileName, Folder base = Folder::Resources);

/// The time as local time, in a format of `strftime`.
std::string formatTime(std::time_t time, const char* format);

}  // namespace drawpulse
