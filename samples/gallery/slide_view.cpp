/*
 * Shows photos one at a time by keeping them all in the view and moving them sideways: the current
 * one in the middle, earlier ones a screen width to the left, later ones to the right. A swipe
 * first drags the current photo and its neighbours along, and its end decides between paging and
 * sliding back. Paging changes the current number, then puts the new neighbours in place and
 * updates the label. With no photos, setup stops early and the scene closes as soon as it is
 * shown.
 */
#include "samples/gallery/slide_view.h"

#include <algorithm>

#include "samples/sample_look.h"
#include "shell/sharing_panel.h"

namespace drawpulse {

SlideView::SlideView(Setup setup, App& app) : Scene(std::move(setup)), app_(app) {
    const auto [images, start] = params<Params>();
    // Leaves bar_ null and adds no touch handler, so none of the paging code, which needs the bar,
    // can run.
    if (images.empty()) {
        app.console.reallyPrint("Error: image list not set");
        return;
    }

    Shape& background = addSampleBackground(view());
    background.onTouch([this, &background](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) view().stage().touches().focus(background);
        onSwipe(touch);
        return true;
    });
    background.blockInput();

    sharingPanel_ = newSharingPanel(app);
    addBar();
    for (const std::string& file : images) addPhoto(file);
    // Comes last because it places the photos and writes to the bar. The clamp turns a start of 0
    // into 1 and one past the end into the last photo; it needs at least one photo, which the
    // early return above ensures.
    jumpToImage(std::clamp<std::size_t>(start, 1, images.size()));
}

void SlideView::show(Phase phase) {
    if (phase == Phase::Did && photos_.empty()) app_.platform.scenes.hideOverlay();
}

void SlideView::hide(Phase /*phase*/) {
    if (sharingPanel_) sharingPanel_->remove();
}

void SlideView::addBar() {
    NavigationBar::Options options = sampleBar("Photo Gallery");
    options.leftButton =
        sampleBackButton([this] { app_.platform.scenes.hideOverlay(Effect::CrossFade, 250ms); });
    options.rightButton = {.size = {40, 48},
                           .defaultFile = "images/sendToButton.png",
                           .overFile = "images/sendToButtonOver.png",
                           .onEvent = inPhase(TouchPhase::Ended, [this] {
                               if (sharingPanel_) sharingPanel_->show();
                           })};
    bar_ = &newNavigationBar(view(), options);
}

void SlideView::addPhoto(const std::string& file) {
    constexpr double kRoomAbove = 70;
    constexpr double kRoomBelow = 50;
    const Stage& stage = view().stage();
    // On a stage 480 high the box is 360 high, from 70 to 430.
    const Rect box{0, kRoomAbove, stage.width(), stage.height() - kRoomAbove - kRoomBelow};

    Image& image = view().add<Image>({.file = file, .at = box.center()});
    const auto [width, height] = image.size();
    // Photos are only ever made smaller. One of 640 by 480 in a box of 320 by 360 gets the height
    // 240, the lesser of 360 and 480 * 320 / 640.
    if (width > box.width || height > box.height) {
        image.scaleToHeight(std::min(box.height, height * box.width / width));
    }
    photos_.push_back(&image);
}

void SlideView::onSwipe(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) fingerX_ = touch.at.x;
    // Without a Began there is no last position, so stray moves and ends are ignored.
    if (!fingerX_) return;

    if (touch.phase == TouchPhase::Moved) {
        // The step since the last event, not since the start, because dragBy adds it to where the
        // photos are now.
        dragBy(touch.at.x - *fingerX_);
        fingerX_ = touch.at.x;
    } else if (touch.isOver()) {
        fingerX_.reset();
        letGo(touch.at.x - touch.start.x);
        if (touch.phase == TouchPhase::Cancelled) cancelMove();
    }
}

void SlideView::dragBy(double distance) {
    tween_.cancel();
    // At the first or last photo one neighbour is null. The number never drops below 1, so
    // subtracting 1 gives at least 0 and does not wrap.
    for (Image* image : {photo(imgNum_ - 1), photo(imgNum_), photo(imgNum_ + 1)}) {
        if (image) image->setX(image->x() + distance);
    }
}

void SlideView::letGo(double distance) {
    constexpr double kSwipeLength = 40;
    // The swipe must be longer than 40: -41 pages on, -40 slides back. At either end the missing
    // neighbour also makes the photo slide back.
    if (distance < -kSwipeLength && photo(imgNum_ + 1)) {
        nextImage();
    } else if (distance > kSwipeLength && photo(imgNum_ - 1)) {
        prevImage();
    } else {
        cancelMove();
    }
}

void SlideView::nextImage() {
    slide(imgNum_, Slot::Left);
    // The number changes between the two slides, so the old photo leaves and the new one enters.
    // letGo has made sure that the new one exists.
    slide(++imgNum_, Slot::Center);
    initImage(imgNum_);
}

void SlideView::prevImage() {
    slide(imgNum_, Slot::Right);
    slide(--imgNum_, Slot::Center);
    initImage(imgNum_);
}

// Moves the same three photos that dragBy may have shifted.
void SlideView::cancelMove() {
    slide(imgNum_, Slot::Center);
    slide(imgNum_ - 1, Slot::Left);
    slide(imgNum_ + 1, Slot::Right);
}

void SlideView::jumpToImage(std::size_t num) {
    // addPhoto left each photo in the middle, on top of the others, so all of them need a place
    // here.
    for (std::size_t other = 1; other <= photos_.size(); ++other) {
        put(other, other < num ? Slot::Left : Slot::Right);
    }
    put(num, Slot::Center);
    imgNum_ = num;
    initImage(num);
}

void SlideView::initImage(std::size_t num) {
    put(num + 1, Slot::Right);
    put(num - 1, Slot::Left);
    setSlideNumber();
}

void SlideView::setSlideNumber() {
    bar_->setLabel(std::to_string(imgNum_) + " of " + std::to_string(photos_.size()));
}

Image* SlideView::photo(std::size_t num) const {
    // The test for 1 comes first, as 0 minus 1 would wrap to a huge index.
    return num >= 1 && num <= photos_.size() ? photos_[num - 1] : nullptr;
}

double SlideView::xOf(Slot slot) const {
    // The half sets a photo by its centre: on a stage 320 wide, Left is -160, Center 160 and Right
    // 480.
    return (static_cast<int>(slot) + 0.5) * view().stage().width();
}

void SlideView::put(std::size_t num, Slot slot) {
    if (Image* image = photo(num)) image->setX(xOf(slot));
}

void SlideView::slide(std::size_t num, Slot slot) {
    if (Image* image = photo(num)) {
        tween_ = transition(*image, {.time = 400ms, .x = xOf(slot), .easing = Easing::OutExpo});
    }
}

}  // namespace drawpulse
