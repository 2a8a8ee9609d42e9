/*
 * Runs the sample service until it receives SIGINT or SIGTERM. It checks the arguments, blocks the
 * two signals, starts the server, prints its address and then sleeps in `sigwait`.
 */
#include <charconv>
#include <csignal>
#include <cstdint>
#include <exception>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/sample_service/server.h"

namespace {

constexpr int kBadUsage = 2;

/// The port that the arguments ask for (0 for any), or nothing when they are wrong.
std::optional<int> portFrom(const std::vector<std::string_view>& arguments) {
    if (arguments.empty()) return 0;
    if (arguments.size() != 2 || arguments[0] != "--port") return std::nullopt;
    const std::string_view text = arguments[1];
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The 16-bit type makes 65536 an overflow error, and the end check refuses trailing text such
    // as "80x".
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return port;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<int> port = portFrom({argv + 1, argv + argc});
    if (!port) {
        std::cerr << "usage: drawpulse-sample-service [--port N]\n";
        return kBadUsage;
    }

    // Blocked before the server's threads start, so that only sigwait receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const drawpulse::sample_service::Server server(*port);
        // Flushed at once, because a program reading the address through a pipe would otherwise
        // wait while this one sleeps.
        std::cout << server.url() << '\n' << std::flush;
        int received = 0;
        // When this returns, the block ends and the server's destructor stops it.
        sigwait(&stopSignals, &received);
    } catch (const std::exception& failure) {
        std::cerr << "drawpulse-sample-service: " << failure.what() << '\n';
        return 1;
    }
}
