/*
 * Registers the scenes of the results area under their names, each with a reference to the one
 * app. GamePage is registered under two names, so the two can be removed separately.
 */
#include "screens/results/results_scenes.h"

#include "screens/results/earlier_state_pages.h"
#include "screens/results/game_page.h"
#include "screens/results/number_tool_page.h"
#include "screens/results/payouts.h"
#include "screens/results/state_page.h"
#include "shell/scene_names.h"

namespace drawpulse {

void addResultsScenes(App& app) {
    using namespace scene;
    Scenes& scenes = app.platform.scenes;
    scenes.add<StatePage>(kStatePage, std::ref(app));
    scenes.add<GamePage>(kGamePage, std::ref(app));
    scenes.add<GamePage>(kGamePage2, std::ref(app));
    scenes.add<Payouts>(kPayouts, std::ref(app));

    const auto addTool = [&](const char* name, std::vector<const char*> removedPages) {
        scenes.add<NumberToolPage>(name, std::ref(app), std::move(removedPages));
    };
    // No list contains the page's own name. The lists differ on purpose of entry: kPredictions
    // spares kGamePage, and kRandomGenerator spares kNumbersAnalysis.
    addTool(kNumbersAnalysis, {kGamePage, kStatePage, kPrivacy, kPredictions, kRandomGenerator});
    addTool(kPredictions, {kNumbersAnalysis, kStatePage, kPrivacy, kRandomGenerator});
    addTool(kRandomGenerator, {kGamePage, kStatePage, kPrivacy, kPredictions});

    addEarlierStatePages(app);
}

}  // namespace drawpulse
