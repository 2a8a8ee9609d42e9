/*
 * Draws a frame with a label, lays a native text field over it, and raises the field while it is
 * edited in the lower half of the stage. Input events drive this: Began lifts, any later phase but
 * Editing lowers, and the listener is called after the move has been started. Fields under one
 * parent may move the same group, so each keeps the resting height that the group must return to.
 */
#include "shell/labeled_field.h"

#include "platform/display/shape.h"
#include "platform/display/text.h"

namespace drawpulse {
namespace {

constexpr Duration kLiftTime = 500ms;

}  // namespace

LabeledField::LabeledField(Stage& stage, Platform& platform, const Options& options)
    : Group(stage), listener_(options.listener) {
    const double width = options.width.value_or(0.75 * stage.width());
    const double height = options.height;
    // With the default height of 20, the radius comes to 6.6 and the font size to 13.4.
    const double cornerRadius = options.cornerRadius.value_or(0.33 * height);
    const double fontSize = options.fontSize.value_or(0.67 * height);
    const double labelWidth = options.labelWidth.value_or(0.1 * width);
    const bool labelInside = stage.theme() == Theme::Ios7Look;

    // The options give the upper left corner, but the group's origin is the frame's centre, so
    // half the size is added.
    setPosition({options.left + width / 2, options.top + height / 2});
    add<Shape>({.size = {width, height},
                .fill = options.backgroundColor,
                .cornerRadius = cornerRadius,
                .stroke = {options.strokeColor, options.strokeWidth}});

    constexpr double kLabelGap = 5;
    add<Text>({.text = options.label,
               .at = {-width / 2 + cornerRadius + kLabelGap, labelInside ? 0 : height + kLabelGap},
               .font = options.labelFont,
               .size = options.labelFontSize.value_or(fontSize),
               .color = options.labelFontColor,
               .anchor = kLeftEdge,
               .width = labelWidth});

    // A label inside the frame pushes the text field right by its width and narrows it by as much.
    const double labelSpace = labelInside ? labelWidth : 0;
    const double padding = platform.device.os == Os::Android ? 10 : 0;
    textField_ = &platform.views.addTextField(
        *this, {.at = {labelSpace, 0},
                .size = {width - cornerRadius - labelSpace,
                         height - 2 * options.strokeWidth - 4 + padding},
                .id = options.id,
                .text = options.text,
                .placeholder = options.placeholder,
                .font = options.font,
                .fontSize = fontSize,
                .inputType = options.inputType,
                .isSecure = options.isSecure,
                .hasBackground = false,
                .onInput = [this](const InputEvent& event) { onInput(event); }});
}

void LabeledField::onInput(const InputEvent& event) {
    if (event.phase == InputEvent::Phase::Began) {
        lift();
    } else if (event.phase != InputEvent::Phase::Editing) {
        lower();
    }
    if (listener_) listener_(event);
}

void LabeledField::lift() {
    // The stage's layers never move, so a field that stands on one rises alone.
    Group& holder = parent()->parent() == &stage().root() ? *this : *parent();

    // The holder may be away from its place still, for this field or for one beside it.
    double restY = holder.y();
    // A field that has lifted this holder knows its true rest. Without the search, a holder caught
    // at -200 on its way would take that as its rest and never come back to 0.
    for (const auto& child : parent()->children()) {
        const auto* field = dynamic_cast<const LabeledField*>(child.get());
        if (field && field->lifted_.get() == &holder) restY = field->restY_;
    }
    // Where the field would be with the holder at rest: seen at 240 while the holder is at -160
    // with rest 0, it belongs at 400.
    const double fieldY = textField_->stageBounds().center().y + restY - holder.y();
    if (fieldY <= stage().height() / 2) return;

    // A descent left running would clear `lifted_` on completion, in the middle of the new edit.
    lowering_.cancel();
    lifted_ = holder;
    restY_ = restY;
    // Brings the field to a quarter of the stage's height: at 400 on a stage 480 high, a holder
    // with rest 0 goes to -280 and the field to 120.
    transition(holder, {.time = kLiftTime, .y = restY - fieldY + stage().height() / 4});
}

void LabeledField::lower() {
    if (!lifted_) return;
    lowering_.cancel();
    lowering_ =
        transition(*lifted_, {.time = kLiftTime, .y = restY_, .onComplete = [self = Ref(*this)] {
                                  // The holder can outlive the field, so the field may be gone
                                  // when the descent ends.
                                  if (self) self->lifted_ = {};
                              }});
}

// A field removed during an edit must still send down the parent it lifted.
void LabeledField::endLifetime() {
    Group::endLifetime();
    lower();
}

}  // namespace drawpulse
