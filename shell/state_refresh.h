#pragma once

#include <string>

#include "shell/app.h"

namespace drawpulse {

/// Brings the stored state and its games up to date at every start, and prefetches those games.
/// While none is stored it stores the edition's default state.
class StateRefresh {
public:
    /// Starts a download of the state list, and applies it when it arrives.
    explicit StateRefresh(App& app);

    /// Applies the state list that lies in the caches folder. Once that has found the state, the
    /// download is no longer awaited.
    void apply();

private:
    App& app_;
    std::string target_;
    LifetimeOwner life_;
};

}  // namespace drawpulse
