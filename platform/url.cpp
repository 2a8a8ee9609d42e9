#include "platform/url.h"

#include <arpa/inet.h>

namespace drawpulse {
namespace {

bool isLoopback(const std::string& host) {
    in_addr address{};
    return host == "localhost" || host == "::1" ||
           (inet_pton(AF_INET, host.c_str(), &address) == 1 &&
            ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET);
}

}  // namespace

bool isSecureOrLocal(const Url& url) {
    if (url.host.empty()) return false;
    return url.scheme == "https" || (url.scheme == "http" && isLoopback(url.host));
}

}  // namespace drawpulse
