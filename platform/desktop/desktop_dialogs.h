#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/modal_cover.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/widgets/spinner.h"

namespace drawpulse {

/// Alerts and the activity indicator, drawn on the stage. A popup is an alert that says what a
/// phone would show in its place.
class DesktopDialogs : public Dialogs {
public:
    /// A message and the buttons that answer it. The back key stands for the first.
    struct Prompt {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
        std::function<void(std::size_t button)> onAnswer;
    };

    DesktopDialogs(Stage& stage, AppEvents& events, const Device& device);

    /// Shows the prompt once those before it have been answered.
    void ask(Prompt prompt);

    void showAlert(const Alert& alert) override;
    void setActivityIndicator(bool on) override;

    void showRatingPopup(const std::string& iosAppId,
                         const std::vector<std::string>& androidStores) override;
    void showMailPopup(const std::string& body) override;
    void showSmsPopup(const std::string& body) override;
    bool canShowSharePopup(const std::string& service) const override;
    void showSharePopup(const std::string& service, const std::string& message) override;

private:
    void showPopup(const std::string& kind, const std::string& content);
    void showFirst();
    void draw(Group& view, const Prompt& prompt);
    void answer(std::size_t button);

    Device device_;
    Group& indicator_;
    Spinner* spinner_;
    ModalCover cover_;
    /// The first is on the screen.
    std::deque<Prompt> prompts_;
    LifetimeOwner life_;
};

}  // namespace drawpulse
