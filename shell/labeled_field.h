#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace drawpulse {

/// A native text field in a drawn frame, with a label. Its origin is the frame's centre. While
/// one in the lower half of the screen is edited, its parent is lifted clear of the keyboard.
class LabeledField : public Group {
public:
    /// The measures that are absent follow from the frame's size, and that from the screen's.
    struct Options {
        double left = 0;
        double top = 0;
        std::optional<double> width;
        double height = 20;

        std::string id;
        std::function<void(const InputEvent&)> listener;
        std::string text;
        TextField::InputType inputType = TextField::InputType::Default;
        bool isSecure = false;
        std::string font = kSystemFont;
        std::optional<double> fontSize;
        std::string placeholder;

        std::string label;
        std::optional<double> labelWidth;
        std::string labelFont = kSystemBoldFont;
        std::optional<double> labelFontSize;
        Color labelFontColor = kBlack;

        double strokeWidth = 2;
        std::optional<double> cornerRadius;
        Color strokeColor = kBlack;
        Color backgroundColor = kWhite;
    };

    LabeledField(Stage& stage, Platform& platform, const Options& options);

    TextField& textField() const { return *textField_; }

private:
    void onInput(const InputEvent& event);
    void lift();
    void lower();
    void endLifetime() override;

    std::function<void(const InputEvent&)> listener_;
    TextField* textField_ = nullptr;
    /// What the field has moved, until that is back at `restY_`.
    Ref<Group> lifted_;
    double restY_ = 0;
    Transition lowering_;
};

inline LabeledField& newTextField(Group& parent, Platform& platform,
                                  const LabeledField::Options& options) {
    return parent.add<LabeledField>(platform, options);
}

}  // namespace drawpulse
