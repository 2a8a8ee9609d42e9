#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/qt/host.h"

// The command line of the desktop app.

namespace drawpulse {

constexpr int kBadUsage = 2;

struct CommandLine {
    HostOptions host;
    /// The results service's address, without a slash at its end.
    std::optional<std::string> service;
    std::optional<std::string> scene;
};

/// What to print in place of starting, ending in a line break: the help or the version with
/// status 0, or one line for standard error with `kBadUsage`.
struct EarlyExit {
    std::string text;
    int status = 0;
};

/// `arguments` are those after the program's name. Of an option given twice the last counts.
std::variant<CommandLine, EarlyExit> parseCommandLine(std::vector<std::string> arguments);

}  // namespace drawpulse
