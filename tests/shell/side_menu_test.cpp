/*
 * Opens the side menu of the running app and checks its entries, its geometry and what each entry
 * leads to. Two helpers read the menu's content and the distance by which the page has been pushed
 * aside. Many tests depend on timing: the menu slides for 200 ms, and an entry acts 250 ms after
 * its tap. Others load an interstitial first, so that the page reached shows whether a choice
 * counted as a page change.
 */
#include "platform/widgets/list_view.h"
#include "tests/shell/shell_driver.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;

/// The scroll view that holds the entries.
const ScrollView& menuOf(const Phone& phone) {
    // The menu's view is the last one found. At least one scroll view must be in view, as back()
    // on an empty list is undefined.
    return *phone.findAll<ScrollView>().back();
}

/// Each entry in view, as its icon's name and its label.
std::vector<std::string> entriesOf(const Phone& phone) {
    std::vector<std::string> entries;
    std::string icon;
    for (const auto& child : menuOf(phone).content().children()) {
        // An icon precedes its label among the children, so it is kept until the label comes.
        // "images/moneyIcon.png" followed by "Crab Cash" gives "moneyIcon Crab Cash".
        if (const auto* image = dynamic_cast<const Image*>(child.get())) icon = image->file();
        if (const auto* label = dynamic_cast<const Text*>(child.get())) {
            entries.push_back(std::filesystem::path(icon).stem().string() + ' ' + label->text());
        }
    }
    return entries;
}

// The page moves left to make room, so its list's x is negated: -250 reads as 250.
double slideOf(const Phone& phone) {
    return -phone.findAll<ListView>().front()->stageBounds().x;
}

TEST(SideMenu, ListsTheEntriesOfItsEdition) {
    ShellDriver phone;
    phone.startAtHome();
    phone.openMenu();
    EXPECT_THAT(entriesOf(phone), ElementsAre("listIcon Change Location", "settingsIcon Settings",
                                              "locationIcon Maryland Overview",
                                              "moneyIcon Crab Cash", "moneyIcon Bay 5",
                                              "rateIcon Rate This App", "infoIcon Privacy Policy"));

    // The edition is read when the app starts, hence the second start. A single-state edition has
    // no "Change Location" and puts the overview first.
    phone.config.editionState = "Maryland";
    phone.start();
    phone.openMenu();
    EXPECT_THAT(entriesOf(phone),
                ElementsAre("locationIcon Maryland Overview", "settingsIcon Settings",
                            "moneyIcon Crab Cash", "moneyIcon Bay 5", "rateIcon Rate This App",
                            "infoIcon Privacy Policy"));
}

TEST(SideMenu, TakesItsPlaceFromTheListAndTheScreensWidth) {
    // 208 is 0.65 of 320, while the same share of 414 would be 269.1 and is held to 250.
    for (const auto& [screenWidth, width] : {std::pair{320.0, 208.0}, {414.0, 250.0}}) {
        ShellDriver phone({.screen = {.size = {screenWidth, 700}}});
        phone.startAtHome();
        const Rect list = phone.only<ListView>().stageBounds();
        const double line = phone.barHeight() - 70;
        phone.openMenu();

        const double left = screenWidth - width;
        // The menu also covers the height of the stamp line above the list, so its middle lies
        // half a line higher than the list's.
        const double middle = list.center().y - line / 2;
        const double height = 0.95 * (list.height + line);
        EXPECT_DOUBLE_EQ(slideOf(phone), width);
        EXPECT_THAT(menuOf(phone).stageBounds(),
                    isNear(Rect::around({left + width / 2, middle}, {width, height})));
        EXPECT_THAT(phone.placeOfImage("images/shadow.png"), isNear(Point{left - 3.5, middle}));
        // Privacy is the seventh entry, six rows of 40 below the first.
        EXPECT_THAT(phone.placeOfImage("images/infoIcon.png"),
                    isNear(Point{left + 10, middle - height / 2 + line + 6 * 40}));
        // The blue backing fills the full height, beyond the 0.95 that the scroll view takes. Five
        // points higher it has ended.
        EXPECT_TRUE(looksLike(phone.colorAt({left + 5, list.y - line}), kAppBlue));
        EXPECT_TRUE(looksLike(phone.colorAt({left + 5, list.y - line - 5}), grey(0.8)));
    }
}

TEST(SideMenu, OnePressOpensOrClosesItOnce) {
    ShellDriver phone;
    phone.startAtHome();
    phone.press(phone.placeOfImage("images/menu.png"));
    EXPECT_TRUE(phone.findImage("images/shadow.png"));
    phone.advance(100ms);
    // Half of the 250 after half of the time. The long hold and the release that follow must not
    // close the menu again.
    EXPECT_DOUBLE_EQ(slideOf(phone), 125);
    phone.advance(900ms);
    phone.release();
    phone.settle();
    EXPECT_EQ(slideOf(phone), 250);
    EXPECT_FALSE(phone.stamp());

    phone.tapImage("images/menu.png");
    EXPECT_FALSE(phone.findImage("images/shadow.png"));
    phone.advance(100ms);
    // The stamp is back, fully opaque, while the menu is still closing.
    ASSERT_TRUE(phone.stamp());
    EXPECT_EQ(phone.stamp()->alpha(), 1);
    phone.advance(100ms);
    EXPECT_EQ(slideOf(phone), 0);
}

