#pragma once

#include <string>
#include <vector>

namespace drawpulse {

/// A message whose one button closes it.
struct Alert {
    std::string title;
    std::string message;
    std::string button = "OK";

    bool operator==(const Alert&) const = default;
};

/// What the operating system shows over the app. Alerts and popups queue up, one at a time.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void showAlert(const Alert& alert) = 0;
    virtual void setActivityIndicator(bool on) = 0;

    virtual void showRatingPopup(const std::string& iosAppId,
                                 const std::vector<std::string>& androidStores) = 0;
    virtual void showMailPopup(const std::string& body) = 0;
    virtual void showSmsPopup(const std::string& body) = 0;
    virtual bool canShowSharePopup(const std::string& service) const = 0;
    virtual void showSharePopup(const std::string& service, const std::string& message) = 0;
};

}  // namespace drawpulse
