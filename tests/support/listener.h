#pragma once

#include <string>
#include <vector>

namespace drawpulse {

/// A TCP and a UDP socket at one port, of every address of this machine's or of `host` alone,
/// that count what reaches them: the connections, what each sent, and the datagrams.
class Listener {
public:
    explicit Listener(const std::string& host = "::");
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    int port() const { return port_; }
    /// The connections that have arrived, and what each has sent by now.
    std::vector<std::string> arrivals();
    /// The datagrams that have arrived since this was last asked.
    int datagrams() const;

private:
    int tcp_;
    int udp_;
    int port_ = 0;
    std::vector<int> connections_;
    std::vector<std::string> sent_;
};

}  // namespace drawpulse
