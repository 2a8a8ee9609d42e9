/*
 * Lays a web view with the results service's privacy policy over a framed page, taking its size
 * and place from the frame's measures so that it ends above the banner.
 */
#include "screens/settings/privacy_page.h"

#include "shell/params.h"
#include "shell/scene_names.h"

namespace drawpulse {

PrivacyPage::PrivacyPage(const Setup& setup, App& app)
    : FramedPage(setup, app, {.title = setup.paramsAs<Params>().gameName},
                 {scene::kGamePage2, scene::kGamePage, scene::kStatePage, scene::kSettings}) {
    // The list only gives the side menu its place.
    frame().myList().setAlpha(0);

    const PageMeasures& page = frame().measures();
    const Size size{page.content.width, clearOfBanner(page).height - page.storedBanner};
    const double bottom = page.content.height - page.bannerRoom();
    // `at` is the view's middle, so half the height comes off the bottom edge: with a bottom of
    // 700 and a height of 600, the middle lies at 400.
    app.platform.views.addWebView(frame().content(),
                                  {.at = {size.width / 2, bottom - size.height / 2},
                                   .size = size,
                                   .address = app.service.privacyPolicy(),
                                   .loadsOnce = true});
}

}  // namespace drawpulse
