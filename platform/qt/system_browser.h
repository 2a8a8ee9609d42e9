#pragma once

#include <QProcessEnvironment>
#include <string>

// Hands an address to the desktop's own program for it, as a phone hands it to its browser.

namespace drawpulse {

/// Starts the desktop's opener for each address, with the environment that the process had when
/// this was made: while a web view lives, the web engine is given variables that are no other
/// program's.
class SystemBrowser {
public:
    SystemBrowser() : environment_(QProcessEnvironment::systemEnvironment()) {}

    /// Tells whether the opener could be started.
    bool open(const std::string& address) const;

private:
    QProcessEnvironment environment_;
};

}  // namespace drawpulse
