#include "shell/my_app.h"

#include "shell/editions.h"

namespace drawpulse {
namespace {

struct OsNames {
    const char* platform;
    const char* branch;
};

OsNames namesOf(Os os) {
    if (os == Os::Ios) return {"ios", "IOS"};
    if (os == Os::Android) return {"android", "ANDROID"};
    return {"winphone", "ELSE"};
}

}  // namespace

MyApp::MyApp(const Config& config, const Device& device, const Console& console)
    : appType(config.editionState ? AppType::State : AppType::All),
      adsOn(config.adsOn),
      testMode(config.testMode),
      showConsent(config.showConsent) {
    const Edition edition = editionOf(config.editionState.value_or(kDefaultEdition));
    const bool ios = device.os == Os::Ios;
    state = edition.key;
    iOSID = edition.iosID;
    bannerID = ios ? edition.bannerIOS : edition.bannerAndroid;
    interstitialID = ios ? edition.intIOS : edition.intAndroid;
    colors = deriveColors(edition.firstColor, edition.secondColor);

    const OsNames names = namesOf(device.os);
    const std::string type = appType == AppType::All ? "APP TYPE ALL" : "APP TYPE STATE";
    console.print(std::string("Platform is: ") + names.platform);
    console.print("SETTINGS STATE");
    console.print(type);
    console.print(type + " " + names.branch);
}

}  // namespace drawpulse
