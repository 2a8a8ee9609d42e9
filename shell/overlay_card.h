#pragma once

#include <string>

#include "platform/widgets/list_view.h"

namespace drawpulse {

/// A white card in the middle of the screen that holds a title bar and, below it, a short list.
/// No input passes through it.
class OverlayCard : public Group {
public:
    struct Options {
        std::string title;
        Color color;
        /// What the rows need together; the list shrinks to it, but grows only so far.
        double rowsHeight = 0;
        bool isLocked = false;
        std::function<void(Row&)> onRowRender;
        std::function<void(std::size_t index, RowPhase)> onRowTouch;
    };

    static constexpr PressColors kRowColor{grey(250 / 255.0), grey(240 / 255.0)};
    static constexpr PressColors kCatColor{grey(220 / 255.0, 0.9), grey(220 / 255.0, 0.9)};
    static constexpr Color kLineColor = grey(215 / 255.0);

    OverlayCard(Stage& stage, const Options& options);

    ListView& list() const { return *list_; }
    const Rect& titleBar() const { return titleBar_; }

private:
    ListView* list_ = nullptr;
    Rect titleBar_;
};

}  // namespace drawpulse
