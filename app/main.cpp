#include <iostream>

#include "app/drawpulse.h"
#include "app/options.h"

using namespace drawpulse;

int main(int argc, char** argv) try {
    const auto parsed = parseCommandLine({argv + 1, argv + argc});
    if (const auto* exit = std::get_if<EarlyExit>(&parsed)) {
        (exit->status == 0 ? std::cout : std::cerr) << exit->text;
        return exit->status;
    }
    const auto& commandLine = std::get<CommandLine>(parsed);
    if (!commandLine.service) {
        std::cerr << "drawpulse: --service is needed; ./run starts the sample service for you\n";
        return kBadUsage;
    }

    Host host(commandLine.host);
    const Drawpulse drawpulse(host.platform(), {.serviceUrl = *commandLine.service});
    return host.run();
} catch (const std::exception& error) {
    std::cerr << "drawpulse: " << error.what() << '\n';
    return 1;
}
