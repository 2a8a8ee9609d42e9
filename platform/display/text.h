#pragma once

#include <string>

#include "platform/display/box.h"

namespace drawpulse {

/// The two edges that make a text look raised.
struct Emboss {
    Color highlight;
    Color shadow;
};

/// A text in one font, size and colour: a single line, or wrapped when it is given a width.
class Text : public Box {
public:
    struct Options {
        std::string text;
        Point at;
        std::string font = kSystemFont;
        double size = 16;
        Color color = kWhite;
        Anchor anchor;
        std::optional<double> width;
        TextAlign align = TextAlign::Left;
        std::optional<Emboss> emboss;
    };

    Text(Stage& stage, const Options& options);

    Size size() const override { return layout_->size(); }
    /// Known without shaping the text, unless it is turned. Measuring a row asks for nothing else
    /// of most of its texts.
    double height() const;

    const std::string& text() const { return text_; }
    const TextStyle& style() const { return style_; }
    Color color() const { return color_; }

    /// The anchor keeps its place, so a centred text stays centred.
    void setText(std::string text);
    void setColor(Color color);

private:
    void layOut();
    void drawContent(Canvas& canvas) const override;

    std::string text_;
    TextStyle style_;
    Color color_;
    std::optional<Emboss> emboss_;
    std::shared_ptr<const TextLayout> layout_;
};

}  // namespace drawpulse
