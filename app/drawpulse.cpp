/*
 * Adds the shell, results, settings and sample scenes to the app, then starts it up.
 */
#include "app/drawpulse.h"

#include "app/scene_entries.h"
#include "samples/sample_scenes.h"
#include "screens/results/results_scenes.h"
#include "screens/settings/settings_scenes.h"

namespace drawpulse {

Drawpulse::Drawpulse(Platform& platform, Config config, const std::optional<std::string>& scene)
    : app_(platform, std::move(config)) {
    addShellScenes(app_);
    addResultsScenes(app_);
    addSettingsScenes(app_);
    addSampleScenes(app_);

    std::function<void()> onFirstPage;
    // Copies the name, since the callback may run after the constructor's argument is gone.
    if (scene) onFirstPage = [this, name = *scene] { enterScene(app_, name); };
    startUp_.emplace(app_, onFirstPage);
}

}  // namespace drawpulse
