#include "renderer/story.h"

#include <algorithm>
#include <cmath>

#include "platform/json.h"
#include "platform/numbers.h"
#include "shell/shared_functions.h"

namespace drawpulse {
namespace {

// Far beyond what any row can show, and few enough that no document can exhaust the memory.
constexpr std::size_t kMostItems = 500;
constexpr std::size_t kLongestContent = 1000;

FontColor fontColorOf(const Json& value) {
    if (value == "first") return FontColor::First;
    if (value == "second") return FontColor::Second;
    if (value == "custom") return FontColor::Custom;
    return FontColor::Standard;
}

StoryItem decodeItem(std::size_t number, const Json& item) {
    const std::string content = textOf(member(item, "content")).value_or("");
    return {.number = number,
            .type = textOf(member(item, "type")).value_or(""),
            .content = std::string(firstBytes(content, kLongestContent)),
            .isBold = member(item, "fontFace") == "bold",
            .fontSize = numberOf(member(item, "fontSize")),
            .fontColor = fontColorOf(member(item, "fontColor")),
            .fontR = numberOf(member(item, "fontR")),
            .fontG = numberOf(member(item, "fontG")),
            .fontB = numberOf(member(item, "fontB")),
            .space = numberOf(member(item, "space"))};
}

/// The items are the members whose keys read as whole numbers from 1 up to the count of all
/// members.
std::vector<StoryItem> decodeItems(const Json::object_t& members) {
    std::vector<StoryItem> items;
    items.reserve(std::min(members.size(), kMostItems));
    for (const auto& [key, value] : members) {
        const double number = readNumeral(key).value_or(0);
        if (number >= 1 && number <= members.size() && number == std::floor(number)) {
            items.push_back(decodeItem(static_cast<std::size_t>(number), value));
        }
    }
    std::ranges::stable_sort(items, {}, &StoryItem::number);
    items.resize(std::min(items.size(), kMostItems));
    return items;
}

Story decodeStory(const Json& story) {
    if (!story.is_object()) return {};
    const Json& info = member(story, "info");
    return {.items = decodeItems(story.get_ref<const Json::object_t&>()),
            .info = {.gameID = textOf(member(info, "gameID")),
                     .gameName = textOf(member(info, "gameName")),
                     .date = textOf(member(info, "date"))}};
}

}  // namespace

std::vector<Story> decodeStories(std::string_view text) {
    const Json document = decodeJson(text);
    std::vector<Story> stories;
    stories.reserve(elements(document).size());
    for (const Json& story : elements(document)) stories.push_back(decodeStory(story));
    return stories;
}

}  // namespace drawpulse
