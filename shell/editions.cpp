/*
 * Turns a state's name into a full edition record. The table holds just a key and two colour names
 * per row, and the identifiers are built from the key of the row that the lookup settles on. A
 * name without a row therefore gets the default row's identifiers along with its colours.
 */
#include "shell/editions.h"

#include <algorithm>

namespace drawpulse {
namespace {

struct EditionColors {
    std::string_view key;
    const char* first;
    const char* second;
};

// The default row must stay first, because the lookup falls back on the first row, not on the key.
// Keys carry no dots or blanks: these are stripped from the name before the comparison, so a key
// with one would never match.
constexpr EditionColors kEditions[] = {
    {kDefaultEdition, "blue", "white"},
    {"Arizona", "blue", "red"},
    {"Arkansas", "blue", "red"},
    {"California", "orange", "blue"},
    {"Colorado", "darkBlue", "yellow"},
    {"Connecticut", "green", "blue"},
    {"Delaware", "medBlue", "yellow"},
    {"Florida", "pink", "green"},
    {"Georgia", "orange", "green"},
    {"Idaho", "green", "yellow"},
    {"Illinois", "darkBlue", "orange"},
    {"Indiana", "red", "white"},
    {"Iowa", "green", "white"},
    {"Kansas", "blue", "yellow"},
    {"Kentucky", "blue", "lightGreen"},
    {"Louisiana", "purple", "yellow"},
    {"Maine", "green", "darkBlue"},
    {"Maryland", "red", "yellow"},
    {"Massachusetts", "darkBlue", "lightGreen"},
    {"Michigan", "red", "darkBlue"},
    {"Minnesota", "medBlue", "green"},
    {"Mississippi", "darkBlue", "red"},
    {"Missouri", "lightGreen", "purple"},
    {"Montana", "blue", "orange"},
    {"Nebraska", "red", "white"},
    {"NewHampshire", "green", "orange"},
    {"NewJersey", "green", "yellow"},
    {"NewMexico", "red", "yellow"},
    {"NewYork", "darkBlue", "yellow"},
    {"NorthCarolina", "lightBlue", "green"},
    {"NorthDakota", "blue", "yellow"},
    {"Ohio", "red", "green"},
    {"Oklahoma", "lightBlue", "orange"},
    {"Oregon", "green", "medBlue"},
    {"Pennsylvania", "green", "darkBlue"},
    {"RhodeIsland", "medBlue", "white"},
    {"SouthCarolina", "darkBlue", "white"},
    {"SouthDakota", "lightBlue", "yellow"},
    {"Tennessee", "orange", "white"},
    {"Texas", "darkBlue", "red"},
    {"Vermont", "green", "white"},
    {"Virginia", "lightGreen", "darkBlue"},
    {"Washington", "green", "lightBlue"},
    {"WashingtonDC", "red", "white"},
    {"WestVirginia", "darkBlue", "yellow"},
    {"Wisconsin", "red", "yellow"},
    {"Wyoming", "yellow", "darkBlue"},
};

}  // namespace

Edition editionOf(std::string_view stateName) {
    std::string key(stateName);
    // "New York" becomes "NewYork". Case still counts, so "new york" finds no row.
    std::erase_if(key, [](char c) { return c == '.' || c == ' '; });
    const auto* row = std::ranges::find(kEditions, key, &EditionColors::key);
    if (row == std::end(kEditions)) row = std::begin(kEditions);

    // The key comes from the row, since after a fallback it differs from the name: "Nevada" has no
    // row, so its key is "Default" and its iosID "Default-store-id".
    key = row->key;
    return {.key = key,
            .firstColor = row->first,
            .secondColor = row->second,
            .iosID = key + "-store-id",
            .iosAppID = key + "-ios-app",
            .androidAppID = key + "-android-app",
            .bannerAndroid = key + "-android-banner",
            .intAndroid = key + "-android-interstitial",
            .bannerIOS = key + "-ios-banner",
            .intIOS = key + "-ios-interstitial"};
}

}  // namespace drawpulse
