/*
 * Lists the faces with an empty pattern, which matches them all, and gathers their paths in a set,
 * so that a file with several faces appears once.
 */
#include "tests/support/face_files.h"

namespace drawpulse {

std::set<std::string> faceFiles(FcConfig* config) {
    std::set<std::string> files;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* faces = FcFontList(config, pattern, objects);
    for (int each = 0; faces && each < faces->nfont; ++each) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(faces->fonts[each], FC_FILE, 0, &file) == FcResultMatch) {
            // The text belongs to the font set, so it is copied before that is destroyed.
            files.insert(reinterpret_cast<const char*>(file));
        }
    }
    if (faces) FcFontSetDestroy(faces);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return files;
}

}  // namespace drawpulse
