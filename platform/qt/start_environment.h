#pragma once

#include <QProcessEnvironment>
#include <filesystem>
#include <string>

// The process's environment is written once, as the process starts, and never again: other
// threads read it (Qt's network thread for proxies and names, the web engine's own), and a
// variable that is added may move the table that one of them is reading.

namespace drawpulse {

struct StartEnvironment {
    /// Where the web engine writes all that it writes, such as the start of a file that a page
    /// offers, which it writes before it asks whether to take the file. It must last as long as
    /// the process.
    std::filesystem::path engineFolder;
    /// The results service's address. Where it is plain http on this machine, the engine's pages
    /// reach it, and no other plain address.
    std::string service;
    /// Switches of the engine's own, which come before the app's.
    std::string engineSwitches;
};

/// Sets what Qt and the web engine read from the environment as they start, before any other
/// thread starts. The user's data folder and the temporary folder move into `engineFolder`, so
/// whatever the app reads of them it reads before; the system's font set-up still finds the user's
/// own faces. The user's settings folder stays where it is. Only the first call counts.
void setUpEnvironment(const StartEnvironment& start);

/// Whether the environment has been set up. The web engine cannot start safely without it.
bool hasSetUpEnvironment();

/// The environment as the process found it, which the programs that the app starts are given.
/// Before `setUpEnvironment`, the environment as it is.
QProcessEnvironment originalEnvironment();

}  // namespace drawpulse
