#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace drawpulse {

/// Whether `text` begins with `start`, whatever the case of their ASCII letters, as the names of
/// schemes and of a message's fields are read.
inline bool startsWithCaseless(std::string_view text, std::string_view start) {
    return text.size() >= start.size() &&
           std::equal(start.begin(), start.end(), text.begin(), [](char one, char other) {
               return std::tolower(static_cast<unsigned char>(one)) ==
                      std::tolower(static_cast<unsigned char>(other));
           });
}

}  // namespace drawpulse
