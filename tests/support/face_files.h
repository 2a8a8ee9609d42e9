#pragma once

#include <set>
#include <string>

#include <fontconfig/fontconfig.h>

namespace drawpulse {

/// The files of every face that a font set-up knows.
std::set<std::string> faceFiles(FcConfig* config);

}  // namespace drawpulse
