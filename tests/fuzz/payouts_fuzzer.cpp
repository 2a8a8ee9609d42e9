/*
 * Shows the payouts overlay with the fuzzed document as its cached answer, and paints it before
 * and after scrolling by the stage's height.
 */
#include "shell/params.h"
#include "shell/scene_names.h"
#include "tests/fuzz/fuzz_target.h"

namespace drawpulse {

std::vector<std::string> seeds() {
    return sampleDocuments("/lottery/payouts.php");
}

void tryDocument(AppDriver& driver, const std::string& document) {
    const Params draw{.gameID = "1", .date = "2026-12-23"};
    Scenes& scenes = driver.platform().scenes;
    driver.stage().layer(Layer::Pages).setVisible(false);
    // The name is made from the same game and date as the overlay's params, here 1-2026-12-23, so
    // that the overlay finds this document.
    driver.putFile(cacheFileOf(draw.gameID + '-' + draw.date), document, Folder::Caches);
    scenes.showOverlay(scene::kPayouts, {.params = draw});
    driver.settle();
    driver.paint();
    driver.wheel(driver.stage().center(), -driver.stage().height());
    driver.paint();
    scenes.hideOverlay();
}

}  // namespace drawpulse
