/*
 * Splits an item's text at spaces into styled words. Each word starts in the item's colour; its
 * tags are then read into its style and cut from its text.
 */
#include "renderer/markup.h"

#include "platform/numbers.h"
#include "shell/shared_functions.h"

namespace drawpulse {
namespace {

void readBoldTag(StyledWord& word) {
    word.isBold = holds(word.text, "{b}");
    if (word.isBold) word.text = without(without(word.text, "{b}"), "{/b}");
}

void readColorPart(std::string_view part, const ColorScheme& colors, Color& color) {
    if (holds(part, "first")) color = colors.first.value;
    if (holds(part, "second")) color = colors.second.value;
    for (const auto& [key, component] :
         {std::pair{"r:", &color.r}, std::pair{"g:", &color.g}, std::pair{"b:", &color.b}}) {
        if (holds(part, key)) *component = readNumber(without(part, key)).value_or(*component);
    }
}

void readColorTag(StyledWord& word, const ColorScheme& colors) {
    constexpr std::string_view kOpening = "{color";
    const std::size_t opening = word.text.find(kOpening);
    // Without an opening tag this search starts at npos and finds nothing, so one test covers a
    // missing start and a missing end.
    const std::size_t closing = word.text.find('}', opening);
    if (closing == std::string::npos) return;

    const std::size_t parts = opening + kOpening.size();
    // From "/r:1/g:0.5" red becomes 1 and green 0.5, while blue keeps the item's value.
    for (const std::string& part : split(word.text.substr(parts, closing - parts), '/')) {
        readColorPart(part, colors, word.color);
    }
    word.text = without(word.text.substr(closing + 1), "{/color}");
}

}  // namespace

std::vector<StyledWord> readMarkup(std::string_view content, Color itemColor,
                                   const ColorScheme& colors) {
    std::vector<StyledWord> words;
    for (std::string& text : split(content, ' ')) {
        StyledWord& word =
            words.emplace_back(StyledWord{.text = std::move(text), .color = itemColor});
        // Bold must go first: the colour step drops all that stands before the end of its own tag,
        // and so would lose the "{b}" of "{b}{color/first}Hot".
        readBoldTag(word);
        readColorTag(word, colors);
    }
    return words;
}

}  // namespace drawpulse
