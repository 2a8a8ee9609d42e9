/*
 * Shows the photos as a grid of square thumbnails and opens the slide viewer on the one that is
 * tapped. A photo's position in the file list ties the two together: it decides the cell in the
 * grid and, plus one, the number at which the viewer starts.
 */
#include "samples/gallery/photo_gallery.h"

#include <algorithm>

#include "platform/numbers.h"
#include "samples/gallery/slide_view.h"
#include "samples/sample_look.h"
#include "shell/scene_names.h"

namespace drawpulse {
namespace {

constexpr double kCellSide = 80;
constexpr double kGridTop = 70;

Group& addThumbnail(Group& view, const std::string& file, std::size_t index) {
    // A stage 320 wide has 4 columns, so index 5 lands in column 1 of row 1, at x 80 and y 150.
    // The minimum of 1 keeps the remainder and the division below from dividing by zero on a very
    // narrow stage.
    const auto columns = static_cast<std::size_t>(std::max(view.stage().width() / kCellSide, 1.0));
    const std::size_t column = index % columns;
    const std::size_t row = index / columns;
    const Rect cell{static_cast<double>(column) * kCellSide,
                    static_cast<double>(row) * kCellSide + kGridTop, kCellSide, kCellSide};

    auto& thumbnail = view.add<MaskedGroup>(cell.center(), "images/mask-80x80.png");
    auto& photo = thumbnail.add<Image>({.file = file});
    const auto [width, height] = photo.size();
    // The shorter side fills the cell and the longer one runs over, to be cut by the mask: 200 by
    // 100 becomes 160 by 80, and 100 by 200 becomes 80 by 160.
    photo.scaleToHeight(width >= height ? kCellSide : kCellSide * height / width);
    return thumbnail;
}

}  // namespace

// To add a photo, put its name here without folder or ending. Its place in the list is its place
// in both the grid and the viewer.
std::vector<std::string> photoFiles() {
    std::vector<std::string> files;
    for (const std::string name :
         {"aurora", "canyon", "city lights", "coast", "desert", "dunes", "fjord", "forest",
          "glacier", "harbor", "lake", "meadow", "moon", "peaks", "sunset"}) {
        files.push_back("photos/" + name + ".jpg");
    }
    return files;
}

PhotoGallery::PhotoGallery(Setup setup, App& app) : Scene(std::move(setup)) {
    addSampleBackground(view());
    newNavigationBar(view(), sampleBar("Photo Gallery"));

    const std::vector<std::string> files = photoFiles();
    for (std::size_t index = 0; index < files.size(); ++index) {
        // Runs long after the constructor, so it copies the index and builds the file list anew
        // instead of referring to the local one.
        const auto openViewer = [&scenes = app.platform.scenes, index] {
            scenes.showOverlay(scene::kSlideView,
                               {.effect = Effect::CrossFade,
                                .time = 250ms,
                                .params = SlideView::Params{photoFiles(), index + 1}});
        };
        addThumbnail(view(), files[index], index)
            .onTouch(touchInPhase(TouchPhase::Ended, openViewer));
    }

    constexpr double kMegabyte = 1024 * 1024;
    // Read after the loop, so that the figure includes the thumbnails.
    const auto bytes = static_cast<double>(view().stage().graphics().textureMemoryUsed());
    app.console.print("Memory " + numberText(bytes / kMegabyte));
}

}  // namespace drawpulse
