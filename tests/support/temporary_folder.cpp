#include "tests/support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace drawpulse {

TemporaryFolder::TemporaryFolder() {
    // Where the process found it: the environment names the web engine's folder once it is set up.
    static const std::filesystem::path systemFolder = std::filesystem::temp_directory_path();
    std::string name = systemFolder / "drawpulse-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace drawpulse
