#include "samples/sample_scenes.h"

#include "samples/experiments/launcher.h"
#include "samples/feeds/story_overlay.h"
#include "samples/feeds/video_feed_list.h"
#include "shell/scene_names.h"

namespace drawpulse {

void addSampleScenes(App& app) {
    using namespace scene;
    Scenes& scenes = app.platform.scenes;
    scenes.add<Launcher>(kMenu, std::ref(app));

    scenes.add<VideoFeedList>(kFeed2, std::ref(app));
    scenes.add<StoryOverlay>(kWebPage, std::ref(app), kWebPageConfig);
    scenes.add<StoryOverlay>(kVideoViewer, std::ref(app), kVideoViewerConfig);
}

}  // namespace drawpulse
