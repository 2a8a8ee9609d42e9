#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drawpulse {

enum class FontColor { Standard, First, Second, Custom };

/// One piece of a row's layout. Which fields count depends on its type.
struct StoryItem {
    /// The number that its key reads as.
    std::size_t number = 0;
    std::string type;
    std::string content;
    bool isBold = false;
    std::optional<double> fontSize;
    FontColor fontColor = FontColor::Standard;
    std::optional<double> fontR;
    std::optional<double> fontG;
    std::optional<double> fontB;
    std::optional<double> space;
};

/// What a row is about.
struct StoryInfo {
    std::optional<std::string> gameID;
    std::optional<std::string> gameName;
    std::optional<std::string> date;
};

/// One row, as the results service lays it out.
struct Story {
    /// In the order in which they are drawn.
    std::vector<StoryItem> items;
    StoryInfo info;
};

/// None for a text that is no JSON array. A value of the wrong kind counts as absent, and a story
/// that is no object has no items.
std::vector<Story> decodeStories(std::string_view text);

}  // namespace drawpulse
