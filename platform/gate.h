#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/url.h"

namespace drawpulse {

/// The one way out for the connections of the web engine and of the app's own downloads: a proxy
/// on loopback that takes HTTP CONNECT and plain http. It looks each name up itself, admits only
/// an address that `mayReach` admits as it stands resolved, connects to that very address, and
/// refuses the rest before anything is sent there. A name, a redirect or any other road that
/// leads to another service of this machine so ends at the gate, whatever its text said.
/// Its work runs on threads of its own.
class Gate {
public:
    /// Listens on loopback at `port`, or at a free port where it is 0. A port that the process
    /// holds shared (`holdLoopbackPort(true)`) it takes as well.
    explicit Gate(const Url& service, int port = 0);
    ~Gate();
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    /// Nothing where it could not listen.
    std::optional<int> port() const { return port_; }

private:
    void acceptEach();
    void pass(int client);
    void reapFinished();

    Url service_;
    /// The service's host as the gate resolves it, where it is this machine.
    Url connectedService_;
    int listener_ = -1;
    std::optional<int> port_;
    /// Readable once the gate stops, which every wait of its threads watches.
    int stop_ = -1;
    std::mutex mutex_;
    std::map<int, std::thread> passages_;
    std::vector<int> finished_;
    int lastPassage_ = 0;
    std::thread acceptor_;
};

/// Holds a port for the web engine's gate, which the engine is told of as it starts, and keeps
/// `service` for it. Nothing where no port can be held.
std::optional<int> holdEngineGate(const std::string& service);

/// Opens the engine's gate at its port, where it is held, so that the engine finds it listening.
/// Later calls do nothing; the gate stays open till the process ends.
void openEngineGate();

}  // namespace drawpulse
