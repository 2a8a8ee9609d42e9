/*
 * Sends keys, resumes and resizes to a running app and checks how the app as a whole responds,
 * whichever page is open. The name of a page does not tell whether it was loaded again, so the
 * tests also compare the count of page loads and the requests made. A resume only marks pages for
 * reloading in some cases, and that mark may be used up later, by another page.
 */
#include "tests/shell/shell_driver.h"

namespace drawpulse {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

TEST(AppListeners, TheBackKeyLeadsHomeOnItsReleaseExceptOnIos) {
    for (const auto& [os, page] : {std::pair{Os::Android, "statePage"},
                                   {Os::WindowsPhone, "statePage"},
                                   {Os::Ios, "gamePage"}}) {
        ShellDriver phone({.device = {.os = os, .isSimulator = true}});
        phone.startAtHome();
        phone.chooseFromMenu("Crab Cash");
        // The press is reported as not handled and changes nothing. The release is reported as
        // handled on iOS too, although the page stays there.
        EXPECT_FALSE(phone.key(kBackKey, KeyEvent::Phase::Down));
        EXPECT_EQ(phone.page(), "gamePage");
        EXPECT_TRUE(phone.key(kBackKey, KeyEvent::Phase::Up));
        EXPECT_EQ(phone.page(), page);
    }
}

TEST(AppListeners, TheBackKeyCountsAPageChangeWhereItLeadsHomeAndElsewhereDoesNothing) {
    const std::pair<const char*, bool> pages[] = {
        {"gamePage", true},  {"gamePage2", true},   {"settings", true},
        {"settings2", true}, {"privacy", true},     {"statePage", false},
        {"feed", false},     {"pleaseWait", false}, {"predictions", false}};
    ShellDriver phone;
    phone.startWithAds();
    for (const auto& [page, leadsHome] : pages) {
        phone.app().goToFresh(page);
        // Read after goToFresh, so that only a page change caused by the key is counted.
        const long before = phone.app().myApp.pageLoads;
        EXPECT_TRUE(phone.key(kBackKey));
        EXPECT_EQ(phone.page(), leadsHome ? "statePage" : page);
        EXPECT_EQ(phone.app().myApp.pageLoads - before, leadsHome ? 1 : 0) << page;
    }
}

TEST(AppListeners, TheBackKeyClosesThePayoutsAlone) {
    ShellDriver phone;
    phone.startAtHome();
    phone.chooseFromMenu("Crab Cash");
    const long before = phone.app().myApp.pageLoads;
    // The second round shows that the payouts can be opened again after the key has closed them.
    for (int round = 0; round < 2; ++round) {
        phone.tap({10, 170});
        phone.finishAll();
        ASSERT_EQ(phone.overlay(), "payouts");
        phone.key(kBackKey);
        EXPECT_EQ(phone.overlay(), "");
        EXPECT_EQ(phone.page(), "gamePage");
    }
    // Closing the overlay is not a page change, so the count is the same after both rounds.
    EXPECT_EQ(phone.app().myApp.pageLoads, before);
}

TEST(AppListeners, PressingSCapturesTheScreenOnce) {
    ShellDriver phone;
    phone.start();
    // The capture belongs to the press. The release is not handled, which is why a full keystroke
    // leaves one photo and not two.
    EXPECT_TRUE(phone.key("s", KeyEvent::Phase::Down));
    EXPECT_FALSE(phone.key("s", KeyEvent::Phase::Up));
    EXPECT_FALSE(phone.key("a", KeyEvent::Phase::Down));
    EXPECT_THAT(phone.platform().files.list(Folder::Photos), SizeIs(1));
}

TEST(AppListeners, AResumeReloadsTheHomePageAndTheNextGamePageOnce) {
    ShellDriver phone;
    phone.putFile("settings.json", R"({"stateName": "Maryland"})");
    // Without a loaded interstitial, the menu leads straight to the games instead of to the wait
    // page.
    phone.ads().failLoads(AdType::Interstitial);
    phone.launch();
    phone.resume();
    phone.finishAll();
    EXPECT_THAT(phone.asked("stateID=MD"), SizeIs(1)) << "Before the first page it marks nothing.";

    phone.resume();
    phone.finishAll();
    // Two in all: the first load of the page and the reload after this resume.
    EXPECT_THAT(phone.asked("stateID=MD"), SizeIs(2));
    phone.chooseFromMenu("Crab Cash");
    phone.chooseFromMenu("Bay 5");
    // The same resume has also marked the next game page. The first game opened uses up the mark
    // with its request, so the second one asks for nothing.
    EXPECT_THAT(phone.asked("2.5/gamepage.php?gameId=101"), SizeIs(1));
    EXPECT_THAT(phone.asked("2.5/gamepage.php?gameId=113"), IsEmpty());
}

TEST(AppListeners, AResumeOnTheSettingsOrThePrivacyPageReloadsNothingLater) {
    // Only the resume on "settings2" leaves a reload behind, which home picks up when the back key
    // leads there. The request is counted while it is still pending.
    for (const auto& [page, reloads] :
         {std::pair{"settings", 0}, {"privacy", 0}, {"settings2", 1}}) {
        ShellDriver phone;
        phone.startAtHome();
        phone.app().goToFresh(page);
        phone.resume();
        phone.key(kBackKey);
        EXPECT_THAT(phone.network().pending("stateID=MD"), SizeIs(reloads)) << page;
    }
}

TEST(AppListeners, AResizeIsLogged) {
    ShellDriver phone;
    phone.start();
    phone.resize({390, 600});
    EXPECT_THAT(phone.console(), Contains("content height 600"));
    // The safe height is 20 less than the content height of 600.
    EXPECT_THAT(phone.console(), Contains("safe actual content height 580"));
}

}  // namespace
}  // namespace drawpulse
