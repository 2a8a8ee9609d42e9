#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets or unsets an environment variable for as long as it lives, so that no later test inherits
// the change.

namespace drawpulse {

class ScopedVariable {
public:
    /// Without a value, the variable is unset.
    ScopedVariable(std::string name, const std::optional<std::string>& value)
        : name_(std::move(name)) {
        if (const char* earlier = std::getenv(name_.c_str())) earlier_ = earlier;
        set(value);
    }
    ~ScopedVariable() { set(earlier_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void set(const std::optional<std::string>& value) const {
        if (value) {
            setenv(name_.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }

    std::string name_;
    std::optional<std::string> earlier_;
};

}  // namespace drawpulse
