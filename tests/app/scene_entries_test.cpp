/*
 * Checks that sceneNames gives just the names registered with the platform, in any order, then
 * starts one app at each of them in turn.
 */
#include "app/scene_entries.h"

#include <gmock/gmock.h>

#include "tests/support/app_driver.h"

namespace drawpulse {
namespace {

TEST(SceneEntries, LeadToEverySceneThatTheAppHas) {
    AppDriver phone;
    phone.launch();
    EXPECT_THAT(sceneNames(), testing::UnorderedElementsAreArray(phone.platform().scenes.names()));

    for (const std::string& name : sceneNames()) {
        SCOPED_TRACE(name);
        phone.startAt(name);
        // A scene that is not a page opens as an overlay, with the state page under it.
        if (phone.page() != name) {
            EXPECT_EQ(phone.overlay(), name);
            EXPECT_EQ(phone.page(), "statePage");
        }
        EXPECT_FALSE(phone.shows("TessaplexSDK")) << "the service refused the sample params";
    }
}

}  // namespace
}  // namespace drawpulse
