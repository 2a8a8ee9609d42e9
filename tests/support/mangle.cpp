/*
 * Spoils a service's answer for tests, with a `Chance` making each choice. A document is replaced
 * whole, cut short, or changed in one or more rounds. Decoding decides how the rounds go: an array
 * or object is changed as a tree of values and written out at the end, and the rest is changed in
 * place as markup.
 */
#include "tests/support/mangle.h"

#include <string_view>
#include <vector>

#include "platform/json.h"

namespace drawpulse {
namespace {

using namespace std::string_view_literals;

// clang-format off
constexpr std::string_view kOddTexts[] = {
    "", " ", "\n", "a\0b"sv, "\xff\xc3", "é€😀", "\xd7\xa9\xd7\x9c", "%s%n", "'\"<&>", ",", "-", "/",
    "0", "-1", "0.001", "1e308", "-1e308", "nan", "inf", "99999999999999999999", "0x10",
    "..", "../outside", "../documents/settings.json\0"sv, "states", "statesJsonArray",
    "1,,2, 3,", "AS,10H,S,", "Bonus:", "Jackpot: 1e308/", "2026-02-31", "99/99/9999",
    "Go-statePage", "Go-payouts", "A-gamePage2,B-predictions", "file:///", "mailto:"};
// clang-format on

Json oddValue(Chance& chance) {
    if (chance.oneIn(2)) return oddText(chance);
    return decodeJson(chance.among({"null", "true", "[]", "{}", "[[{}]]", "0", "-1", "0.001", "500",
                                    "-500", "1e9", "1e308", "-1e308", "18446744073709551615"}));
}

/// A value of a document. An array's elements have no key.
struct Place {
    std::string key;
    // Points into the document itself, so it holds only until a value around it is replaced.
    Json* value;
};

/// The innermost come first, so a change to one place leaves the later ones valid.
void gatherPlaces(const std::string& key, Json& value, std::vector<Place>& places) {
    if (value.is_structured()) {
        for (auto inner = value.begin(); inner != value.end(); ++inner) {
            // Asking an array's iterator for its key would throw.
            gatherPlaces(value.is_object() ? inner.key() : "", *inner, places);
        }
    }
    places.push_back({key, &value});
}

/// Changes many values of one key, since a single one would seldom come into view.
void mangleValues(Json& document, Chance& chance) {
    std::vector<Place> places;
    gatherPlaces("", document, places);
    const Place model = chance.among(places);
    const Json* other = chance.among(places).value;
    // A copy, taken before the loop, which may overwrite `other` itself.
    const Json odd = chance.oneIn(4) && other->is_primitive() ? *other : oddValue(chance);
    const std::size_t rarity = chance.among({1, 2, 10});
    for (const auto& [key, value] : places) {
        // The root is spared, so the document stays structured through all rounds.
        if (key == model.key && value != &document && chance.oneIn(rarity)) *value = odd;
    }
}

/// Changes one text or one attribute.
void mangleMarkup(std::string& document, Chance& chance) {
    // In ="x">Hi< a start at 0 finds the quote at 1 and replaces x, and a start at 4 replaces Hi.
    // With no mark after it, everything to the end is replaced.
    const std::size_t before = document.find_first_of(">\"", chance.below(document.size()));
    if (before == std::string::npos) return;
    const std::size_t after = document.find_first_of("<\"", before + 1);
    document.replace(before + 1, after - before - 1, oddText(chance));
}

}  // namespace

std::string oddText(Chance& chance) {
    const std::string_view piece = chance.among(kOddTexts);
    std::string text(piece);
    // Makes 101 copies in all, so 20 digits become 2020.
    for (int more = chance.oneIn(8) ? 100 : 0; more > 0; --more) text += piece;
    return text;
}

std::string mangle(std::string document, Chance& chance) {
    if (document.empty() || chance.oneIn(20)) return oddText(chance);
    if (chance.oneIn(10)) return document.erase(chance.below(document.size()));

    Json value = decodeJson(document);
    do {
        if (value.is_structured()) {
            mangleValues(value, chance);
        } else {
            mangleMarkup(document, chance);
        }
    } while (!chance.oneIn(3));
    if (!value.is_structured()) return document;
    // Odd texts may hold bytes that are no UTF-8, at which a strict dump would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace drawpulse
