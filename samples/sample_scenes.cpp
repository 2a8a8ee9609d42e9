#include "samples/sample_scenes.h"

#include "samples/experiments/launcher.h"
#include "shell/scene_names.h"

namespace drawpulse {

void addSampleScenes(App& app) {
    using namespace scene;
    Scenes& scenes = app.platform.scenes;
    scenes.add<Launcher>(kMenu, std::ref(app));
}

}  // namespace drawpulse
