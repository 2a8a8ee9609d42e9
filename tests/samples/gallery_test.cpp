/*
 * Checks the photo grid and the viewer that opens over it, on a screen of 320 by 568 that the
 * expected positions rest on. open() taps a thumbnail, swipe() and the raw touch calls move the
 * photos, and expectToRestOn() waits for the motion to end and compares the counter, the one photo
 * in view and its place. Photo numbers count from 1, as in the viewer's counter, while
 * photoFiles() counts from 0.
 */
#include <gmock/gmock.h>

#include "samples/gallery/photo_gallery.h"
#include "samples/gallery/slide_view.h"
#include "tests/support/app_driver.h"

namespace drawpulse {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::IsEmpty;

class GalleryTest : public testing::Test {
protected:
    GalleryTest() { app.startAt("photogallery"); }

    void open(std::size_t num) {
        app.tapImage(photoFiles().at(num - 1));
        app.settle();
    }

    // The finger also drifts down by 40, which must not count: the horizontal distance decides.
    void swipe(double distance) { app.drag({160, 300}, {160 + distance, 340}); }

    /// The viewer's photos that are in view; the thumbnails beneath them do not count.
    std::vector<Image*> slides() {
        auto images = app.findAll<Image>();
        // A thumbnail's parent clips it and a slide's parent does not, which tells two images of
        // the same file apart. Images from outside photos/, such as the buttons, are dropped too.
        std::erase_if(images, [](const Image* image) {
            return !image->file().starts_with("photos/") || image->parent()->clip();
        });
        return images;
    }

    void expectToRestOn(std::size_t num) {
        app.settle();
        EXPECT_TRUE(app.shows(std::to_string(num) + " of 15"));
        ASSERT_EQ(slides().size(), 1);
        EXPECT_EQ(slides()[0]->file(), photoFiles().at(num - 1));
        EXPECT_EQ(slides()[0]->position(), (Point{160, 294}));
    }

    AppDriver app{{.screen = {.size = {320, 568}}}};
};

TEST_F(GalleryTest, EveryPhotoFillsItsCellOfTheGrid) {
    const auto thumbnails = app.findAll<MaskedGroup>();
    ASSERT_EQ(thumbnails.size(), 15);
    EXPECT_EQ(thumbnails[0]->position(), (Point{40, 110}));
    EXPECT_EQ(thumbnails[4]->position(), (Point{40, 190}));
    // Four columns, 80 apart both ways: index 14 is row 3, column 2, so x = 40 + 2 * 80 = 200 and
    // y = 110 + 3 * 80 = 350.
    EXPECT_EQ(thumbnails[14]->position(), (Point{200, 350}));
    for (const std::string& file : photoFiles()) {
        const auto [width, height] = app.findImage(file)->size();
        // The shorter side is exactly the cell's 80, so the photo leaves no gap and its longer
        // side reaches past the cell.
        EXPECT_NEAR(std::min(width, height), 80, 1e-9) << file;
    }
    EXPECT_THAT(app.console(), Contains(ContainsRegex("^Memory [1-9]")));
}

TEST_F(GalleryTest, ASwipeOfMoreThanFortyPagesAsFarAsTheEnds) {
    open(2);
    // A distance of 40 springs back and 41 turns the page, both ways. The last swipe starts on
    // photo 1 and has nowhere to go.
    const std::pair<double, std::size_t> steps[] = {{-40, 2}, {-41, 3}, {40, 3},
                                                    {41, 2},  {150, 1}, {150, 1}};
    for (const auto& [distance, num] : steps) {
        swipe(distance);
        expectToRestOn(num);
    }
    // Each begins while the photos still slide.
    for (int count = 0; count < 16; ++count) app.fling({300, 300}, {200, 300});
    // Photo 15 is fourteen steps from photo 1, so at least two of the sixteen flings turn no page.
    expectToRestOn(15);
}

TEST_F(GalleryTest, TheNeighbourFollowsTheFingerAndACancelledSwipeSettles) {
    open(5);
    app.press({200, 300});
    app.moveTo({100, 30});
    ASSERT_EQ(slides().size(), 2);
    // The finger went 100 to the left, so the photo moves from 160 to 60 and the next one follows
    // a screen's width behind, at 60 + 320 = 380. The climb from 300 to 30 leaves the height
    // alone.
    EXPECT_EQ(slides()[0]->position(), (Point{60, 294}));
    EXPECT_EQ(slides()[1]->position(), (Point{380, 294}));

    // The interrupted touch counts as a swipe of its 100 so far, and the release after it must not
    // turn a second page.
    app.stage().touches().interrupt();
    app.release();
    expectToRestOn(6);
}

TEST_F(GalleryTest, APhotoShrinksToFitButNeverGrows) {
    // Photo 11 is held by the width of 320 and photo 2 by a height of 448. Photo 13 is smaller
    // than both limits and keeps its own 160.
    const std::pair<std::size_t, Size> cases[] = {
        {11, {320, 213.33}}, {2, {298.67, 448}}, {13, {160, 160}}};
    for (const auto& [num, size] : cases) {
        open(num);
        EXPECT_NEAR(slides().at(0)->width(), size.width, 0.01);
        EXPECT_NEAR(slides().at(0)->height(), size.height, 0.01);
        app.tapImage("images/backbutton7_white.png");
        app.settle();
    }
}

TEST_F(GalleryTest, TheSharingPanelGoesWithTheViewer) {
    open(1);
    EXPECT_FALSE(app.shows("Facebook"));
    app.tapImage("images/sendToButton.png");
    app.settle();
    EXPECT_TRUE(app.shows("Facebook"));

    app.tapImage("images/backbutton7_white.png");
    app.settle();
    EXPECT_EQ(app.overlay(), "");
    // The panel lies on a layer of its own, so an overlay that has closed does not yet show that
    // the panel went with it.
    EXPECT_THAT(app.stage().layer(Layer::Floating).children(), IsEmpty());
}

TEST_F(GalleryTest, TheViewerSurvivesBadParams) {
    Scenes& scenes = app.platform().scenes;
    scenes.showOverlay("slideView");
    EXPECT_THAT(app.console(), Contains("Error: image list not set"));
    EXPECT_EQ(app.overlay(), "");

    // A number past the end is brought down to the last photo.
    scenes.showOverlay("slideView", {.params = SlideView::Params{photoFiles(), 99}});
    expectToRestOn(15);
}

}  // namespace
}  // namespace drawpulse
