#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/qt/qt_network.h"
#include "platform/url.h"

// The one door into the module that holds Qt's network library. That library brings the system's
// proxy library, which on Qt 6.8 brings a whole HTTP client and its TLS and directory libraries:
// linked into the program, their loading would hold up the first frame. So the network's thread
// loads the module once it may (a window's, after its first frame), and no other thread calls it.

namespace drawpulse {

/// GETs the address on `worker`'s thread, as `Network::get` says, and answers there, through the
/// gate (`Gate`) at `gatePort` of loopback. `service` is the results service's address, for
/// `mayReach`.
extern "C" void drawpulseDownload(QObject& worker, int gatePort, const std::string& address,
                                  const Url& service, const NetworkLimits& limits,
                                  const std::function<void(std::optional<std::string>)>& done);

/// Tells on `worker`'s thread whether a TCP connection through the gate at `gatePort` opens within
/// `patience`, and closes it.
extern "C" void drawpulseKnock(QObject& worker, int gatePort, const std::string& host, int port,
                               std::chrono::milliseconds patience,
                               const std::function<void(bool)>& done);

}  // namespace drawpulse
