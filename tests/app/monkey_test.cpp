// Random walks through the whole app. A walk depends on its seed alone. The environment variable
// DRAWPULSE_MONKEY_SEED names the first walk, and DRAWPULSE_MONKEY_EVENTS says after how many
// events no further one begins.

#include <cstdlib>
#include <iostream>
#include <set>

#include <gmock/gmock.h>

#include "app/scene_entries.h"
#include "platform/json.h"
#include "platform/qt/headless.h"
#include "platform/widgets/list_view.h"
#include "samples/accounts/database.h"
#include "shell/scene_names.h"
#include "tests/support/app_driver.h"
#include "tests/support/mangle.h"
#include "tests/support/phone_views.h"
#include "tools/sample_service/catalogue.h"

namespace drawpulse {
namespace {

namespace fs = std::filesystem;
using namespace scene;

// Also the unit in which the wanted number of events is turned into walks.
constexpr std::uint64_t kEventsPerWalk = 250;
/// Too small for any list.
constexpr Size kSmallest{200, 200};

// From these pages and the overlays below, stepTowardsHome() knows a way on; from others it starts
// the app anew.
const std::set<std::string> kLivePages{kFeed,      kPleaseWait,      kStatePage,   kGamePage,
                                       kGamePage2, kNumbersAnalysis, kPredictions, kRandomGenerator,
                                       kSettings,  kSettings2,       kPrivacy,     ""};
const std::set<std::string> kLiveOverlays{kPayouts, kPrivacyPolicy, ""};

// The size listed twice comes up in two of seven draws.
Size anySize(Chance& chance) {
    return chance.among<Size>(
        {{390, 844}, {390, 844}, {320, 480}, {360, 640}, {768, 1024}, {844, 390}, {200, 400}});
}

Phone::Options anyPhone(Chance& chance) {
    // Drawn ahead of the rest because the API level depends on it. Repeated values act as weights:
    // Windows Phone comes up once in five. The members of a braced list are evaluated from left to
    // right, so a seed gives the same phone each time.
    const Os os = chance.among({Os::Android, Os::Android, Os::Ios, Os::Ios, Os::WindowsPhone});
    return {.screen = {.size = anySize(chance),
                       .scale = chance.among({0.5, 1.0, 1.0, 1.5, 2.625}),
                       .statusBarHeight = chance.among({0.0, 20.0, 47.0}),
                       .bottomInset = chance.among({0.0, 34.0})},
            .device = {.os = os,
                       .isSimulator = chance.oneIn(4),
                       .apiLevel = os == Os::Android ? std::optional(chance.among({16, 19, 34}))
                                                     : std::nullopt}};
}

/// A user with no plan, on a phone with a poor connection to a faulty service.
class Monkey : public AppDriver {
public:
    // Keeps a reference to `chance`, which must outlive the monkey. The phone takes the first
    // draws, and the configuration is settled before launch() since the start reads it.
    Monkey(Chance& chance, std::string scene)
        : AppDriver(anyPhone(chance)), chance_(chance), scene_(std::move(scene)) {
        if (chance.oneIn(3)) config.editionState = chance.among(sample_service::states()).name;
        config.adsOn = !chance.oneIn(8);
        config.showConsent = chance.oneIn(4);
        config.debugMode = chance.oneIn(2);
        if (chance.oneIn(8)) ads().failLoads(chance.among({AdType::Banner, AdType::Interstitial}));
        // Every start asks for the list twice, and the service is slow to make it.
        static const auto kStateList = network().bodyFor(
            {.path = "/lottery/2.5/statePage.php", .query = {{"stateID", "All"}}});
        // The body is made once per process and then served ready-made to each later monkey.
        network().serve("stateID=All", kStateList);
        launch(scene_);
        finishAll();
    }

    void act();
    void checkFiles();
    /// Does what a person would to get to a filled home page, now that the service is healthy.
    void goHome();

private:
    Point anyPlace() {
        // Reaches 5 beyond each edge, so touches outside the screen occur too.
        return {chance_.between(-5, stage().width() + 5),
                chance_.between(-5, stage().height() + 5)};
    }

