#pragma once

#include "platform/desktop/desktop_dialogs.h"
#include "platform/files.h"
#include "platform/tracking_consent.h"

namespace drawpulse {

/// The tracking question as a dialog. Like a phone, it asks once and remembers the answer.
class TrackingPrompt : public TrackingConsent {
public:
    TrackingPrompt(DesktopDialogs& dialogs, Files& files, Clock& clock);

    TrackingStatus status() const override { return status_; }
    void request(Lifetime owner, std::function<void(TrackingStatus)> done) override;

private:
    DesktopDialogs& dialogs_;
    Files& files_;
    Clock& clock_;
    TrackingStatus status_;
    bool asking_ = false;
};

}  // namespace drawpulse
