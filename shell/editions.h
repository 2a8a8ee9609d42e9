#pragma once

#include <string>
#include <string_view>

namespace drawpulse {

constexpr const char* kDefaultEdition = "Default";

/// A row of the state edition table. The identifiers are placeholders until an edition is
/// published.
struct Edition {
    std::string key;
    /// Names of the named colour table.
    std::string firstColor;
    std::string secondColor;

    std::string iosID;
    std::string iosAppID;
    std::string androidAppID;
    std::string bannerAndroid;
    std::string intAndroid;
    std::string bannerIOS;
    std::string intIOS;
};

/// The row under a state's name, whose dots and blanks do not count; else the default row.
Edition editionOf(std::string_view stateName);

}  // namespace drawpulse
