#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "tools/sample_service/draws.h"

namespace drawpulse::sample_service {

/// Builds one list row from top to bottom. The app centres most items on its cursor, so the builder
/// follows that cursor and adds the "space" items that keep neighbours apart.
class Story {
public:
    explicit Story(nlohmann::json info);

    /// The line that says that the draws are invented; every document starts with it.
    Story& notice();
    Story& headline(const std::string& title, int size);
    /// A headline in the second colour behind an icon: "jackpot", "hot", "cold", "key", "due" or
    /// "trending".
    Story& iconHeadline(const char* icon, const std::string& title, int size);
    /// A small bold line close under the item before it.
    Story& subtitle(const std::string& text);
    /// A line of words that may carry bold and colour tags.
    Story& markup(const std::string& words);
    Story& caption(const std::string& text);
    /// Balls or cards. Cards stand at a fixed height, with room for two short lines above them.
    Story& numbers(const Game& game, const Numbers& numbers);
    Story& rule();
    /// Each button is a label and a page name joined by "-".
    Story& button(const std::string& only);
    Story& buttons(const std::string& left, const std::string& right);

    /// The story, with a margin under its last item.
    nlohmann::json finish();

private:
    /// The room that an item takes around the cursor, and how far the app then moves the cursor.
    struct Extent {
        double gap;  ///< Kept clear above the item.
        double above;
        double below;
        double advance;
    };

    static Extent lineOfText(double gap, int size, double lineHeight);
    Story& place(nlohmann::json item, Extent extent);
    void moveDownTo(double y);
    void append(nlohmann::json item);

    nlohmann::json story_;
    int itemCount_ = 0;
    double cursor_ = 25;
    double bottom_ = 0;  ///< The lower edge of what has been placed.
};

}  // namespace drawpulse::sample_service
