#pragma once

#include <string>
#include <vector>

namespace drawpulse {

/// One picture of the photo gallery: its file name without the extension, and its drawing.
struct SamplePhoto {
    std::string name;
    std::string svg;
};

/// Paints the gallery's fifteen pictures, in a variety of shapes and sizes.
std::vector<SamplePhoto> samplePhotos();

}  // namespace drawpulse
