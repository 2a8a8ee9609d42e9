/*
 * Turns the JSON text of a state list into entries in the order of the text. Names and ids are
 * read from the "@attributes" object inside each state and game.
 */
#include "shell/state_list.h"

#include "platform/json.h"

namespace drawpulse {
namespace {

std::optional<std::string> attribute(const Json& entry, const char* name) {
    return textOf(member(member(entry, "@attributes"), name));
}

}  // namespace

std::optional<std::vector<StateEntry>> decodeStateList(std::string_view text) {
    const Json document = decodeJson(text);
    if (!document.is_array()) return std::nullopt;

    std::vector<StateEntry> states;
    for (const Json& entry : document) {
        // Added before anything is read, so entry n of the text stays entry n of the result;
        // callers number states by this place. A game without an id is dropped instead.
        StateEntry& state = states.emplace_back();
        state.name = attribute(entry, "stateprov_name");
        state.id = attribute(entry, "stateprov_id").value_or("");
        for (const Json& game : elements(member(entry, "game"))) {
            if (const auto id = attribute(game, "game_id")) {
                state.games.push_back({*id, attribute(game, "game_name").value_or("")});
            }
        }
    }
    return states;
}

}  // namespace drawpulse
