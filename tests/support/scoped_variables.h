#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

// Environment variables that are changed only for a while.

namespace drawpulse {

/// Sets or unsets environment variables for as long as it lives, and then puts back what was
/// there.
class ScopedVariables {
public:
    ScopedVariables() = default;
    /// One variable; without a value, it is unset.
    ScopedVariables(const std::string& name, const std::optional<std::string>& value) {
        set(name, value);
    }
    ScopedVariables(const ScopedVariables&) = delete;
    ScopedVariables& operator=(const ScopedVariables&) = delete;
    ~ScopedVariables() {
        for (const auto& [name, earlier] : earlier_) put(name, earlier);
    }

    /// Without a value, the variable is unset.
    void set(const std::string& name, const std::optional<std::string>& value) {
        if (!earlier_.contains(name)) {
            const char* earlier = std::getenv(name.c_str());
            earlier_[name] = earlier ? std::optional<std::string>(earlier) : std::nullopt;
        }
        put(name, value);
    }

private:
    static void put(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

    std::map<std::string, std::optional<std::string>> earlier_;
};

}  // namespace drawpulse
