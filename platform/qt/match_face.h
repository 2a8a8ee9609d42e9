#pragma once

#include <memory>

#include <fontconfig/fontconfig.h>

namespace drawpulse {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using OwnedPattern = std::unique_ptr<FcPattern, PatternDeleter>;

/// The face that a font set-up gives for a fontconfig name such as "serif" or "emoji:color=true",
/// with the set-up's own substitutions and defaults, as a program that asks by that name gets.
/// `config` null is the current set-up. Null where it gives none.
OwnedPattern matchFace(FcConfig* config, const char* name);

}  // namespace drawpulse
