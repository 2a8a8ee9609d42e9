#pragma once

#include <functional>

#include "platform/lifetime.h"

namespace drawpulse {

enum class TrackingStatus { NotDetermined, Authorized, Denied };

/// The question that iOS asks before an app may track its user.
class TrackingConsent {
public:
    virtual ~TrackingConsent() = default;

    virtual TrackingStatus status() const = 0;
    /// Raises the prompt and later tells `done` the answer. Ignored while the prompt is up.
    virtual void request(Lifetime owner, std::function<void(TrackingStatus)> done) = 0;
};

}  // namespace drawpulse
