/*
 * Runs readMarkup over a table of contents and compares the words it returns, each with its text,
 * boldness and color. Content is split at blanks first and tags are then read within each word, so
 * no style carries over to the next word.
 */
#include "renderer/markup.h"

#include <gmock/gmock.h>

namespace drawpulse {
namespace {

// The channels all differ, so a result shows which color each channel came from.
constexpr Color kItem{0.2, 0.3, 0.4};
constexpr Color kFirst{0.1, 0.5, 0.6};
constexpr Color kSecond{0.7, 0.8, 0.9};

StyledWord plain(const char* text, Color color = kItem) {
    return {.text = text, .color = color};
}

StyledWord bold(const char* text, Color color = kItem) {
    return {.text = text, .isBold = true, .color = color};
}

TEST(Markup, StylesEachWordByItsOwnTags) {
    // One blank at either end is dropped, while a doubled blank inside gives an empty word. Color
    // parts apply from left to right: "first/r:1" changes the red of kFirst, but "r:1/first" ends
    // as plain kFirst. Channels not given, or not readable as numbers, keep the item's value.
    const std::pair<const char*, std::vector<StyledWord>> cases[] = {
        {"", {}},
        {" ", {}},
        {" one two ", {plain("one"), plain("two")}},
        {"one  two", {plain("one"), plain(""), plain("two")}},

        {"Latest {b}Winning{/b} Numbers", {plain("Latest"), bold("Winning"), plain("Numbers")}},
        {"{b}Big Jackpot{/b}", {bold("Big"), plain("Jackpot{/b}")}},
        {"a{/b}b{b}c{b}", {bold("abc")}},
        {"{B}Big{/B}", {plain("{B}Big{/B}")}},

        {"{color/second}Hot{/color} cold{/color}", {plain("Hot", kSecond), plain("cold{/color}")}},
        {"{color/r:1/g:0.5/b:0}Due{/color}", {plain("Due", {1, 0.5, 0})}},
        {"{color/r:1}X", {plain("X", {1, 0.3, 0.4})}},
        {"{color/first/r:1}X", {plain("X", {1, 0.5, 0.6})}},
        {"{color/r:1/first}X", {plain("X", kFirst)}},
        {"{color/second}first/r:1", {plain("first/r:1", kSecond)}},
        {"x}{color/first}y", {plain("y", kFirst)}},
        {"{color/first}a{/color}{color/second}b{/color}", {plain("a{color/second}b", kFirst)}},
        {"{b}{color/first}X{/color}{/b}", {bold("X", kFirst)}},
        {"{color/first}{b}X{/b}{/color}", {bold("X", kFirst)}},

        {"{color}X", {plain("X")}},
        {"{color/r:red/g:/b:1}X", {plain("X", {0.2, 0.3, 1})}},
        {"x}{color/first next}", {plain("x}{color/first"), plain("next}")}},
    };
    const ColorScheme colors{{"blue", kFirst}, {"red", kSecond}};
    for (const auto& [content, words] : cases) {
        EXPECT_EQ(readMarkup(content, kItem, colors), words) << content;
    }
}

}  // namespace
}  // namespace drawpulse
