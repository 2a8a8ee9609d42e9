#pragma once

#include <gmock/gmock.h>

#include "platform/json.h"
#include "tests/support/app_driver.h"

namespace drawpulse {

constexpr const char* kAllStates = "stateID=All";
constexpr const char* kDownloadFailed = "Feed temporarily unavaialble.";
constexpr Color kAppBlue{0, 0.38, 0.62};

inline Json listedState(const std::string& name, const std::string& id,
                        const std::vector<MenuData>& games = {}) {
    Json state{{"@attributes", {{"stateprov_name", name}, {"stateprov_id", id}}}};
    for (const auto& [gameId, gamename] : games) {
        state["game"].push_back({{"@attributes", {{"game_id", gameId}, {"game_name", gamename}}}});
    }
    return state;
}

inline std::string stateList(const std::vector<Json>& states) {
    return Json(states).dump();
}

inline auto isNear(Rect expected) {
    const auto near = [](double value) { return testing::DoubleNear(value, 1e-6); };
    return testing::FieldsAre(near(expected.x), near(expected.y), near(expected.width),
                              near(expected.height));
}

inline auto isNear(Point expected) {
    return testing::FieldsAre(testing::DoubleNear(expected.x, 1e-6),
                              testing::DoubleNear(expected.y, 1e-6));
}

/// A phone whose service knows three states.
class ShellDriver : public AppDriver {
public:
    explicit ShellDriver(const Options& options = {}) : AppDriver(options) {
        network().serve(kAllStates, threeStates());
    }

    static std::string threeStates() {
        return stateList({listedState("Arizona", "AZ", {{"113", "Desert Draw"}}),
                          listedState("Arkansas", "AR"),
                          listedState("Maryland", "MD", {{"101", "Crab Cash"}, {"113", "Bay 5"}})});
    }

    /// Starts on the home page with an interstitial loaded.
    void startWithAds() {
        putFile("settings.json", R"({"stateName": "Maryland"})");
        start();
    }

    /// Taps the side menu's entry, and returns at the moment at which it acts.
    void tapEntry(std::string_view entry) {
        openMenu();
        tap(entry);
        advance(250ms);
    }

    Json record(const std::string& name) { return decodeJson(file(name)); }

    /// The requests whose address contains `part`, without the service's host.
    std::vector<std::string> asked(std::string_view part = "") {
        std::vector<std::string> addresses;
        for (const SentRequest& request : network().requests(part)) {
            addresses.push_back(request.address.substr(std::string_view(kService).size()));
        }
        return addresses;
    }

    /// The "Last Updated" line, while it can be seen.
    const Text* stamp() const {
        for (const Text* text : findAll<Text>()) {
            if (text->text().starts_with("Last Updated ")) return text;
        }
        return nullptr;
    }

    /// Where the "Last Updated" line ends.
    double barHeight() { return record("adSettings.json").at("navBarheight"); }

    template <class T>
    T& only() const {
        const auto found = findAll<T>();
        if (found.size() != 1) throw std::runtime_error("Not exactly one of its kind is in view.");
        return *found.front();
    }
};

}  // namespace drawpulse