    /// Favours what is in front, which is less likely to be covered.
    template <class T>
    Point placeOfAny() {
        const std::vector<T*> nodes = findAll<T>();
        if (nodes.empty()) return anyPlace();
        // Half the time the choice is limited to the last third or so. Of 9 nodes, either all 9 or
        // the last 4 are in play; the 1 added keeps the number above zero for fewer than three
        // nodes. The index counts back from the end of the list.
        const std::size_t choice = chance_.among({nodes.size(), nodes.size() / 3 + 1});
        return placeOf(*nodes[nodes.size() - 1 - chance_.below(choice)]);
    }

    Point aim() {
        using Aim = Point (Monkey::*)();
        // Texts are aimed at in two of five cases; images, nodes of any kind and bare places in
        // one each.
        return (this->*chance_.among<Aim>({&Monkey::placeOfAny<Text>, &Monkey::placeOfAny<Text>,
                                           &Monkey::placeOfAny<Image>, &Monkey::placeOfAny<Node>,
                                           &Monkey::anyPlace}))();
    }

    /// Closes a dialog or an interstitial, and tells whether there was one.
    bool dismissCover();
    void useMenu();
    void swipe();
    void pressKey();
    void typeIntoField();
    void followLink();
    void answerRequest();
    void jumpInTime();
    void raiseAdEvent();
    void restart();
    void stepTowardsHome();

