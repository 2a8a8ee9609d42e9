#pragma once

#include <functional>
#include <string>
#include <variant>

#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shape.h"
#include "platform/display/text.h"

namespace drawpulse {

/// Something to press, centred on its position.
class Button : public Group {
public:
    /// A rounded rectangle; the defaults are the widgets' own look.
    struct RoundedFace {
        double cornerRadius = 3;
        PressColors fill{grey(0.87), grey(0.78)};
        PressColors stroke{kTransparent, kTransparent};
        double strokeWidth = 0;
    };
    /// Images of the resource folder. Without an `overFile` a press does not show.
    struct ImageFace {
        std::string defaultFile;
        std::string overFile;
    };
    /// The label alone.
    struct NoFace {};

    struct Options {
        Point at;
        /// Fitted to the label when absent.
        std::optional<Size> size;
        std::variant<RoundedFace, ImageFace, NoFace> face = RoundedFace{};
        std::string label;
        std::string font = kSystemFont;
        double fontSize = 18;
        PressColors labelColor{kBlack, grey(0, 0.5)};
        TextAlign labelAlign = TextAlign::Center;
        double labelYOffset = 0;
        /// Gets every phase of a press. One that is let go beside the button ends as `Cancelled`.
        std::function<void(TouchPhase)> onEvent;
    };

    Button(Stage& stage, const Options& options);

private:
    std::optional<Rect> extent() const override { return area_; }
    bool hitTest(Point local, std::vector<Node*>& hits) override;
    bool isWithinReach(Point local) const;
    bool onButtonTouch(const Touch& touch);
    void showPressed(bool pressed);

    Options options_;
    Rect area_;
    bool held_ = false;
    Shape* shape_ = nullptr;
    Image* image_ = nullptr;
    Image* overImage_ = nullptr;
    Text* label_ = nullptr;
};

/// Makes a button's `onEvent` that acts once, in the given phase of a press.
std::function<void(TouchPhase)> inPhase(TouchPhase phase, std::function<void()> action);

/// Makes a touch listener that acts in the given phase and consumes all phases.
std::function<bool(const Touch&)> touchInPhase(TouchPhase phase, std::function<void()> action);

}  // namespace drawpulse
