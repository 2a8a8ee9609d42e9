/*
 * Shows one rectangle of a picture, either the whole picture or one frame of a sheet, stretched
 * over the node's box.
 */
#include "platform/display/image.h"

#include "platform/display/stage.h"

namespace drawpulse {

Image::Image(Stage& stage, const Options& options)
    : Box(stage, options.at, {}, options.anchor),
      file_(options.file),
      picture_(options.picture ? options.picture : stage.graphics().resource(file_)) {
    const Size own = picture_ ? picture_->size() : Size{};
    source_ = {0, 0, own.width, own.height};
    setSize(options.size.value_or(own));
}

Image::Image(Stage& stage, const ImageSheet& sheet, int frame, Point at)
    : Image(stage, {.file = sheet.file, .at = at, .size = sheet.frameSize}) {
    // Frame 6 of a sheet with 4 columns gives column 1 and row 1, so its source starts one frame
    // right and one frame down.
    const int column = (frame - 1) % sheet.columns;
    const int row = (frame - 1) / sheet.columns;
    const auto [width, height] = sheet.frameSize;
    source_ = {column * width, row * height, width, height};
}

void Image::scaleToHeight(double height) {
    // A source 200 wide and 100 high becomes 100 wide at height 50; one without height gets width
    // 0 instead of a division by zero.
    setSize({source_.height > 0 ? source_.width * height / source_.height : 0, height});
}

void Image::drawContent(Canvas& canvas) const {
    if (picture_) canvas.drawPicture(*picture_, source_, area());
}

}  // namespace drawpulse
