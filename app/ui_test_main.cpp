/*
 * Runs Main3 on a resizable host of its own; any argument is refused with kBadUsage, and a
 * standard exception gives status 1.
 */
#include <iostream>

#include "app/options.h"
#include "samples/experiments/main3.h"

using namespace drawpulse;

int main(int argc, char** /*argv*/) try {
    if (argc > 1) {
        std::cerr << "drawpulse-ui-test: takes no options\n";
        return kBadUsage;
    }
    Host host({.title = "Drawpulse UI test", .resizable = true});
    const Main3 main3(host.platform());
    return host.run();
} catch (const std::exception& error) {
    std::cerr << "drawpulse-ui-test: " << error.what() << '\n';
    return 1;
}
