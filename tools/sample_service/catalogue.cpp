/*
 * Builds the fixed list of states with their games, and finds a state or a game in it by id. The
 * list is made on the first call of `states` and does not change afterwards, so the pointers that
 * the two finders return stay valid while the program serves requests. A state's position in the
 * list decides which optional games it has and what its lotto is called. The rest of the service
 * reads a game's rules from here, so a change to a game also changes its draws and prizes.
 */
#include "tools/sample_service/catalogue.h"

#include <algorithm>
#include <array>

namespace drawpulse::sample_service {
namespace {

using std::chrono::Friday, std::chrono::Monday, std::chrono::Saturday, std::chrono::Thursday,
    std::chrono::Tuesday, std::chrono::Wednesday;

struct Place {
    const char* id;
    const char* name;
};

// resources/startup.rss and resources/states.rss list the same places in the same order.
constexpr Place kPlaces[] = {
    {"AZ", "Arizona"},
    {"AR", "Arkansas"},
    {"CA", "California"},
    {"CO", "Colorado"},
    {"CT", "Connecticut"},
    {"DE", "Delaware"},
    {"FL", "Florida"},
    {"GA", "Georgia"},
    {"ID", "Idaho"},
    {"IL", "Illinois"},
    {"IN", "Indiana"},
    {"IA", "Iowa"},
    {"KS", "Kansas"},
    {"KY", "Kentucky"},
    {"LA", "Louisiana"},
    {"ME", "Maine"},
    {"MD", "Maryland"},
    {"MA", "Massachusetts"},
    {"MI", "Michigan"},
    {"MN", "Minnesota"},
    {"MS", "Mississippi"},
    {"MO", "Missouri"},
    {"MT", "Montana"},
    {"NE", "Nebraska"},
    {"NH", "New Hampshire"},
    {"NJ", "New Jersey"},
    {"NM", "New Mexico"},
    {"NY", "New York"},
    {"NC", "North Carolina"},
    {"ND", "North Dakota"},
    {"OH", "Ohio"},
    {"OK", "Oklahoma"},
    {"OR", "Oregon"},
    {"PA", "Pennsylvania"},
    {"RI", "Rhode Island"},
    {"SC", "South Carolina"},
    {"SD", "South Dakota"},
    {"TN", "Tennessee"},
    {"TX", "Texas"},
    {"VT", "Vermont"},
    {"VA", "Virginia"},
    {"WA", "Washington"},
    {"DC", "Washington D.C."},
    {"WV", "West Virginia"},
    {"WI", "Wisconsin"},
    {"WY", "Wyoming"},
};

/// The games of a state; `variant` makes neighbours in the list differ.
std::vector<Game> gamesOf(const std::string& stateId, std::size_t variant) {
    // Taken in turn by position: variants 0, 1 and 2 get the three names in order, and variant 3
    // starts again with the first.
    constexpr std::array kLottoNames{"Homestead Lotto", "Lantern Lotto", "Trailhead Lotto"};
    // These four are in each state. The two multi-state games have the same id and the same rules
    // everywhere, while the other ids start with the state's id, as in "AZL6", to tell one state's
    // game from another's.
    std::vector<Game> games{
        {.id = "101",
         .name = "Comet Ball",
         .kind = Kind::MultiState,
         .picks = 5,
         .highest = 65,
         .highestBonus = 24,
         .drawDays = {Monday, Wednesday, Saturday},
         .topPrize = 20'000'000,
         .rollover = 13'000'000},
        {.id = "113",
         .name = "Starfall Millions",
         .kind = Kind::MultiState,
         .picks = 5,
         .highest = 72,
         .highestBonus = 20,
         .drawDays = {Tuesday, Friday},
         .topPrize = 40'000'000,
         .rollover = 17'000'000},
        {.id = stateId + "L6",
         .name = kLottoNames[variant % kLottoNames.size()],
         .kind = Kind::Lotto,
         .picks = 6,
         .highest = 46,
         .drawDays = {Monday, Thursday},
         .topPrize = 1'000'000,
         .rollover = 150'000},
        {.id = stateId + "P3",
         .name = "Daybreak Pick 3",
         .kind = Kind::Digits,
         .picks = 3,
         .lowest = 0,
         .highest = 9,
         .topPrize = 500},
    };
    // Every fifth state goes without this game, starting with variant 4. Variant 0 meets this
    // condition and the two below, so the first state has seven games.
    if (variant % 5 != 4) {
        games.push_back({.id = stateId + "P4",
                         .name = "Sundown Pick 4",
                         .kind = Kind::Digits,
                         .picks = 4,
                         .lowest = 0,
                         .highest = 9,
                         .topPrize = 5'000});
    }
    // Left out for variants 2, 5, 8 and so on. It is a lotto without a rollover, so its top prize
    // stays the same from draw to draw.
    if (variant % 3 != 2) {
        games.push_back({.id = stateId + "C5",
                         .name = "Porchlight Cash 5",
                         .kind = Kind::Lotto,
                         .picks = 5,
                         .highest = 39,
                         .topPrize = 50'000});
    }
    // Added for variants 0, 4, 8 and so on. The range 0 to 51 covers one deck of 52 cards, which
    // `cardName` in draws.cpp relies on.
    if (variant % 4 == 0) {
        games.push_back({.id = stateId + "CD",
                         .name = "Riverboat Cards",
                         .kind = Kind::Cards,
                         .picks = 5,
                         .lowest = 0,
                         .highest = 51,
                         .topPrize = 100'000});
    }
    return games;
}

}  // namespace

const std::vector<State>& states() {
    // A function's static is initialised once, even when several server threads make the first
    // call together.
    static const std::vector<State> kStates = [] {
        std::vector<State> all;
        // `all.size()` is read before the new state is added, so it is the state's own position,
        // counted from 0.
        for (const auto& [id, name] : kPlaces) all.push_back({id, name, gamesOf(id, all.size())});
        return all;
    }();
    return kStates;
}

// The comparison is exact, including case. The pointer leads into the shared list, so the caller
// must not free it.
const State* findState(std::string_view id) {
    const auto state = std::ranges::find(states(), id, &State::id);
    return state == states().end() ? nullptr : &*state;
}

// Searches state by state and returns the first match. For a multi-state game that is the first
// state's copy, which serves for all of them because the copies are equal.
const Game* findGame(std::string_view id) {
    for (const State& state : states()) {
        const auto game = std::ranges::find(state.games, id, &Game::id);
        if (game != state.games.end()) return &*game;
    }
    return nullptr;
}

}  // namespace drawpulse::sample_service
