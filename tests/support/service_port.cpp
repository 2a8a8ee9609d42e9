#include "tests/support/service_port.h"

#include <cerrno>
#include <system_error>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace drawpulse {
namespace {

/// Bound with both kinds of reuse, as the tests' servers bind, and never listening, so that they
/// can take the port while no other program gets it.
int holdPort() {
    const int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (handle < 0 || setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        setsockopt(handle, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes) != 0 ||
        bind(handle, generic, size) != 0 || getsockname(handle, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot hold a port");
    }
    return ntohs(address.sin_port);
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
