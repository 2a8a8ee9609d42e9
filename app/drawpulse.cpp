#include "app/drawpulse.h"

#include "samples/sample_scenes.h"
#include "screens/results/results_scenes.h"
#include "screens/settings/settings_scenes.h"

namespace drawpulse {

Drawpulse::Drawpulse(Platform& platform, Config config) : app_(platform, std::move(config)) {
    addShellScenes(app_);
    addResultsScenes(app_);
    addSettingsScenes(app_);
    addSampleScenes(app_);
    startUp_.emplace(app_);
}

}  // namespace drawpulse
