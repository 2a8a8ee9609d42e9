/*
 * Vets every step of the name before asking the disk, since joining an absolute path would replace
 * the folder.
 */
#include "platform/qt/resource_folder.h"

#include <algorithm>

#include "platform/files.h"

namespace drawpulse {

namespace fs = std::filesystem;

std::optional<fs::path> findResource(const fs::path& resources, const std::string& name) {
    const fs::path steps(name);
    const auto isPlain = [](const fs::path& step) { return isPlainFileName(step.native()); };
    std::error_code error;
    // Passing `error` makes a failed look-up count as no file instead of throwing.
    if (!std::ranges::all_of(steps, isPlain) || !fs::is_regular_file(resources / steps, error)) {
        return std::nullopt;
    }
    return resources / steps;
}

}  // namespace drawpulse
