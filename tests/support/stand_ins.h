#pragma once

#include <filesystem>
#include <vector>

namespace drawpulse {

/// Something that may stand where the app keeps a file of its own.
struct StandIn {
    const char* what;
    /// Puts it at `place`, with the folders that lead there.
    void (*put)(const std::filesystem::path& place);
};

/// A folder that holds a file, an empty file, junk, a file that its owner may not read, and a
/// link to itself. Root reads every file, so there the file that may not be read is junk, and
/// only the link still cannot be read.
const std::vector<StandIn>& standIns();

}  // namespace drawpulse
