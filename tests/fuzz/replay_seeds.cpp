// Puts a fuzzer's seeds through the app once, as the fuzzer would before it mutates them. Built
// without a fuzzing compiler, it keeps each fuzzer compiling and its seeds passing.

#include <iostream>

#include "platform/qt/headless.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/test_environment.h"

using namespace drawpulse;

int main() {
    setUpTestEnvironment();
    const Headless headless;
    AppDriver driver;
    startOnHome(driver);

    const std::vector<std::string> documents = seeds();
    if (documents.empty()) {
        std::cerr << "The fuzzer has no seeds.\n";
        return 1;
    }
    for (const std::string& document : documents) tryOnce(driver, document);
    std::cout << documents.size() << " seeds went through the app.\n";
}
