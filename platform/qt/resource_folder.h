#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace drawpulse {

/// The file of the folder `resources` that `name` leads to, such as "images/menu.png". Nothing
/// when there is none, or when the name would leave the folder.
std::optional<std::filesystem::path> findResource(const std::filesystem::path& resources,
                                                  const std::string& name);

}  // namespace drawpulse
