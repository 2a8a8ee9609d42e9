/*
 * Turns text into JSON values and reads them without exceptions. Text passes `isParsable` before
 * the parser sees it, and failures come out as null, an empty array or nothing. The table
 * functions put the same decoding and a tolerant printing on top of `Files`.
 */
#include "platform/json.h"

#include "platform/numbers.h"

namespace drawpulse {
namespace {

/// Copying and printing a value recurse, so its depth must not be the sender's choice.
bool isNestedTooDeep(std::string_view text) {
    constexpr int kDeepest = 100;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that \" does not end the string and let brackets
            // within it count.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            // The hundredth open bracket still passes, the next one ends the scan. Whether the
            // kinds of bracket match is left to the parser.
            if (++depth > kDeepest) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

bool isParsable(std::string_view text) {
    // The parser takes a NUL byte for the end of the text, and would pass over what follows it.
    return text.find('\0') == std::string_view::npos && !isNestedTooDeep(text);
}

Json decodeJson(std::string_view text) {
    if (!isParsable(text)) return nullptr;
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return nullptr;
    return value;
}

// The result refers into `value` or to a shared null, so `value` must outlive it. On anything but
// an object `find` gives `end()`.
const Json& member(const Json& value, const char* key) {
    static const Json kAbsent;
    const auto found = value.find(key);
    return found == value.end() ? kAbsent : *found;
}

const Json::array_t& elements(const Json& value) {
    static const Json::array_t kNone;
    return value.is_array() ? value.get_ref<const Json::array_t&>() : kNone;
}

std::optional<std::string> textOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Goes through a double, so whole numbers of more than 14 digits come out rounded.
    if (value.is_number()) return numberText(value.get<double>());
    return std::nullopt;
}

std::optional<double> numberOf(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return readNumber(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<bool> booleanOf(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    return std::nullopt;
}

// Broken JSON and a top-level array both give nothing, so the caller cannot tell them apart.
std::optional<Json> loadTable(const Files& files, std::string_view name) {
    Json record = decodeJson(files.read(name, Folder::Documents).value_or(""));
    if (!record.is_object()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(record));
}

// With `replace`, bytes that are not UTF-8 are written as replacement characters; by default
// `dump` would throw on them.
bool saveTable(Files& files, std::string_view name, const Json& record, Loss loss,
               std::string* reason) {
    return files.write(name, Folder::Documents,
                       record.dump(2, ' ', false, Json::error_handler_t::replace) + '\n', loss,
                       reason);
}

}  // namespace drawpulse
