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

/// Sets the field of `item` that `key` names, as the last member of that name has it.
void setItemField(StoryItem& item, std::string_view key, const Json& value) {
    if (key == "type") {
        item.type = textOf(value).value_or("");
    } else if (key == "content") {
        item.content = std::string(firstBytes(textOf(value).value_or(""), kLongestContent));
    } else if (key == "fontFace") {
        item.isBold = value == "bold";
    } else if (key == "fontSize") {
        item.fontSize = numberOf(value);
    } else if (key == "fontColor") {
        item.fontColor = fontColorOf(value);
    } else if (key == "fontR") {
        item.fontR = numberOf(value);
    } else if (key == "fontG") {
        item.fontG = numberOf(value);
    } else if (key == "fontB") {
        item.fontB = numberOf(value);
    } else if (key == "space") {
        item.space = numberOf(value);
    }
}

void setInfoField(StoryInfo& info, std::string_view key, const Json& value) {
    if (key == "gameID") {
        info.gameID = textOf(value);
    } else if (key == "gameName") {
        info.gameName = textOf(value);
    } else if (key == "date") {
        info.date = textOf(value);
    }
}

/// A member of a story whose key reads as a whole number from 1 up, which is an item where the
/// story has at least as many members.
struct Candidate {
    std::string key;
    double number;
    StoryItem item;
};

/// Reads the document as it is parsed, keeping only what stories hold: building the whole
/// document first took longer than laying out its rows.
class StoryReader : public nlohmann::json_sax<Json> {
public:
    std::vector<Story> stories;
    bool isArray = false;

    bool null() override { return take(nullptr); }
    bool boolean(bool value) override { return take(value); }
    bool number_integer(number_integer_t value) override { return take(value); }
    bool number_unsigned(number_unsigned_t value) override { return take(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override {
        return take(value);
    }
    bool string(string_t& value) override { return take(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return take({}); }

    bool start_object(std::size_t /*size*/) override {
        if (inDocument()) {
            stories.emplace_back();
            keys_.clear();
            candidates_.clear();
        } else if (inStory()) {
            // Read field by field.
            field_ = beginMember();
        } else if (inField()) {
            takeField({});
        }
        containers_.push_back(Container::Object);
        return true;
    }

    bool key(string_t& key) override {
        if (inStory()) {
            key_ = std::move(key);
            keys_.push_back(key_);
        } else if (inField()) {
            fieldKey_ = std::move(key);
        }
        return true;
    }

    bool end_object() override {
        containers_.pop_back();
        if (inDocument()) finishStory();
        if (inStory()) field_ = Field::None;
        return true;
    }

    bool start_array(std::size_t /*size*/) override {
        if (containers_.empty()) isArray = true;
        take({});
        containers_.push_back(Container::Array);
        return true;
    }

    bool end_array() override {
        containers_.pop_back();
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*last*/,
                     const nlohmann::detail::exception& /*error*/) override {
        return false;
    }

private:
    enum class Container { Array, Object };
    enum class Field { None, Item, Info };

    /// Whether the value that comes next is a story, a story's member, or a field of a member.
    bool inDocument() const { return containers_.size() == 1; }
    bool inStory() const { return containers_.size() == 2 && containers_[1] == Container::Object; }
    bool inField() const {
        return containers_.size() == 3 && containers_[1] == Container::Object &&
               containers_[2] == Container::Object && field_ != Field::None;
    }

    /// A value that is no object, at whatever depth.
    bool take(const Json& value) {
        if (inDocument()) stories.emplace_back();
        // Such a member holds no fields.
        if (inStory()) beginMember();
        if (inField()) takeField(value);
        return true;
    }

    static std::optional<double> itemNumber(std::string_view key) {
        const double number = readNumeral(key).value_or(0);
        if (number >= 1 && number == std::floor(number)) return number;
        return std::nullopt;
    }

    /// What the story's member of the key just read stands for. A member replaces an earlier one
    /// of the same key.
    Field beginMember() {
        if (key_ == "info") {
            stories.back().info = {};
            return Field::Info;
        }
        const auto number = itemNumber(key_);
        if (!number) return Field::None;
        candidates_.push_back({key_, *number, {}});
        return Field::Item;
    }

    void takeField(const Json& value) {
        if (field_ == Field::Item) setItemField(candidates_.back().item, fieldKey_, value);
        if (field_ == Field::Info) setInfoField(stories.back().info, fieldKey_, value);
    }

    /// The items are the members whose keys read as whole numbers from 1 up to the count of all
    /// members, in the order of their numbers. Of members of the same key, the last counts.
    void finishStory() {
        std::ranges::sort(keys_);
        const auto members = static_cast<double>(
            std::ranges::distance(keys_.begin(), std::unique(keys_.begin(), keys_.end())));
        std::ranges::stable_sort(candidates_, {}, &Candidate::key);
        std::vector<StoryItem>& items = stories.back().items;
        for (std::size_t index = 0; index < candidates_.size(); ++index) {
            Candidate& candidate = candidates_[index];
            const bool isReplaced =
                index + 1 < candidates_.size() && candidates_[index + 1].key == candidate.key;
            if (isReplaced || candidate.number > members) continue;
            candidate.item.number = static_cast<std::size_t>(candidate.number);
            items.push_back(std::move(candidate.item));
        }
        std::ranges::stable_sort(items, {}, &StoryItem::number);
        items.resize(std::min(items.size(), kMostItems));
    }

    /// Those that hold the value being read, from the document down.
    std::vector<Container> containers_;
    /// The key of the story's member being read, and of the field within it.
    std::string key_;
    std::string fieldKey_;
    Field field_ = Field::None;
    std::vector<std::string> keys_;
    std::vector<Candidate> candidates_;
};

}  // namespace

std::vector<Story> decodeStories(std::string_view text) {
    if (!isParsable(text)) return {};
    StoryReader reader;
    if (!Json::sax_parse(text, &reader) || !reader.isArray) return {};
    return std::move(reader.stories);
}

}  // namespace drawpulse
