#pragma once

#include <string>
#include <vector>

#include "shell/app.h"
#include "shell/navigation_bar.h"
#include "shell/panel.h"

namespace drawpulse {

/// The overlay that shows photos one at a time and pages between them with a swipe.
class SlideView : public Scene {
public:
    struct Params {
        /// In the resource folder. Without any, the viewer says so on the console and closes.
        std::vector<std::string> images;
        /// The photo to show first, from 1.
        std::size_t start = 1;
    };

    SlideView(Setup setup, App& app);

private:
    /// Where a photo rests, in screen widths from the middle.
    enum class Slot { Left = -1, Center = 0, Right = 1 };

    void show(Phase phase) override;
    void hide(Phase phase) override;

    void addBar();
    void addPhoto(const std::string& file);

    void onSwipe(const Touch& touch);
    void dragBy(double distance);
    void letGo(double distance);

    void nextImage();
    void prevImage();
    void cancelMove();
    void jumpToImage(std::size_t num);
    void initImage(std::size_t num);
    void setSlideNumber();

    /// Photos are numbered from 1. Null for a number beyond either end.
    Image* photo(std::size_t num) const;
    double xOf(Slot slot) const;
    // These two pass over a photo that does not exist.
    void put(std::size_t num, Slot slot);
    void slide(std::size_t num, Slot slot);

    App& app_;
    Ref<Panel> sharingPanel_;
    NavigationBar* bar_ = nullptr;
    std::vector<Image*> photos_;
    std::size_t imgNum_ = 1;
    /// Where the finger was last, while it is down.
    std::optional<double> fingerX_;
    /// The slide that was started last.
    Transition tween_;
};

}  // namespace drawpulse
