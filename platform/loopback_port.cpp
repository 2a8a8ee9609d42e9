/*
 * Binds a socket to a loopback port of the system's choosing and leaves its handle open on
 * success, since closing it would release the port.
 */
#include "platform/loopback_port.h"

#include <cerrno>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace drawpulse {

std::optional<int> holdLoopbackPort(bool isShared) {
    const int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (handle < 0) return std::nullopt;
    const int yes = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The reuse options count only if set before `bind`. `getsockname` then overwrites the port 0
    // in `address` with the one chosen.
    if ((!isShared || (setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
                       setsockopt(handle, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes) == 0)) &&
        bind(handle, generic, size) == 0 && getsockname(handle, generic, &size) == 0) {
        return ntohs(address.sin_port);
    }
    // `close` may change `errno`, which the caller reads.
    const int why = errno;
    close(handle);
    errno = why;
    return std::nullopt;
}

}  // namespace drawpulse
