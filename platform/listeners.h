#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/lifetime.h"

namespace drawpulse {

/// Callbacks that each last as long as their owner. One may add or end others while it runs.
template <class Signature>
class Listeners {
public:
    void add(Lifetime owner, std::function<Signature> listener) {
        forgetEnded();
        entries_.push_back(std::make_shared<Entry>(Entry{std::move(owner), std::move(listener)}));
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
