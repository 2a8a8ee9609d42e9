#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/widgets/button.h"

namespace drawpulse {

/// An image button when it has a `defaultFile`, else a text button.
struct BarButton {
    Size size;
    std::string defaultFile;
    std::string overFile;
    std::optional<std::string> label;
    /// The bar's font when absent.
    std::optional<std::string> font;
    PressColors labelColor{kWhite, grey(0, 0.5)};
    std::function<void(TouchPhase)> onEvent;
};

/// The title bar at the top of a page. Its height grows with whatever is added to it.
class NavigationBar : public Group {
public:
    struct Options {
        // The bar's edges or its centre; an edge overrides the centre.
        std::optional<double> left;
        std::optional<double> top;
        std::optional<double> x;
        std::optional<double> y;
        /// The content's width when absent.
        std::optional<double> width;
        /// Below the status bar.
        double height = 50;
        bool includeStatusBar = true;
        /// An image that takes the place of the colour.
        std::optional<std::string> background;
        std::optional<Color> backgroundColor;
        std::string title;
        Color titleColor = kBlack;
        std::string font = kSystemBoldFont;
        double fontSize = 18;
        std::optional<BarButton> leftButton;
        std::optional<BarButton> rightButton;
        /// At the left, where the left button would be.
        std::optional<BarButton> refreshButton;
        /// Beside the right button, or in its place when there is none.
        std::optional<BarButton> refreshButton2;
    };

    NavigationBar(Stage& stage, const Options& options);

    const std::string& getLabel() const { return title_->text(); }
    void setLabel(std::string label) { title_->setText(std::move(label)); }
    /// Null when the bar has neither refresh button.
    Button* refreshIcon() const { return refreshIcon_; }

private:
    void addBackground(const Options& options, const Rect& area);
    Button& addButton(const Options& bar, const BarButton& button, TextAlign side);

    Text* title_ = nullptr;
    Button* refreshIcon_ = nullptr;
};

inline NavigationBar& newNavigationBar(Group& parent, const NavigationBar::Options& options) {
    return parent.add<NavigationBar>(options);
}

}  // namespace drawpulse
