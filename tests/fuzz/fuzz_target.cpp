#include "tests/fuzz/fuzz_target.h"

#include <cstdint>
#include <fstream>

#include "platform/qt/headless.h"
#include "tests/support/mangle.h"
#include "tests/support/test_environment.h"

namespace drawpulse {
namespace {

AppDriver& driver() {
    // libFuzzer ends by `exit`, and parts of Qt are then gone before these would be.
    [[clang::no_destroy]] static const Headless kHeadless;
    [[clang::no_destroy]] static AppDriver driver;
    return driver;
}

}  // namespace
}  // namespace drawpulse

using namespace drawpulse;

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t room);

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

/// The last argument is the corpus folder, which gets the seeds, or a file to try again.
extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
    setUpTestEnvironment();
    const std::filesystem::path corpus = (*arguments)[*count - 1];
    if (std::filesystem::is_directory(corpus)) {
        int number = 0;
        for (const std::string& seed : seeds()) {
            std::ofstream(corpus / ("seed-" + std::to_string(++number))) << seed;
        }
    }
    startOnHome(driver());
    return 0;
}

/// Changes to single bytes alone would leave few documents well-formed.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t room,
                                               unsigned seed) {
    Chance chance(seed);
    if (!chance.oneIn(4)) return LLVMFuzzerMutate(data, size, room);
    return mangle({data, size}, chance).copy(data, room);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    tryOnce(driver(), {data, size});
    return 0;
}
