#pragma once

#include <random>
#include <string>

namespace drawpulse::sample_service {

/// Random numbers that depend on nothing but the text that seeds them.
class Dice {
public:
    explicit Dice(const std::string& seed) {
        std::seed_seq sequence(seed.begin(), seed.end());
        engine_.seed(sequence);
    }

    /// A number from `lowest` to `highest`. The standard distributions differ between libraries.
    int roll(int lowest, int highest) {
        return lowest + static_cast<int>(engine_() % (highest - lowest + 1));
    }

private:
    std::minstd_rand engine_;
};

}  // namespace drawpulse::sample_service
