#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/display/group.h"
#include "platform/display/touch_dispatcher.h"

namespace drawpulse {

/// The display's measures. The content fills it, so it has no margins and no origin of its own.
struct Screen {
    Size size{390, 844};
    /// Pixels per content unit.
    double scale = 1;
    double statusBarHeight = 20;
    /// What the device's own controls cover at the bottom.
    double bottomInset = 0;

    Rect area() const { return {0, 0, size.width, size.height}; }
    Size pixelSize() const { return {size.width * scale, size.height * scale}; }
};

/// From the bottom up. `Floating` is for what a page puts over every scene.
enum class Layer { Pages, Banner, Overlays, Floating, Interstitial, StatusBar, Dialogs };

/// The look of the widgets.
enum class Theme { AndroidLook, Ios7Look };

/// The root of the display tree.
class Stage {
public:
    Stage(const Screen& screen, Graphics& graphics, Clock& clock);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    const Screen& screen() const { return screen_; }
    double width() const { return screen_.size.width; }
    double height() const { return screen_.size.height; }
    Point center() const { return screen_.area().center(); }

    Graphics& graphics() const { return graphics_; }
    Clock& clock() const { return clock_; }
    TouchDispatcher& touches() { return touches_; }
    Group& layer(Layer layer) const { return *layers_[static_cast<std::size_t>(layer)]; }

    void setBackground(Color color);
    Theme theme() const { return theme_; }
    void setTheme(Theme theme) { theme_ = theme; }

    /// The whole screen as it is now. Null when it is too large to keep.
    std::shared_ptr<const Picture> snapshot() const;

    /// Keeps something that handlers may still be running in until the end of the frame.
    void retire(std::shared_ptr<void> object) { retired_.push_back(std::move(object)); }

    // For the host.

    /// Advances the clock, then destroys what was retired. To be called after every event, too.
    void runFrame(Duration time);
    /// Destroys what was retired, in the order of its retirement.
    void destroyRetired();
    bool needsPaint() const { return needsPaint_; }
    void paint(Canvas& canvas);
    void resize(Size size);
    const Group& root() const;

private:
    friend class Node;
    friend class TouchDispatcher;
    class Root;

    std::uint64_t nextSerial() { return ++lastSerial_; }
    void invalidate();
    void draw(Canvas& canvas) const;

    Screen screen_;
    Graphics& graphics_;
    Clock& clock_;
    Color background_ = kBlack;
    Theme theme_ = Theme::Ios7Look;
    bool needsPaint_ = true;
    std::uint64_t lastSerial_ = 0;
    std::vector<std::shared_ptr<void>> retired_;
    std::unique_ptr<Root> root_;
    std::array<Group*, static_cast<std::size_t>(Layer::Dialogs) + 1> layers_{};
    TouchDispatcher touches_;
};

}  // namespace drawpulse
