#pragma once

#include <QProcessEnvironment>
#include <string>
#include <utility>

#include "platform/qt/start_environment.h"

// Hands an address to the desktop's own program for it, as a phone hands it to its browser.

namespace drawpulse {

/// Starts the desktop's opener for each address, with the environment that the process started
/// with: Qt and the web engine are given variables that are no other program's.
class SystemBrowser {
public:
    explicit SystemBrowser(std::string opener = "xdg-open")
        : opener_(std::move(opener)), environment_(originalEnvironment()) {}

    /// Tells whether the opener could be started. A mail address is handed on only where it is
    /// one (`mailto:` and a list of plain mail addresses).
    bool open(const std::string& address) const;

private:
    std::string opener_;
    QProcessEnvironment environment_;
};

}  // namespace drawpulse
