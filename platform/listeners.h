#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/lifetime.h"

namespace drawpulse {

/// Callbacks that each last as long as their owner. One may add or end others while it runs.
template <class Signature>
class Listeners {
public:
    /// A listener counts as newer than all those of a lower `rank`, whenever they are added.
    void add(Lifetime owner, std::function<Signature> listener, int rank = 0) {
        forgetEnded();
        entries_.insert(
            std::ranges::upper_bound(entries_, rank, {}, &Entry::rank),
            std::make_shared<Entry>(Entry{std::move(owner), std::move(listener), rank}));
    }

    /// Calls every listener, oldest first.
    template <class... Args>
    void notify(const Args&... args) {
        for (const auto& entry : snapshot()) {
            if (!entry->owner.hasEnded()) entry->listener(args...);
        }
    }

    /// Calls the listeners, newest first, until one returns true. Tells whether one did.
    template <class... Args>
    bool offer(const Args&... args) {
        for (auto entries = snapshot(); !entries.empty(); entries.pop_back()) {
            const Entry& entry = *entries.back();
            if (!entry.owner.hasEnded() && entry.listener(args...)) return true;
        }
        return false;
    }

    bool empty() const {
        for (const auto& entry : entries_) {
            if (!entry->owner.hasEnded()) return false;
        }
        return true;
    }

private:
    struct Entry {
        Lifetime owner;
        std::function<Signature> listener;
        int rank;
    };

    void forgetEnded() {
        std::erase_if(entries_, [](const auto& entry) { return entry->owner.hasEnded(); });
    }

    std::vector<std::shared_ptr<Entry>> snapshot() {
        forgetEnded();
        return entries_;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace drawpulse
