#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace drawpulse {

/// The parts of an address that the app decides on. Scheme and host are in lower case.
struct Url {
    std::string scheme;
    std::string host;
    std::optional<int> port;
    std::string path;
    std::string query;
};

/// Nothing for a text that is no address with a scheme.
std::optional<Url> parseUrl(std::string_view address);

/// Whether the app may talk to an address at all: over https anywhere, over plain http only on
/// this machine (a loopback address, or "localhost"). Decided from the text, before any lookup.
bool isSecureOrLocal(const Url& url);

/// Escapes every byte but letters, digits and "-._~".
std::string percentEncode(std::string_view text);

}  // namespace drawpulse