    Chance& chance_;
    std::string scene_;
    // Fixed for the whole walk: it decides whether act() may resize the window and whether
    // goHome() must launch again. It is drawn through `chance_`, which therefore has to be
    // declared before it.
    bool isResized_ = chance_.oneIn(5);
    /// Names and contents.
    std::set<std::pair<std::string, std::string>> checkedFiles_;
};

// Does one random thing, chosen by weight. The weights add up to 209, or 211 in a walk that
// resizes, so a plain tap comes up about once in seven acts.
void Monkey::act() {
    struct Action {
        std::size_t weight;
        std::function<void()> run;
    };
    const auto tapAndWatch = [this] {
        // Gives the tap time to take effect, whereas the plain tap above it leaves the next act to
        // fall into whatever is still moving.
        tap(aim());
        advance(600ms);
    };
    const auto paintWindow = [this] {
        Headless::processEvents(0ms);
        paint();
    };
    const Action actions[] = {
        {30, [this] { tap(aim()); }},
        {30, tapAndWatch},
        {10, [this] { useMenu(); }},
        {20, [this] { dismissCover(); }},
        {8, [this] { press(aim()); }},
        {6, [this] { moveTo(anyPlace()); }},
        {6, [this] { release(); }},
        {1, [this] { stage().touches().touch(TouchPhase::Cancelled, anyPlace()); }},
        {12, [this] { swipe(); }},
        {3,
         [this, at = anyPlace()] {
             // The place was drawn when the table was built, on each call of act(). Drawing it
             // here beside the amount would leave the order of the two draws to the compiler, and
             // a seed would no longer fix the walk.
             wheel(at, chance_.among({-1e6, -300.0, -1.0, 60.0, 1e6}));
         }},
        {6, [this] { pressKey(); }},
        {5, [this] { typeIntoField(); }},
        {1, [this] { followLink(); }},
        {24, [this] { answerRequest(); }},
        {6, [this] { network().finishAll(); }},
        {20,
         [this] {
             advance(chance_.among({16ms, 100ms, 250ms, 500ms, 1100ms}));
         }},
        {3, [this] { jumpInTime(); }},
        {4, [this] { raiseAdEvent(); }},
        {4, [this] { resume(); }},
        {isResized_ ? 2u : 0u, [this] { resize(chance_.oneIn(2) ? kSmallest : anySize(chance_)); }},
        {2, [this] { restart(); }},
        {8, paintWindow},
    };
    std::vector<const Action*> lots;
    // Each action goes in as often as its weight says, so an even draw from the lots is a weighted
    // one. The lots point into `actions`, which lives until the chosen one has run.
    for (const Action& action : actions) lots.insert(lots.end(), action.weight, &action);
    chance_.among(lots)->run();
}

bool Monkey::dismissCover() {
    const std::vector<Text*> texts = findAll<Text>();
    if (texts.empty()) return false;
    // A cover's last text is a button's.
    for (const Group* group = texts.back()->parent(); group; group = group->parent()) {
        // Being in one of these two layers is what makes the text part of a cover. Any other last
        // text leads up to the root without a match, and nothing is tapped.
        if (group == &stage().layer(Layer::Dialogs) ||
            group == &stage().layer(Layer::Interstitial)) {
            tap(placeOf(*texts.back()));
            return true;
        }
    }
    return false;
}

void Monkey::useMenu() {
    // Pages without a menu get an ordinary tap, so the act is not wasted.
    if (!findImage("images/menu.png")) return tap(aim());
    tapImage("images/menu.png");
    // Lets the menu open before something in it is aimed at.
    advance(250ms);
    tap(chance_.oneIn(4) && shows("Settings") ? placeOf("Settings") : placeOfAny<Text>());
}

void Monkey::swipe() {
    const Point from = aim();
    // Half of the swipes keep their x and run straight up or down, as scrolling does; the others
    // go anywhere.
    const Point to = chance_.oneIn(2) ? anyPlace() : Point{from.x, anyPlace().y};
    if (chance_.oneIn(2)) return fling(from, to);
    drag(from, to);
}

void Monkey::pressKey() {
    // "s" captures the screen, which takes long.
    const char* name = chance_.oneIn(40) ? "s" : chance_.among({kBackKey, kBackKey, kBackKey, "a"});
    // The two halves are left out independently of each other. Both are sent in 9 of 16 cases,
    // only one of them in 6 and neither in 1, so the app also meets a key that is never released
    // or was never pressed.
    if (!chance_.oneIn(4)) key(name, KeyEvent::Phase::Down);
    if (!chance_.oneIn(4)) key(name, KeyEvent::Phase::Up);
}

void Monkey::typeIntoField() {
    if (findAll<TextField>().empty()) return tap(aim());
    tap(placeOfAny<TextField>());
    // Includes quotes, characters outside ASCII and a lone blank, since what is typed may end up
    // in the database and the JSON files that checkFiles() reads.
    type(chance_.among({"Ann", "O'Hara\"; --", "é€😀", " ", "12 Long Lane, Far Away"}));
    typeKeys(chance_.among({"Return", "Backspace, Backspace", "Ctrl+A, Delete", "Home, Tab",
                            "Ctrl+A, Ctrl+C, End, Ctrl+V", "Ctrl+Z"}));
}

void Monkey::followLink() {
    for (RecordingWebView* view : findAll<RecordingWebView>()) {
        const std::string address = chance_.oneIn(2) ? "http://site.example" : oddText(chance_);
        // Reports the request straight to the view, with or without a tap, as a page could do by
        // itself.
        view->reportRequest({.address = address, .isTapped = chance_.oneIn(2)});
    }
    // One frame follows, so that what the reports set off can run.
    frame();
}

// Answers one open request, out of order if it so happens. A quarter of the answers have no body,
// another quarter are intact and half are mangled, as two thirds of the remaining three quarters
// are.
void Monkey::answerRequest() {
    // A waiting probe goes first; it fails in one of four cases.
    if (network().isProbeWaiting()) return network().finishProbe(!chance_.oneIn(4));
    const std::vector<SentRequest> pending = network().pending();
    if (pending.empty()) return tap(aim());

    const SentRequest request = chance_.among(pending);
    FakeNetwork::Body body;
    if (!chance_.oneIn(4)) {
        // One time in twenty the body belongs to some request made earlier, so a well-formed
        // answer can be the wrong one.
        body = network().bodyFor(chance_.oneIn(20) ? chance_.among(network().requests()) : request);
        if (!chance_.oneIn(3)) body = mangle(body.value_or(""), chance_);
    }
    // The same address may be open more than once; this decides whether its newest request is
    // answered ahead of the older ones.
    if (chance_.oneIn(2)) return network().finishNewest(request.address, body);
    network().finish(request.address, body);
}

void Monkey::jumpInTime() {
    constexpr std::time_t kHour = 3600;
    constexpr std::time_t kYear = kHour * 24 * 365;
    if (chance_.oneIn(2)) {
        // One late frame, as after the phone has slept.
        stage().runFrame(platform().clock.now() + std::chrono::hours(1));
    } else {
        setWallTime(chance_.among<std::time_t>(
            {wallTime() + kHour, wallTime() - kHour, wallTime() + 20 * kYear, 0, kFirstWallTime}));
    }
}

void Monkey::raiseAdEvent() {
    using enum AdEvent::Phase;
    if (chance_.oneIn(8)) ads().unloadInterstitial();
    if (chance_.oneIn(8)) ads().setBannerHeight(chance_.among({0.0, 32.0, 50.4, 90.0}));
    // The phase and the kind are drawn without regard to what the app has loaded or shown, so
    // events arrive in orders that no ad would produce, such as a close without a display.
    ads().inject({chance_.among({Started, Loaded, Displayed, Closed, Clicked, Failed}),
                  chance_.among({AdType::Banner, AdType::Interstitial})});
}

void Monkey::restart() {
    // One restart in three names no scene and takes the app's usual start; the others return to
    // the scene of this walk.
    launch(chance_.oneIn(3) ? std::nullopt : std::optional(scene_));
    // Otherwise the requests of the new start stay open, and the following acts meet an app that
    // is still waiting.
    if (chance_.oneIn(2)) network().finishAll();
}

// Runs after each act, so a spoiled file is blamed on the event that wrote it.
void Monkey::checkFiles() {
    const FolderPaths& own = folders();
    for (const auto& entry : fs::directory_iterator(own.documents.parent_path())) {
        // Anything else beside the four folders means that the app has written outside them.
        ASSERT_THAT(entry.path(),
                    testing::AnyOf(own.documents, own.caches, own.temporary, own.photos));
    }
    const Files& files = platform().files;
    for (const Files::Entry& entry : files.list(Folder::Documents)) {
        // The insertion fails for a name and content seen before, which spares reading unchanged
        // files 250 times a walk. Content that returns after a change is not examined again
        // either.
        if (!checkedFiles_.emplace(entry.name, file(entry.name)).second) continue;
        if (entry.name == "accounts.db") {
            Database database(files);
            database.init(entry.name, {"accounts"});
            ASSERT_EQ(database.read("PRAGMA integrity_check").at(0).at("integrity_check"), "ok");
        } else {
            // Every other document has to be a JSON file that the app's own reader accepts, so a
            // stray file of another kind fails as well.
            ASSERT_TRUE(entry.name.ends_with(".json") && loadTable(files, entry.name))
                << entry.name << " holds: " << file(entry.name);
        }
    }
}

// Takes up to 20 steps, each after all requests are answered and all covers closed, and then
// checks that the home page reacts to a touch and has rows.
void Monkey::goHome() {
    // A page's way out may lie outside a window that has shrunk.
    if (isResized_) launch();

    constexpr int kMostSteps = 20;
    for (int step = 0;; ++step) {
        // Closing a cover may start requests or bring up another cover, so the two alternate until
        // neither is left.
        finishAll();
        while (dismissCover()) finishAll();
        if (page() == kStatePage && overlay().empty()) break;
        // Checked before the step is taken, so that a loop between two pages ends with the names
        // of where it is stuck.
        ASSERT_LT(step, kMostSteps) << "Stuck on \"" << page() << "\" under \"" << overlay() << '"';
        stepTowardsHome();
    }

    // A mangled state list may have stored a state that the service does not know.
    if (!sample_service::findState(app().stored.settings().value_or(Settings{}).stateID)) return;
    // Counted first, because the walk has usually asked for this page before; only a higher count
    // shows that the tap on the icon got through.
    const std::size_t before = network().requests("statePage").size();
    tapImage("images/refresh.png");
    finishAll();
    EXPECT_GT(network().requests("statePage").size(), before) << "The home page takes no touches.";
    EXPECT_FALSE(findAll<Row>().empty()) << "The home page stays empty.";
}

// Makes one move and leaves it to goHome() to see where it led. An overlay is dealt with before
// the page under it.
void Monkey::stepTowardsHome() {
    if (!kLivePages.contains(page()) || !kLiveOverlays.contains(overlay())) {
        launch();  // Not every other scene has a way out.
    } else if (overlay() == kPrivacyPolicy) {
        if (shows("YES")) return tap("YES");
        // The button is not there yet, so the text is scrolled a little further; each step scrolls
        // once.
        wheel(stage().center(), -50);
    } else if (overlay() == kPayouts) {
        tapImage("images/close.png");
    } else if (page().empty() || page() == kFeed) {
        // Picking any state is the way on from the chooser.
        tap(placeOfAny<Row>());
    } else {
        tapImage("images/back.png");
    }
}

std::uint64_t fromEnvironment(const char* name, std::uint64_t standard) {
    // An unset variable gives the standard value. One that does not start with a number makes
    // std::stoull throw, which ends the test with an error.
    const char* value = std::getenv(name);
    return value ? std::stoull(value) : standard;
}

/// The walks are dealt out in turn among this many tests, which ctest runs side by side.
constexpr std::uint64_t kShares = 8;

// The parameter is the share's number, from 0, and thus also the first walk that the share takes.
class MonkeyTest : public testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyTest, NoWalkCrashesTheAppSpoilsAFileOrLosesTheWayHome) {
    const std::vector<std::string> scenes = sceneNames();
    // By default there are as many walks as scenes, so across all shares each scene is the start
    // of one walk.
    const std::uint64_t events =
        fromEnvironment("DRAWPULSE_MONKEY_EVENTS", scenes.size() * kEventsPerWalk);
    // Rounded up, so a begun walk counts in full: 600 events give (600 + 249) / 250 = 3 walks, and
    // 0 give none.
    const std::uint64_t walks = (events + kEventsPerWalk - 1) / kEventsPerWalk;
    const std::uint64_t firstSeed = fromEnvironment("DRAWPULSE_MONKEY_SEED", 0);

