/*
 * Ties scene names to the page classes that are built for them, so that other code can open a page
 * by its name alone.
 */
#include "screens/settings/settings_scenes.h"

#include "screens/settings/consent_overlay.h"
#include "screens/settings/earlier_consent_overlay.h"
#include "screens/settings/earlier_privacy_pages.h"
#include "screens/settings/privacy_page.h"
#include "screens/settings/random_rows_page.h"
#include "screens/settings/settings_backup.h"
#include "screens/settings/settings_page.h"
#include "shell/scene_names.h"

namespace drawpulse {

void addSettingsScenes(App& app) {
    using namespace scene;
    Scenes& scenes = app.platform.scenes;
    // Both names must lead to the same class, because saveAndFlip switches between them to show a
    // change. std::ref hands every page the one App instead of a copy.
    scenes.add<SettingsPage>(kSettings, std::ref(app));
    scenes.add<SettingsPage>(kSettings2, std::ref(app));
    scenes.add<PrivacyPage>(kPrivacy, std::ref(app));
    scenes.add<ConsentOverlay>(kPrivacyPolicy, std::ref(app));

    scenes.add<PrivacyCopy>(kPrivacyCopy, std::ref(app));
    scenes.add<BlankPage>(kBlank, std::ref(app));
    scenes.add<EarlierConsentOverlay>(kPrivacyPolicyCopy, std::ref(app));
    scenes.add<SettingsBackup>(kSettingsBackup, std::ref(app));
    scenes.add<RandomRowsPage>(kRandomGenerator2, std::ref(app));
}

}  // namespace drawpulse
