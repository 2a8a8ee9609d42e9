/*
 * Registers the sample screens by name, with the arguments that their constructors take after the
 * setup. std::ref hands on the App itself, not a copy.
 */
#include "samples/sample_scenes.h"

#include "samples/accounts/account_form.h"
#include "samples/accounts/account_list.h"
#include "samples/experiments/game_menus.h"
#include "samples/experiments/launcher.h"
#include "samples/experiments/pause.h"
#include "samples/feeds/story_overlay.h"
#include "samples/feeds/video_feed_list.h"
#include "samples/gallery/photo_gallery.h"
#include "samples/gallery/slide_view.h"
#include "samples/map/map_scene.h"
#include "shell/scene_names.h"

namespace drawpulse {

void addSampleScenes(App& app) {
    using namespace scene;
    Scenes& scenes = app.platform.scenes;
    scenes.add<Launcher>(kMenu, std::ref(app));
    scenes.add<MenuTest>(kMenuTest, std::ref(app));
    scenes.add<SlideMenu>(kSlideMenu, std::ref(app));
    scenes.add<Pause>(kPause, std::ref(app));

    scenes.add<VideoFeedList>(kFeed2, std::ref(app));
    // One class serves two names; only the configuration tells the pages apart.
    scenes.add<StoryOverlay>(kWebPage, std::ref(app), kWebPageConfig);
    scenes.add<StoryOverlay>(kVideoViewer, std::ref(app), kVideoViewerConfig);

    // The list and both forms get the same Accounts object, so they work on one set of accounts.
    // Shared ownership lets it outlive this function.
    const auto store = std::make_shared<Accounts>(app.platform.files);
    scenes.add<AccountList>(kDataTable, std::ref(app), store);
    scenes.add<AccountForm>(kRegistration, std::ref(app), store, "Add new account");
    scenes.add<AccountForm>(kEditUser, std::ref(app), store, "Edit account");

    scenes.add<PhotoGallery>(kPhotoGallery, std::ref(app));
    scenes.add<SlideView>(kSlideView, std::ref(app));
    scenes.add<MapScene>(kMapScene, std::ref(app));
}

}  // namespace drawpulse
