/*
 * Fills the shared state from the configuration and the device. Without a configured state the
 * default edition applies, and the banner and interstitial identifiers follow the operating
 * system.
 */
#include "shell/my_app.h"

#include "shell/editions.h"

namespace drawpulse {

MyApp::MyApp(const Config& config, const Device& device)
    : appType(config.editionState ? AppType::State : AppType::All),
      adsOn(config.adsOn),
      testMode(config.testMode),
      showConsent(config.showConsent) {
    const Edition edition = editionOf(config.editionState.value_or(kDefaultEdition));
    const bool ios = device.os == Os::Ios;
    // The table's key, so "New York" is kept as "NewYork".
    state = edition.key;
    iOSID = edition.iosID;
    bannerID = ios ? edition.bannerIOS : edition.bannerAndroid;
    interstitialID = ios ? edition.intIOS : edition.intAndroid;
    colors = deriveColors(edition.firstColor, edition.secondColor);
}

}  // namespace drawpulse
