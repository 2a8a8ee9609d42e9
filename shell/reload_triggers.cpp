#include "shell/reload_triggers.h"

#include "platform/display/shape.h"
#include "platform/display/stage.h"

namespace drawpulse {

std::function<void(const ScrollEvent&)> tableViewListener(std::function<void()> reload,
                                                          Spinner* spinner) {
    constexpr double kPullToReload = 60;
    return [reload = std::move(reload), spinner, springStart = 0.0,
            needToReload = false](const ScrollEvent& event) mutable {
        if (event.kind == ScrollEvent::Kind::Began) {
            springStart = event.position;
            needToReload = false;
            if (!spinner) return;
            spinner->setVisible(true);
            spinner->start();
        } else if (event.kind == ScrollEvent::Kind::Moved) {
            if (event.position > springStart + kPullToReload) needToReload = true;
        } else if (event.kind == ScrollEvent::Kind::TopLimit && needToReload) {
            needToReload = false;
            if (spinner) {
                spinner->stop();
                spinner->setVisible(false);
            }
            reload();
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
