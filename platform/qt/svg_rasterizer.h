#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace drawpulse {

/// Turns SVG drawings into image files without a display, in a process that runs no other Qt.
class SvgRasterizer {
public:
    /// Makes the font in `fontFile` available to the drawings' texts; throws when it is unreadable.
    explicit SvgRasterizer(const std::filesystem::path& fontFile);
    ~SvgRasterizer();

    /// Writes `svg` at `scale` times its size, in the format of `file`'s extension, or throws.
    void write(const std::string& svg, int scale, const std::filesystem::path& file) const;

private:
    struct Application;
    std::unique_ptr<Application> application_;
};

}  // namespace drawpulse