// Each choice of a game goes to the other game page, even for the game already shown, as the
// second "Bay 5" proves.
TEST(SideMenu, GamesAlternateBetweenTheTwoGamePagesAndTheOverviewLeadsHome) {
    ShellDriver phone;
    phone.startAtHome();
    const struct {
        const char *entry, *page, *title;
    } steps[] = {{"Crab Cash", "gamePage", "Crab Cash"},
                 {"Bay 5", "gamePage2", "Bay 5"},
                 {"Bay 5", "gamePage", "Bay 5"},
                 {"Maryland Overview", "statePage", "Maryland"},
                 {"Maryland Overview", "statePage", "Maryland"}};
    for (const auto& [entry, page, title] : steps) {
        phone.tapEntry(entry);
        EXPECT_EQ(phone.page(), page) << entry;
        EXPECT_TRUE(phone.shows(title)) << entry;
        EXPECT_EQ(slideOf(phone), 0) << entry;
    }
}

TEST(SideMenu, OnlyTheFirstTapActsAndOnlyWhenItsSlideEnds) {
    ShellDriver phone;
    phone.startAtHome();
    phone.tapImage("images/menu.png");
    phone.advance(150ms);
    phone.tap("Crab Cash");
    phone.tap("Change Location");
    phone.advance(249ms);
    EXPECT_EQ(phone.page(), "statePage");
    phone.advance(1000ms);
    EXPECT_EQ(phone.page(), "gamePage");
    // "Change Location" would have emptied this file, so the second tap did nothing.
    EXPECT_NE(phone.file("settings.json"), "");
}

TEST(SideMenu, LeavingDuringTheSlideDropsTheEntry) {
    ShellDriver phone;
    phone.startAtHome();
    phone.chooseFromMenu("Crab Cash");
    phone.openMenu();
    phone.tap("Change Location");
    // The back key comes before the entry acts. The choice must not be carried out later on the
    // page that it leads to.
    phone.key(kBackKey);
    phone.settle();
    EXPECT_EQ(phone.page(), "statePage");
}

TEST(SideMenu, RatingKeepsThePageAndTheMenuUsable) {
    for (const auto& [os, store] :
         {std::pair{Os::Android, "Stores: google, amazon"}, {Os::Ios, "App: Default-store-id"}}) {
        ShellDriver phone({.device = {.os = os, .isSimulator = true}});
        phone.startWithAds();
        phone.chooseFromMenu("Rate This App");
        EXPECT_TRUE(phone.shows(store));
        phone.tap("OK");
        EXPECT_TRUE(phone.stamp());

        phone.openMenu();
        const double y = phone.placeOf("Rate This App").y;
        // The lit row is the app's blue under a fifth of white: 0.38 * 0.8 + 0.2 = 0.504.
        EXPECT_TRUE(looksLike(phone.colorAt({300, y}), {0.2, 0.504, 0.696})) << "It stays lit.";
        phone.tap("Bay 5");
        phone.settle();
        EXPECT_EQ(phone.page(), "pleaseWait") << "Rating has not counted as a page change.";
    }
}

TEST(SideMenu, SettingsAndPrivacyBypassTheGateAndCoverTheirStampWhileItIsOut) {
    for (const auto& [entry, page] :
         {std::pair{"Settings", "settings"}, {"Privacy Policy", "privacy"}}) {
        ShellDriver phone;
        phone.startWithAds();
        phone.chooseFromMenu(entry);
        EXPECT_EQ(phone.page(), page);
        EXPECT_THAT(phone.placeOf(entry), isNear(Point{195, 45}));

        // Within the height of the stamp line, which starts at 70, but left of its text, so the
        // pixel shows the background alone.
        const Point besideTheStamp{5, 77};
        EXPECT_TRUE(looksLike(phone.colorAt(besideTheStamp), grey(0.8)));
        phone.openMenu();
        EXPECT_TRUE(looksLike(phone.colorAt(besideTheStamp), kWhite));
        phone.tap("Bay 5");
        phone.settle();
        EXPECT_EQ(phone.page(), "pleaseWait") << "This is the first change that counts.";
    }
}

TEST(SideMenu, ChangeLocationForgetsTheStateAlone) {
    ShellDriver phone;
    phone.startWithAds();
    phone.chooseFromMenu("Change Location");
    EXPECT_TRUE(phone.shows("Select A State"));
    EXPECT_EQ(phone.file("settings.json"), "");
    // The advertising settings live in a file of their own and must survive the change.
    EXPECT_EQ(phone.record("adSettings.json")["bannerHeight"], 50);

    phone.tap("Arizona");
    phone.finishAll();
    phone.openMenu();
    EXPECT_TRUE(phone.shows("Arizona Overview"));
    EXPECT_TRUE(phone.shows("Desert Draw"));
}

}  // namespace
}  // namespace drawpulse
