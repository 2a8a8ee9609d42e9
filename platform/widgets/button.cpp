/*
 * Builds a press target from an optional face and label, and turns raw touches into the phases of
 * one press. The constructor lays everything out once; afterwards touches flow through
 * `onButtonTouch`, which holds the touch, updates the look by `showPressed` and then tells
 * `onEvent`. Hit testing and the tracking of a held finger share `isWithinReach`, so both agree on
 * where the button ends.
 */
#include "platform/widgets/button.h"

#include <algorithm>

#include "platform/display/stage.h"

namespace drawpulse {
namespace {

/// However small a button looks, a finger can hit a square of this side.
constexpr double kLeastTarget = 32;
/// Around the label of a rounded face that is fitted to it.
constexpr Size kFacePadding{12, 6};

}  // namespace

Button::Button(Stage& stage, const Options& options) : Group(stage, options.at), options_(options) {
    if (!options.label.empty()) {
        label_ =
            &add<Text>({.text = options.label, .font = options.font, .size = options.fontSize});
    }
    const Size labelSize = label_ ? label_->size() : Size{};
    const Size padding = std::holds_alternative<RoundedFace>(options.face) ? kFacePadding : Size{};
    const Size size = options.size.value_or(
        Size{labelSize.width + 2 * padding.width, labelSize.height + 2 * padding.height});
    area_ = Rect::around({}, {saneLength(size.width), saneLength(size.height)});

    if (const auto* face = std::get_if<RoundedFace>(&options.face)) {
        shape_ = &add<Shape>({.size = size,
                              .cornerRadius = face->cornerRadius,
                              .stroke = {.width = face->strokeWidth}});
    } else if (const auto* face = std::get_if<ImageFace>(&options.face)) {
        image_ = &add<Image>({.file = face->defaultFile, .size = size});
        if (!face->overFile.empty())
            overImage_ = &add<Image>({.file = face->overFile, .size = size});
    }
    if (label_) {
        // Half the room beside the label: a face 100 wide with a label of 60 leaves 20, so a left
        // label moves to x = -20, flush with the edge.
        const double spare = (size.width - labelSize.width) / 2;
        const double x = options.labelAlign == TextAlign::Left    ? -spare
                         : options.labelAlign == TextAlign::Right ? spare
                                                                  : 0;
        label_->setPosition({x, options.labelYOffset});
        // The label was added first, since the fitted size depends on it, so the face added later
        // would cover it.
        bringToFront(*label_);
    }

    showPressed(false);
    onTouch([this](const Touch& touch) { return onButtonTouch(touch); });
    onTap([] { return true; });
}

bool Button::hitTest(Point local, std::vector<Node*>& /*hits*/) {
    return isWithinReach(local);
}

// Each side is widened on its own: a button of 20 by 50 is hit within 32 by 50.
bool Button::isWithinReach(Point local) const {
    return Rect::around({},
                        {std::max(area_.width, kLeastTarget), std::max(area_.height, kLeastTarget)})
        .contains(local);
}

bool Button::onButtonTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        held_ = true;
        stage().touches().focus(*this);
    }
    // A touch that did not begin here, or goes on after its end, is not consumed.
    if (!held_) return false;

    const bool inside = isWithinReach(toStage().unmap(touch.at));
    held_ = !touch.isOver();
    showPressed(held_ && inside);
    if (options_.onEvent) {
        // Only the letting go is turned into `Cancelled`; a move outside the button is passed on
        // as it is, and the finger may still come back.
        options_.onEvent(touch.isOver() && !inside ? TouchPhase::Cancelled : touch.phase);
    }
    return true;
}

void Button::showPressed(bool pressed) {
    if (shape_) {
        const auto& face = std::get<RoundedFace>(options_.face);
        shape_->setFill(face.fill.when(pressed));
        shape_->setStrokeColor(face.stroke.when(pressed));
    }
    if (overImage_) {
        image_->setVisible(!pressed);
        overImage_->setVisible(pressed);
    }
    if (label_) label_->setColor(options_.labelColor.when(pressed));
}

std::function<void(TouchPhase)> inPhase(TouchPhase phase, std::function<void()> action) {
    return [phase, action = std::move(action)](TouchPhase current) {
        if (current == phase) action();
    };
}

std::function<bool(const Touch&)> touchInPhase(TouchPhase phase, std::function<void()> action) {
    return [onEvent = inPhase(phase, std::move(action))](const Touch& touch) {
        onEvent(touch.phase);
        return true;
    };
}

}  // namespace drawpulse
