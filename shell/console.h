#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/system.h"

namespace drawpulse {

/// The app's console output, behind the debug switch.
class Console {
public:
    Console(System& system, bool debugMode) : system_(system), debugMode_(debugMode) {}

    void print(std::string_view line) const {
        if (debugMode_) reallyPrint(line);
    }
    /// Prints whatever the debug switch says.
    void reallyPrint(std::string_view line) const { system_.print(line); }
    /// Prints a record as an indented listing of its keys and values.
    void print_r(const nlohmann::json& value) const;

private:
    void printEntries(const nlohmann::json& table, std::size_t indent) const;

    System& system_;
    bool debugMode_;
};

}  // namespace drawpulse
