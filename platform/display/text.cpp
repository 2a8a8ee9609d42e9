/*
 * Shapes a text through the stage's graphics and draws the result. Whatever alters the shape goes
 * through `layOut`, while a new colour only asks for a repaint.
 */
#include "platform/display/text.h"

#include "platform/display/stage.h"

namespace drawpulse {

Text::Text(Stage& stage, const Options& options)
    : Box(stage, options.at, {}, options.anchor),
      text_(options.text),
      style_{options.font, saneLength(options.size), options.width, options.align},
      color_(options.color),
      emboss_(options.emboss) {
    // `size`, `height` and `drawContent` use `layout_` unchecked, so it has to exist from the
    // start.
    layOut();
}

void Text::setText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    layOut();
}

void Text::setColor(Color color) {
    if (color_ == color) return;
    color_ = color;
    changed();
}

double Text::height() const {
    return rotation() == 0 ? layout_->height() : Node::height();
}

void Text::layOut() {
    layout_ = stage().graphics().layOut(text_, style_);
    changed();
}

void Text::drawContent(Canvas& canvas) const {
    const Point at = area().topLeft();
    if (emboss_) {
        constexpr double kRelief = 0.5;
        // The two edges lie half a unit up and left and half a unit down and right, beneath the
        // text itself.
        canvas.drawText(*layout_, {at.x - kRelief, at.y - kRelief}, emboss_->highlight);
        canvas.drawText(*layout_, {at.x + kRelief, at.y + kRelief}, emboss_->shadow);
    }
    canvas.drawText(*layout_, at, color_);
}

}  // namespace drawpulse
