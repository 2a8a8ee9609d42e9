#pragma once

#include <filesystem>

#include <fontconfig/fontconfig.h>

// fontconfig's index of a folder of fonts holds what it reads of each face, and is kept in a
// folder of its own. A font set-up takes every face of the folder from it at once, where reading
// the files would open and measure each face. An index holds the folder as it was when it was
// written: once a file is added to the folder or taken from it, the index no longer counts.

namespace drawpulse {

/// Writes the index of the faces in `fonts` anew, into the folder `index`. False where it could
/// not.
bool writeFontIndex(const std::filesystem::path& fonts, const std::filesystem::path& index);

/// Has `config` hold the faces of `fonts` from their index in `index`, among the faces that the
/// application gave it. False, with no face added, where the index is missing or no longer counts;
/// the faces' files are then to be read one by one. Folders within `fonts` are read afresh.
bool takeFontIndex(FcConfig* config, const std::filesystem::path& fonts,
                   const std::filesystem::path& index);

}  // namespace drawpulse
