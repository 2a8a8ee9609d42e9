#pragma once

#include <string>

#include "platform/scenes.h"

namespace drawpulse {

/// What a page is entered with. Each page reads the few fields that concern it.
struct Params {
    /// The place, from 1, of the row or the state that led here.
    std::size_t stateNum = 0;
    std::string gameID;
    std::string gameName;
    std::string date;
    std::string feedName;
    std::string menuFeedName;
    std::string feedURL = "https://feed.example/";
    std::string icons = "fixed";
    std::string displayMode = "webpage";
    std::string pageTitle = "State";
};

/// The options of a change to the page that `params` are for: a plain cut.
inline SceneOptions pageChange(Params params) {
    return {.effect = Effect::Fade, .isModal = true, .params = std::move(params)};
}

/// The options with which a page shows a modal overlay.
inline SceneOptions overlayChange(Params params) {
    return {.effect = Effect::Fade, .time = 250ms, .isModal = true, .params = std::move(params)};
}

}  // namespace drawpulse