    // With 8 shares, share 2 takes the walks 2, 10, 18 and so on, and no walk is taken twice. A
    // failure ends the share, so the seed printed last is the one to repeat.
    for (std::uint64_t walk = GetParam(); walk < walks && !HasFailure(); walk += kShares) {
        const std::uint64_t seed = firstSeed + walk;
        // The scene follows from the seed and not from the walk's number, so naming a seed as the
        // first walk repeats it with the same scene.
        const std::string& scene = scenes[seed % scenes.size()];
        // Told beforehand, because a crash leaves no time for it.
        std::cout << "DRAWPULSE_MONKEY_SEED=" << seed << " walks from " << scene << std::endl;
        Chance chance(seed);
        Monkey monkey(chance, scene);
        for (std::uint64_t event = 1; event <= kEventsPerWalk; ++event) {
            monkey.act();
            // A failed ASSERT inside checkFiles() leaves only that function; the macro makes it
            // end the test here as well and adds the number of the event.
            ASSERT_NO_FATAL_FAILURE(monkey.checkFiles()) << "After event " << event;
        }
        monkey.goHome();
        monkey.checkFiles();
    }
}

INSTANTIATE_TEST_SUITE_P(Walks, MonkeyTest, testing::Range<std::uint64_t>(0, kShares));

}  // namespace
}  // namespace drawpulse
