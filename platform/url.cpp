/*
 * Decides which addresses may be reached, from the text of a URL alone. `mayReach` holds a URL
 * against a service's: another machine needs https, while this machine may be reached only at the
 * service's own scheme, host and port. `isSecureOrLocal` is a separate, simpler test that needs no
 * service.
 */
#include "platform/url.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <arpa/inet.h>

namespace drawpulse {
namespace {

bool isLoopback(const std::string& host) {
    in_addr address{};
    return host == "localhost" || host == "::1" ||
           (inet_pton(AF_INET, host.c_str(), &address) == 1 &&
            ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET);
}

// Network 0 counts too, since the unspecified address connects to this machine on Linux.
bool isThisMachinesIpv4(in_addr address) {
    const auto network = ntohl(address.s_addr) >> IN_CLASSA_NSHIFT;
    return network == IN_LOOPBACKNET || network == 0;
}

}  // namespace

// Fills in the scheme's usual port, so that https without a port equals https with 443. Other
// schemes without a port give none.
std::optional<int> portOf(const Url& url) {
    if (url.port) return url.port;
    constexpr int kHttpPort = 80;
    constexpr int kHttpsPort = 443;
    if (url.scheme == "http") return kHttpPort;
    if (url.scheme == "https") return kHttpsPort;
    return std::nullopt;
}

std::string plainHost(std::string_view host) {
    std::string name(host);
    std::ranges::transform(name, name.begin(),
                           [](unsigned char each) { return std::tolower(each); });
    if (name.ends_with('.')) name.pop_back();
    // `[::1]` becomes `::1`, as `inet_pton` takes no brackets.
    if (name.starts_with('[') && name.ends_with(']')) name = name.substr(1, name.size() - 2);
    return name;
}

bool isLocalhostName(std::string_view host) {
    return host == "localhost" || host.ends_with(".localhost");
}

bool isThisMachine(std::string_view host) {
    const std::string name = plainHost(host);
    if (isLocalhostName(name)) return true;

    in6_addr ipv6{};
    if (inet_pton(AF_INET6, name.c_str(), &ipv6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&ipv6) || IN6_IS_ADDR_UNSPECIFIED(&ipv6)) return true;
        if (!IN6_IS_ADDR_V4MAPPED(&ipv6) && !IN6_IS_ADDR_V4COMPAT(&ipv6)) return false;
        constexpr std::size_t kIpv4Start = 12;
        in_addr ipv4{};
        // An IPv4 address inside an IPv6 one fills bytes 12 to 15, already in the network order
        // that `ntohl` expects.
        std::memcpy(&ipv4, ipv6.s6_addr + kIpv4Start, sizeof ipv4);
        return isThisMachinesIpv4(ipv4);
    }
    // Also the older forms, such as "127.1" and "2130706433", which a resolver still reads.
    in_addr ipv4{};
    return inet_aton(name.c_str(), &ipv4) != 0 && isThisMachinesIpv4(ipv4);
}

bool mayReach(const Url& url, const Url& service) {
    if (url.host.empty() || (url.scheme != "http" && url.scheme != "https")) return false;
    // A zone names a link of this machine's, on which its own services may listen.
    if (url.host.find('%') != std::string::npos) return false;
    if (!isThisMachine(url.host)) return url.scheme == "https";
    return url.scheme == service.scheme && url.host == service.host &&
           portOf(url) == portOf(service);
}

bool isSecureOrLocal(const Url& url) {
    if (url.host.empty()) return false;
    return url.scheme == "https" || (url.scheme == "http" && isLoopback(url.host));
}

}  // namespace drawpulse
