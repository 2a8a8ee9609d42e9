/*
 * Runs the desktop app: the command line becomes options, then a configuration and a host, and the
 * host's run gives the exit status. Bad usage returns before the host is built, and a standard
 * exception from any step ends with status 1.
 */
#include <algorithm>
#include <iostream>

#include "app/drawpulse.h"
#include "app/options.h"
#include "app/scene_entries.h"

using namespace drawpulse;

int main(int argc, char** argv) try {
    const auto parsed = parseCommandLine({argv + 1, argv + argc});
    if (const auto* exit = std::get_if<EarlyExit>(&parsed)) {
        (exit->status == 0 ? std::cout : std::cerr) << exit->text;
        return exit->status;
    }
    const auto& commandLine = std::get<CommandLine>(parsed);
    // The parser takes any scene name that is not empty, and enterScene ignores unknown ones, so a
    // misspelt name has to be stopped here.
    if (const auto names = sceneNames();
        commandLine.scene && std::ranges::count(names, *commandLine.scene) == 0) {
        std::cerr << "drawpulse: --scene takes one of";
        for (const std::string& name : names) std::cerr << " '" << name << "'";
        std::cerr << '\n';
        return kBadUsage;
    }
    if (!commandLine.service) {
        std::cerr << "drawpulse: --service is needed; ./run starts the sample service for you\n";
        return kBadUsage;
    }

    // No other site is configured at the desk, so the service stands in for them.
    const std::string& service = *commandLine.service;
    const Config config{.serviceUrl = service,
                        .makerSite = service,
                        .secondSite = service,
                        .adNetworkSite = service};
    HostOptions hostOptions = commandLine.host;
    hostOptions.service = service;
    Host host(hostOptions);
    // Declared after the host, so it is destroyed first, while the platform it was given still
    // exists.
    const Drawpulse drawpulse(host.platform(), config, commandLine.scene);
    return host.run();
} catch (const std::exception& error) {
    std::cerr << "drawpulse: " << error.what() << '\n';
    return 1;
}
