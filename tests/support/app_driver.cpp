/*
 * Takes the app through launches, downloads and its menu. The three start methods all go through
 * launch(), which builds the app from `config`, and then finishAll().
 */
#include "tests/support/app_driver.h"

namespace drawpulse {

void AppDriver::launch(const std::optional<std::string>& scene) {
    // The running app is destroyed before the phone reboots, so two never share one platform.
    if (drawpulse_) {
        drawpulse_.reset();
        reboot();
    }
    drawpulse_.emplace(platform(), config, scene);
    platform().events.system.notify(SystemEvent::Start);
    frame();
}

void AppDriver::start() {
    launch();
    finishAll();
}

void AppDriver::startAtHome() {
    // A state that the test has stored itself is kept.
    if (file("settings.json").empty()) putFile("settings.json", R"({"stateName": "Maryland"})");
    ads().failLoads(AdType::Interstitial);
    start();
}

void AppDriver::startAt(const std::string& scene) {
    ads().failLoads(AdType::Interstitial);
    launch(scene);
    finishAll();
}

void AppDriver::finishAll() {
    // Settling can send new requests, which need another round.
    do {
        network().finishAll();
        settle();
    } while (!network().pending().empty());
}

void AppDriver::openMenu() {
    tapImage("images/menu.png");
    settle();
}

void AppDriver::chooseFromMenu(std::string_view entry) {
    openMenu();
    tap(entry);
    settle();
}

std::string AppDriver::file(const std::string& name, Folder folder) {
    return platform().files.read(name, folder).value_or("");
}

void AppDriver::putFile(const std::string& name, std::string_view text, Folder folder) {
    platform().files.write(name, folder, text);
}

}  // namespace drawpulse
