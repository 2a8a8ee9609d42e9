#pragma once

#include <string>

#include "platform/display/box.h"

namespace drawpulse {

/// An image file that holds frames of one size, numbered from 1, row by row from the top left.
struct ImageSheet {
    std::string file;
    Size frameSize;
    int columns = 1;
};

/// A picture stretched over a rectangle. One whose file is missing keeps its size and shows
/// nothing.
class Image : public Box {
public:
    struct Options {
        /// In the resource folder.
        std::string file;
        Point at;
        /// The picture's own size when absent.
        std::optional<Size> size;
        Anchor anchor;
        /// Shown in place of a file.
        std::shared_ptr<const Picture> picture;
    };

    Image(Stage& stage, const Options& options);
    /// One frame of a sheet, at its own size.
    Image(Stage& stage, const ImageSheet& sheet, int frame, Point at);

    const std::string& file() const { return file_; }
    /// The part of the picture that is shown.
    const Rect& source() const { return source_; }

    using Box::setSize;
    /// Keeps the picture's proportions.
    void scaleToHeight(double height);

private:
    void drawContent(Canvas& canvas) const override;

    std::string file_;
    std::shared_ptr<const Picture> picture_;
    Rect source_;
};

}  // namespace drawpulse
