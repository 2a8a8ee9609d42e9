/*
 * Measures and paints each story of a fuzzed document as a row by itself, with the pages hidden.
 */
#include <cmath>
#include <cstdlib>

#include "platform/json.h"
#include "renderer/row_renderer.h"
#include "tests/fuzz/fuzz_target.h"

namespace drawpulse {

std::vector<std::string> seeds() {
    // One story each, because a short document runs faster and a change to it is likelier to tell.
    std::vector<std::string> documents;
    for (const std::string script :
         {"statePage", "gamepage", "numbersAnalysis", "predictions", "randomGenerator"}) {
        for (const std::string& document : sampleDocuments("/lottery/2.5/" + script + ".php")) {
            for (const Json& story : decodeJson(document)) {
                // The brackets make the story a list of one, so an answer with 12 stories gives 12
                // documents.
                documents.push_back('[' + story.dump() + ']');
            }
        }
    }
    return documents;
}

void tryDocument(AppDriver& driver, const std::string& document) {
    const RowRenderer renderer(driver.app(), driver.app().myApp.colors);
    driver.stage().layer(Layer::Pages).setVisible(false);
    for (const Story& story : decodeStories(document)) {
        const std::vector<double> heights = renderer.rowHeights(story);
        // A height that is infinite or not a number need not crash anything, so the abort turns it
        // into a failure that the fuzzer notices.
        if (!heights.empty() && !std::isfinite(heights.back())) std::abort();

        auto& row = driver.stage().layer(Layer::Floating).add<Group>();
        renderer.onRowRender(row, {story});
        driver.paint();
        // Removed before the next story adds its own, or rows would pile up in the layer from
        // document to document.
        row.remove();
    }
}

}  // namespace drawpulse
