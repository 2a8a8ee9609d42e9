// Renders the app's images and sample photos into a resource folder.

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/qt/svg_rasterizer.h"
#include "tools/artwork/sample_photos.h"

namespace drawpulse {
namespace {

namespace fs = std::filesystem;

// Drawings are written at densities 1 up to this one; photos only at 1.
constexpr int kHighestDensity = 3;

// A file that cannot be opened throws, which ends the whole run through the handler in main.
std::string readText(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

void writeImages(const SvgRasterizer& rasterizer, std::span<const fs::path> drawings,
                 const fs::path& folder) {
    // An existing folder is no error, so the tool can run again over its own output.
    fs::create_directories(folder);
    for (const fs::path& drawing : drawings) {
        const std::string svg = readText(drawing);
        for (int density = 1; density <= kHighestDensity; ++density) {
            std::string name = drawing.stem();
            if (density > 1) name += '@' + std::to_string(density) + 'x';
            rasterizer.write(svg, density, folder / (name + ".png"));
        }
    }
}

void writePhotos(const SvgRasterizer& rasterizer, const fs::path& folder) {
    fs::create_directories(folder);
    for (const SamplePhoto& photo : samplePhotos()) {
        // The photo's name becomes the file name as it stands, spaces included: city lights.jpg.
        rasterizer.write(photo.svg, 1, folder / (photo.name + ".jpg"));
    }
}

}  // namespace
}  // namespace drawpulse

int main(int argc, char** argv) {
    const std::vector<std::filesystem::path> arguments(argv + 1, argv + argc);
    // Only the first two arguments are required. With exactly two, the span of drawings below is
    // empty and just the photos are written.
    if (arguments.size() < 2) {
        std::cerr << "usage: drawpulse_artwork RESOURCE_FOLDER FONT_FILE [DRAWING.svg...]\n";
        return EXIT_FAILURE;
    }
    try {
        const std::filesystem::path& resourceFolder = arguments[0];
        const drawpulse::SvgRasterizer rasterizer(arguments[1]);
        drawpulse::writeImages(rasterizer, std::span(arguments).subspan(2),
                               resourceFolder / "images");
        drawpulse::writePhotos(rasterizer, resourceFolder / "photos");
    } catch (const std::exception& error) {
        std::cerr << "drawpulse_artwork: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
