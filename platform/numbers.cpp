/*
 * Converts between doubles and text through `from_chars` and `to_chars`. Both readers share
 * `read`, and `numberText` uses `readNumber` on its own output to get rid of negative exponents.
 */
#include "platform/numbers.h"

#include <charconv>
#include <cmath>

namespace drawpulse {
namespace {

std::optional<double> read(std::string_view text, bool allowHexadecimal) {
    text = trimString(text);
    const bool negative = text.starts_with('-');
    // `from_chars` takes no plus sign, and a sign has to go before "0x" can be seen.
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    auto format = std::chars_format::general;
    if (allowHexadecimal && (text.starts_with("0x") || text.starts_with("0X"))) {
        text.remove_prefix(2);
        format = std::chars_format::hex;
    }
    // A second minus, as in "--5", would otherwise be taken by `from_chars`.
    if (text.empty() || text.starts_with('-')) return std::nullopt;

    double value = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, format);
    // Refuses "12px" for its rest, 1e999 for its range, and "inf" and "nan", which `from_chars`
    // accepts.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

template <class... Format>
std::string written(double number, Format... format) {
    char buffer[400];  // The smallest double has some 340 digits in fixed notation.
    return {buffer, std::to_chars(buffer, std::end(buffer), number, format...).ptr};
}

}  // namespace

std::optional<double> readNumber(std::string_view text) {
    return read(text, false);
}

std::optional<double> readNumeral(std::string_view text) {
    return read(text, true);
}

std::string numberText(double number) {
    constexpr int kDigits = 14;
    std::string text = written(number, std::chars_format::general, kDigits);
    if (text.find("e-") == std::string::npos) return text;
    // Rounding comes first, then fixed notation: 0.00001 is written as "1e-05", read back and
    // written as "0.00001".
    return written(readNumber(text).value_or(0), std::chars_format::fixed);
}

// The result is a view into `text` and lasts no longer than its characters.
std::string_view trimString(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

}  // namespace drawpulse
