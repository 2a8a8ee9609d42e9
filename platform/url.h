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

/// The port that the address names, or its scheme's own for http and https.
std::optional<int> portOf(const Url& url);

/// Whether an address may be the results service's: over https anywhere, over plain http only on
/// this machine (a loopback address, or "localhost").
bool isSecureOrLocal(const Url& url);

/// A host as a resolver reads it: in lower case, without a dot at its end or the brackets of an
/// IPv6 address.
std::string plainHost(std::string_view host);

/// Whether a plain host (`plainHost`) is "localhost" or a name under it, which are always this
/// machine and never looked up.
bool isLocalhostName(std::string_view host);

/// Whether a host names this machine, in any spelling that leads here: "localhost" and the names
/// under it, an IPv4 address of 127.0.0.0/8 or 0.0.0.0/8 in any form that an address may take,
/// "::1", "::", and those IPv4 addresses in IPv6.
bool isThisMachine(std::string_view host);

/// Whether the app may talk to an address: over https anywhere but this machine, and on this
/// machine only at `service` itself (its scheme, host and port), where the results service runs
/// here. Whatever else listens here is no business of the app's or of the pages that it shows.
/// An IPv6 host with a zone is never reached. Asked of an address's text before any lookup, and
/// by the gate (`Gate`) of the address that it resolved, where it connects.
bool mayReach(const Url& url, const Url& service);

/// Escapes every byte but letters, digits and "-._~".
std::string percentEncode(std::string_view text);

}  // namespace drawpulse
