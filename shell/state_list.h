#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/stored_files.h"

namespace drawpulse {

/// One state of the results service's list of all states, or of a list that ships with the app.
struct StateEntry {
    std::optional<std::string> name;
    std::string id;
    std::vector<MenuData> games;
};

/// Nothing for a text that is no JSON array. A malformed entry keeps its place, empty.
std::optional<std::vector<StateEntry>> decodeStateList(std::string_view text);

}  // namespace drawpulse
