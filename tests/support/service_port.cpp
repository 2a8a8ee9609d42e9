#include "tests/support/service_port.h"

#include <cerrno>
#include <system_error>

#include "platform/loopback_port.h"

namespace drawpulse {
namespace {

/// Shared, since the tests' servers bind with both kinds of reuse, so that they can take the port
/// while no other program gets it.
int holdPort() {
    const auto port = holdLoopbackPort(true);
    if (!port) throw std::system_error(errno, std::generic_category(), "cannot hold a port");
    return *port;
}

}  // namespace

int servicePort() {
    static const int port = holdPort();
    return port;
}

std::string serviceAddress(const std::string& scheme) {
    return scheme + "://127.0.0.1:" + std::to_string(servicePort());
}

}  // namespace drawpulse
