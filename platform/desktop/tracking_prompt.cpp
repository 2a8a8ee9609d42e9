/*
 * Asks the tracking question in a dialog and keeps the answer in a file. The constructor reads the
 * file into status_, and request() shows the dialog only while that status is undetermined. Either
 * way the caller hears the result through the clock.
 */
#include "platform/desktop/tracking_prompt.h"

#include "platform/json.h"

namespace drawpulse {
namespace {

constexpr const char* kAnswerFile = "trackingPrompt.json";

TrackingStatus statusOf(std::optional<bool> allowed) {
    if (!allowed) return TrackingStatus::NotDetermined;
    return *allowed ? TrackingStatus::Authorized : TrackingStatus::Denied;
}

}  // namespace

TrackingPrompt::TrackingPrompt(DesktopDialogs& dialogs, Files& files, Clock& clock)
    : dialogs_(dialogs),
      files_(files),
      clock_(clock),
      status_(
          statusOf(booleanOf(member(loadTable(files, kAnswerFile).value_or(Json()), "allowed")))) {}

void TrackingPrompt::request(Lifetime owner, std::function<void(TrackingStatus)> done) {
    // A request made while the dialog is open is dropped, and its callback isn't called.
    if (asking_) return;
    // The status is read when tell runs, so after the dialog it is the new answer.
    const auto tell = [this, owner = std::move(owner), done = std::move(done)] {
        clock_.post(owner, [done, status = status_] { done(status); });
    };
    if (status_ != TrackingStatus::NotDetermined) return tell();

    asking_ = true;
    dialogs_.ask({.title = "Tracking prompt (placeholder)",
                  .message = "A phone asks here whether this app may track you for its ads.",
                  .buttons = {"Don't Allow", "Allow"},
                  .onAnswer = [this, tell](std::size_t button) {
                      // The index follows the order of the buttons above. The back key answers
                      // with the first, so it counts as a refusal and is saved as one.
                      const bool allowed = button == 1;
                      asking_ = false;
                      status_ = statusOf(allowed);
                      saveTable(files_, kAnswerFile, {{"allowed", allowed}});
                      tell();
                  }});
}

}  // namespace drawpulse
