#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/network.h"

namespace drawpulse {

/// Where the network gives up.
struct NetworkLimits {
    std::size_t bodyBytes = 8 << 20;
    /// How long a download may go without receiving anything.
    std::chrono::milliseconds stall{20'000};
    std::chrono::milliseconds probe{3'000};
};

/// The real network, which goes only where `mayReach` lets it, with `service` the results service's
/// address. Its answers arrive on Qt's event loop, so it needs a `Host` or a `Headless`.
std::unique_ptr<Network> makeQtNetwork(const std::string& service,
                                       const NetworkLimits& limits = {});

/// The real network, which loads Qt's network library only once `load` is called, and holds what
/// is asked of it till then. Loading the library and those behind it takes a while, and the
/// dynamic loader serves no other thread meanwhile: a window's first frame need not wait for it.
struct DeferredNetwork {
    std::unique_ptr<Network> network;
    /// From any thread, while the network lives; again, it does nothing.
    std::function<void()> load;
};
DeferredNetwork makeDeferredQtNetwork(const std::string& service, const NetworkLimits& limits = {});

/// Loads the network's libraries now, on the calling thread, which needs a Qt application; the
/// networks' threads then find them loaded. False where they cannot be loaded.
bool loadQtNetworkLibraries();

}  // namespace drawpulse
