/*
 * Parses a name into a pattern, widens it by the configuration's substitutions and then the
 * defaults, and has fontconfig pick the nearest face.
 */
#include "platform/qt/match_face.h"

namespace drawpulse {

OwnedPattern matchFace(FcConfig* config, const char* name) {
    const OwnedPattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name)));
    if (!pattern) return nullptr;
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    return OwnedPattern(FcFontMatch(config, pattern.get(), &result));
}

}  // namespace drawpulse
