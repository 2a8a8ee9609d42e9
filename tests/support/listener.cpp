/*
 * Holds a TCP and a UDP socket at the same address and port, and tells what has reached them.
 * Reading never waits, so both methods report what has arrived by the time of the call.
 */
#include "tests/support/listener.h"

#include <array>
#include <cstring>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace drawpulse {

Listener::Listener(const std::string& host)
    : tcp_(socket(AF_INET6, SOCK_STREAM | SOCK_NONBLOCK, 0)),
      udp_(socket(AF_INET6, SOCK_DGRAM, 0)) {
    // The port stays 0, which lets the system choose a free one.
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    if (inet_pton(AF_INET6, host.c_str(), &address.sin6_addr) != 1) {
        // An IPv4 address, as an IPv6 socket takes it.
        in_addr ipv4{};
        inet_pton(AF_INET, host.c_str(), &ipv4);
        constexpr std::size_t kMarkStart = 10;
        constexpr std::size_t kIpv4Start = 12;
        // Bytes 0 to 9 stay zero, 10 and 11 become 0xFF, and the four IPv4 bytes fill 12 to 15.
        address.sin6_addr.s6_addr[kMarkStart] = address.sin6_addr.s6_addr[kMarkStart + 1] = 0xFF;
        std::memcpy(address.sin6_addr.s6_addr + kIpv4Start, &ipv4, sizeof ipv4);
    }
    const int no = 0;
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    constexpr int kWaitingConnections = 64;
    // The order matters: IPV6_V6ONLY has to be off before bind() for IPv4 to get through, and
    // getsockname() writes the chosen TCP port into the address that the UDP socket is then bound
    // to.
    if (setsockopt(tcp_, IPPROTO_IPV6, IPV6_V6ONLY, &no, sizeof no) != 0 ||
        setsockopt(udp_, IPPROTO_IPV6, IPV6_V6ONLY, &no, sizeof no) != 0 ||
        bind(tcp_, generic, size) != 0 || listen(tcp_, kWaitingConnections) != 0 ||
        getsockname(tcp_, generic, &size) != 0 || bind(udp_, generic, size) != 0) {
        throw std::runtime_error("cannot listen at " + host);
    }
    port_ = ntohs(address.sin6_port);
}

Listener::~Listener() {
    for (const int each : connections_) close(each);
    close(tcp_);
    close(udp_);
}

std::vector<std::string> Listener::arrivals() {
    for (int each; (each = accept4(tcp_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
        // Both vectors grow together, so an index means the same connection in each.
        connections_.push_back(each);
        sent_.emplace_back();
    }
    for (std::size_t each = 0; each < connections_.size(); ++each) {
        std::array<char, 4096> bytes{};
        // Ends at 0 when the peer has closed and at -1 when nothing more is there. The texts are
        // kept between calls, so each result holds everything since the start.
        for (ssize_t got; (got = recv(connections_[each], bytes.data(), bytes.size(), 0)) > 0;) {
            sent_[each].append(bytes.data(), static_cast<std::size_t>(got));
        }
    }
    return sent_;
}

int Listener::datagrams() const {
    // Reading removes the packets, so a call counts those since the last one. An empty datagram
    // gives 0 and counts as well.
    int count = 0;
    std::array<char, 2048> packet{};
    while (recv(udp_, packet.data(), packet.size(), MSG_DONTWAIT) >= 0) ++count;
    return count;
}

}  // namespace drawpulse
