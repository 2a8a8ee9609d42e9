#pragma once

#include <memory>
#include <string>

namespace drawpulse::sample_service {

/// Serves the sample answers over HTTP on the loopback address, on its own threads, while it lives.
class Server {
public:
    /// Port 0 is any free port. Throws `std::runtime_error` when the port cannot be had.
    explicit Server(int port = 0);
    ~Server();

    /// Such as "http://127.0.0.1:1234".
    std::string url() const;

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace drawpulse::sample_service
