/*
 * Gives pages stateless helpers for text, files and time. The views they take are only read;
 * `firstBytes` returns a view into its argument, which must outlive the result, while the others
 * return their own copies.
 */
#include "shell/shared_functions.h"

#include <algorithm>
#include <stdexcept>

namespace drawpulse {

// "a,,b" gives "a", "" and "b"; an empty text gives one empty field.
std::vector<std::string> stringSplit(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        fields.emplace_back(text.substr(0, end));
    }
    fields.emplace_back(text);
    return fields;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> fields = stringSplit(text, separator);
    // There is at least one field here, so `back()` is valid. An empty text loses its only field,
    // hence the check before `front()`. Just one field goes at each end: ",,a" becomes "" and "a".
    if (fields.back().empty()) fields.pop_back();
    if (!fields.empty() && fields.front().empty()) fields.erase(fields.begin());
    return fields;
}

bool holds(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string without(std::string_view text, std::string_view part) {
    std::string rest;
    for (std::size_t at; (at = text.find(part)) != text.npos;
         text.remove_prefix(at + part.size())) {
        rest += text.substr(0, at);
    }
    return rest += text;
}

std::string_view firstBytes(std::string_view text, std::size_t length) {
    if (text.size() <= length) return text;
    // UTF-8 bytes of the form 10xxxxxx continue a character, so the cut moves back to a byte that
    // starts one. "né" has 3 bytes; cut at 2 it gives "n".
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (length > 0 && continuesCharacter(text[length])) --length;
    return text.substr(0, length);
}

// The dots come on top of `length`.
std::string cutTitle(std::string_view title, std::size_t length) {
    return std::string(firstBytes(title, length)) + (title.size() > length ? "..." : "");
}

std::size_t titleLength(double contentWidth) {
    // A width of 320 gives 26. Below 33 the result would be negative, which must not be converted
    // to an unsigned type, hence the floor of 0.
    return static_cast<std::size_t>(std::max(contentWidth / 11 - 3, 0.0));
}

bool fileExists(const Files& files, std::string_view fileName, Folder base) {
    if (fileName.empty()) throw std::invalid_argument("fileName is missing");
    return files.canOpen(fileName, base);
}

std::string formatTime(std::time_t time, const char* format) {
    std::tm local{};
    if (!localtime_r(&time, &local)) return "";
    char text[128];
    // `strftime` returns 0 when the result does not fit into the buffer, which gives an empty
    // text.
    return {text, std::strftime(text, sizeof text, format, &local)};
}

}  // namespace drawpulse
