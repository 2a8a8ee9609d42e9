#include "shell/reload_triggers.h"

#include "platform/display/shape.h"
#include "platform/display/stage.h"

namespace drawpulse {

std::function<void(const ScrollEvent&)> tableViewListener(std::function<void()> reload,
                                                          Spinner* spinner) {
    constexpr double kPullToReload = 60;
    const auto stopSpinner = [spinner] {
        if (!spinner) return;
        spinner->stop();
        spinner->setVisible(false);
    };
    return [reload = std::move(reload), spinner, stopSpinner, springStart = 0.0,
            needToReload = false](const ScrollEvent& event) mutable {
        if (event.kind == ScrollEvent::Kind::Began) {
            springStart = event.position;
            needToReload = false;
            if (!spinner) return;
            spinner->setVisible(true);
            spinner->start();
        } else if (event.kind == ScrollEvent::Kind::Moved) {
            if (event.position > springStart + kPullToReload) needToReload = true;
        } else if (event.kind == ScrollEvent::Kind::Ended) {
            // Only a pull on its way back to the top has a reload to come; a spinner that turned
            // on after any other touch would keep the screen painting for nothing.
            if (!needToReload || event.position <= 0) stopSpinner();
        } else if (event.kind == ScrollEvent::Kind::TopLimit && needToReload) {
            needToReload = false;
            stopSpinner();
            reload();
        } else if (event.kind == ScrollEvent::Kind::Reset) {
            // The list has been refilled, and the spring back of a pull will never end.
            needToReload = false;
            stopSpinner();
        }
    };
}

void addReloadBar(Scene& page, std::function<void()> reload) {
    const Screen& screen = page.view().stage().screen();
    auto& strip = page.view().add<HitArea>(Rect{0, 0, screen.size.width, screen.statusBarHeight});
    strip.onTap([visit = page.whileShown(), reload = std::move(reload)] {
        if (visit.hasEnded()) return false;
        reload();
        return true;
    });
}

void addReloadListner(Scene& page, const bool& flag, std::function<void()> reload) {
    page.view().stage().clock().eachFrame(page.whileShown(), [&flag, reload = std::move(reload)] {
        if (flag) reload();
    });
}

}  // namespace drawpulse
