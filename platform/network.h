#pragma once

#include <functional>
#include <optional>
#include <string>

namespace drawpulse {

/// The raw connection to the outside. Pages use `Downloads`, which brings the answers onto the
/// event loop. Each call is answered exactly once, later, unless the network is destroyed first.
class Network {
public:
    using Completion = std::function<void(std::optional<std::string> body)>;

    virtual ~Network() = default;

    /// GETs an http or https address. There is no body after any failure: another scheme, an
    /// untrusted certificate, an address or a redirect that the app may not reach, a status
    /// outside 2xx, a truncated, stalled or absurdly large answer.
    virtual void get(const std::string& address, Completion done) = 0;
    /// Tells whether a TCP connection opens within a short time, and closes it. Where the app may
    /// not reach the address, none opens.
    virtual void probe(const std::string& host, int port, std::function<void(bool)> done) = 0;
};

}  // namespace drawpulse
