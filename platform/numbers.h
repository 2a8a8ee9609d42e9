#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same in every locale.

namespace drawpulse {

/// The value of a text that is, white space around it aside, a decimal number with an optional
/// sign, fraction and exponent.
std::optional<double> readNumber(std::string_view text);

/// As `readNumber`, but also takes hexadecimal digits after "0x".
std::optional<double> readNumeral(std::string_view text);

/// Up to 14 significant digits, without trailing zeros; with an exponent from 1e14 on only.
std::string numberText(double number);

/// The text without the white space at either end.
std::string_view trimString(std::string_view text);

}  // namespace drawpulse
