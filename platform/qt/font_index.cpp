#include "platform/qt/font_index.h"

#include <string>

#include "platform/qt/xml_text.h"

namespace drawpulse {
namespace {

namespace fs = std::filesystem;

/// fontconfig names an index by the folder's path as it is written, so both ends write it alike.
std::string folderName(const fs::path& folder) {
    std::error_code error;
    std::string name = fs::absolute(folder, error).lexically_normal().string();
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    return name;
}

const FcChar8* text(const std::string& name) {
    return reinterpret_cast<const FcChar8*>(name.c_str());
}

/// Has `config` look for indexes in `index`, and write them there.
bool useIndexFolder(FcConfig* config, const fs::path& index) {
    const std::string setUp =
        "<fontconfig><cachedir>" + escapedForXml(folderName(index)) + "</cachedir></fontconfig>";
    return FcConfigParseAndLoadFromMemory(config, text(setUp), FcFalse) == FcTrue;
}

/// Whether `config` finds an index of `folder` that counts.
bool hasIndex(FcConfig* config, const std::string& folder) {
    FcCache* cache = FcDirCacheLoad(text(folder), config, nullptr);
    if (cache) FcDirCacheUnload(cache);
    return cache != nullptr;
}

}  // namespace

bool writeFontIndex(const fs::path& fonts, const fs::path& index) {
    FcConfig* config = FcConfigCreate();
    if (!config) return false;
    const std::string folder = folderName(fonts);
    bool isWritten = false;
    if (useIndexFolder(config, index)) {
        // Reading the folder afresh writes its index.
        if (FcCache* cache = FcDirCacheRead(text(folder), FcTrue, config)) {
            FcDirCacheUnload(cache);
            isWritten = hasIndex(config, folder);
        }
    }
    FcConfigDestroy(config);
    return isWritten;
}

bool takeFontIndex(FcConfig* config, const fs::path& fonts, const fs::path& index) {
    const std::string folder = folderName(fonts);
    // Where the index does not count, adding the folder would read every face in it.
    return useIndexFolder(config, index) && hasIndex(config, folder) &&
           FcConfigAppFontAddDir(config, text(folder)) == FcTrue;
}

}  // namespace drawpulse
