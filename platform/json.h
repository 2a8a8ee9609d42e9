#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/files.h"

// Reading JSON that cannot be trusted: nothing here throws, whatever shape a value has.

namespace drawpulse {

using Json = nlohmann::json;

/// Whether the parser may be given `text`, which must hold no NUL byte and be nested no more than
/// a hundred deep.
bool isParsable(std::string_view text);
/// Null for a text that is not JSON or is nested absurdly deep.
Json decodeJson(std::string_view text);

/// Null when `value` is no object or has no such member.
const Json& member(const Json& value, const char* key);
/// None when `value` is no array.
const Json::array_t& elements(const Json& value);
/// A text as it is, or a number as its text.
std::optional<std::string> textOf(const Json& value);
/// A number, or a text that reads as one.
std::optional<double> numberOf(const Json& value);
std::optional<bool> booleanOf(const Json& value);

/// The record in a file of the documents folder. Nothing when it is missing or holds no record.
std::optional<Json> loadTable(const Files& files, std::string_view name);
/// Makes `record` the whole content of a file of the documents folder. Where it cannot, `reason`
/// gets the system's words for why.
bool saveTable(Files& files, std::string_view name, const Json& record, Loss loss = Loss::Matters,
               std::string* reason = nullptr);

}  // namespace drawpulse
