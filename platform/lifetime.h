#pragma once

#include <memory>

namespace drawpulse {

/// The span during which a callback may run. Whatever stores a callback stores one of these with
/// it and drops the callback once it has ended, so no page ever tests an "am I alive" flag.
class Lifetime {
public:
    /// One that has ended.
    Lifetime() = default;

    bool hasEnded() const { return token_.expired(); }

private:
    friend class LifetimeOwner;
    explicit Lifetime(const std::shared_ptr<char>& token) : token_(token) {}

    std::weak_ptr<char> token_;
};

/// Hands out a lifetime that lasts until `end` or until the owner is destroyed.
class LifetimeOwner {
public:
    LifetimeOwner() = default;
    LifetimeOwner(const LifetimeOwner&) = delete;
    LifetimeOwner& operator=(const LifetimeOwner&) = delete;

    Lifetime lifetime() const {
        // Made on demand: most display objects are never asked.
        if (!token_ && !ended_) token_ = std::make_shared<char>();
        return Lifetime(token_);
    }

    bool hasEnded() const { return ended_; }

    void end() {
        token_.reset();
        ended_ = true;
    }

    /// Ends the lifetime handed out so far and begins another.
    void renew() {
        token_.reset();
        ended_ = false;
    }

private:
    mutable std::shared_ptr<char> token_;
    bool ended_ = false;
};

/// Points at something that has a `lifetime()`, and is empty once that has ended.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : target_(&target), lifetime_(target.lifetime()) {}

    T* get() const { return lifetime_.hasEnded() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace drawpulse
