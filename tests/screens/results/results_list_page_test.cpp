/*
 * Runs a table of six list pages through loading, caching, reloading, layout and failure, against
 * a fake network and cache files on disk. A test enters a page through the fixture, answers its
 * requests by hand, then compares the rows, the "Last Updated" stamp and the requests sent. A
 * request stays pending until the test calls finish or fail, so the tests also decide the order in
 * which answers arrive. The app's reload flags outlive a page, so a reload left due on one page
 * can go out on the next.
 */
#include <map>
#include <set>

#include <utime.h>

#include "shell/scene_frame.h"
#include "shell/shared_functions.h"
#include "tests/screens/results/results_fixture.h"
#include "tests/support/geometry_matchers.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A point in the strip at the top of the screen, where a tap reloads the page on show.
constexpr Point kStatusBar{160, 10};

struct ListPage {
    const char* name;
    const char* title;
    const char* request;
    const char* cacheFile;
    // Whether the list ends above a banner at the bottom; where false, it runs down to the edge of
    // the screen.
    bool leavesBannerRoom;
};

// The two game pages share a request and a cache file named after the game id alone, while the
// tools put their own name before the id.
constexpr ListPage kListPages[] = {
    {"statePage", "Maryland", "/lottery/2.5/statePage.php?stateID=MD", "states.rss", true},
    {"gamePage", "Lucky Seven", "/lottery/2.5/gamepage.php?gameId=G7", "G7.rss", false},
    {"gamePage2", "Lucky Seven", "/lottery/2.5/gamepage.php?gameId=G7", "G7.rss", false},
    {"numbersAnalysis", "Lucky Seven", "/lottery/2.5/numbersAnalysis.php?gameId=G7",
     "numbersAnalysisG7.rss", true},
    {"predictions", "Lucky Seven", "/lottery/2.5/predictions.php?gameId=G7", "predictionsG7.rss",
     true},
    {"randomGenerator", "Lucky Seven", "/lottery/2.5/randomGenerator.php?gameId=G7",
     "randomGeneratorG7.rss", true},
};

class ResultsListPageTest : public ResultsFixture {
protected:
    /// Empty while the line is.
    std::string stamp() const {
        for (const std::string& text : phone.texts()) {
            if (text.starts_with("Last Updated")) return text;
        }
        return "";
    }

    /// Caches a document of long ago, and tells the stamp that it should get.
    std::string cacheOld(const std::string& file, const std::string& document) {
        // One billion seconds after 1970 falls in September 2001, so no stamp made while a test
        // runs can equal it.
        constexpr std::time_t kLongAgo = 1'000'000'000;
        phone.putFile(file, document, Folder::Caches);
        // The page takes its stamp from the time of the cached file. The file is dated back after
        // it is written, since writing it would set the time to now again.
        const utimbuf times{kLongAgo, kLongAgo};
        utime((phone.folders().caches / file).c_str(), &times);
        return formatTime(kLongAgo, "Last Updated %x %I:%M:%S %p");
    }

    void refresh() { phone.tapImage("images/refresh.png"); }

    /// Presses the list and drags until its content has come down by more than `distance`.
    void pullBeyond(double distance) {
        // Moves one unit at a time and stops at the first position above the distance, or at the
        // bottom of the screen. The finger stays down, so the caller can look at the held list
        // before it calls letGo().
        Point finger{160, 200};
        phone.press(finger);
        while (list().contentPosition() <= distance && ++finger.y < 568) phone.moveTo(finger);
    }

    void letGo() {
        phone.advance(200ms);
        phone.release();
        phone.settle();
    }
};

TEST_F(ResultsListPageTest, DownloadsItsDocumentOnceAndThenShowsTheCachedOne) {
    for (const ListPage& page : kListPages) {
        SCOPED_TRACE(page.name);
        enter(page.name);
        EXPECT_TRUE(phone.shows(page.title));
        EXPECT_EQ(stamp(), "");
        EXPECT_THAT(requests(), ElementsAre(page.request));

        network.finish("", documentOf({"One", "Two"}));
        EXPECT_THAT(rowTexts(), ElementsAre("One", "Two"));
        EXPECT_EQ(phone.file(page.cacheFile, Folder::Caches), documentOf({"One", "Two"}));
        EXPECT_NE(stamp(), "");

        // Overwrites the fresh download with other rows and an old time. That the page then shows
        // "Old" and sends nothing proves that the cache alone fed it.
        const std::string oldStamp = cacheOld(page.cacheFile, documentOf({"Old"}));
        reenter(page.name);
        EXPECT_THAT(rowTexts(), ElementsAre("Old"));
        EXPECT_EQ(stamp(), oldStamp);
        EXPECT_THAT(requests(), IsEmpty());
    }
}

TEST_F(ResultsListPageTest, ReloadsOnceByIconPullStripAndResume) {
    const std::pair<std::string, std::function<void()>> triggers[] = {
        {"icon", [this] { refresh(); }},
        {"pull",
         [this] {
             pullBeyond(60);
             letGo();
         }},
        {"strip", [this] { phone.tap(kStatusBar); }},
        {"resume", [this] { phone.resume(); }},
    };
    for (const ListPage& page : kListPages) {
        // A resume also leaves a reload due for the other kind of page, which could add a second
        // request on the next page of this loop. With both flags cleared, the trigger is the sole
        // cause of a request.
        myApp().reloadTrue = myApp().reloadTrueStates = false;
        const std::string oldStamp = cacheOld(page.cacheFile, documentOf({"Old", "Older"}));
        reenter(page.name);
        for (const auto& [name, trigger] : triggers) {
            SCOPED_TRACE(page.name + (" by " + name));
            network.clear();
            trigger();
            phone.settle();
            ASSERT_THAT(requests(), ElementsAre(page.request));
            // The row carries the trigger's name, which ties it to this answer and not to an
            // earlier one.
            network.finish("", documentOf({name}));
            EXPECT_THAT(rowTexts(), ElementsAre(name));
            EXPECT_NE(stamp(), oldStamp);
        }
    }
}

TEST_F(ResultsListPageTest, LeavesRoomForTheBanner) {
    const double bar = measureFrameBar(phone.stage());
    // `band` is the room above the list and `bottomRoom` the room below, which counts just for
    // pages with leavesBannerRoom. With 55 below, such a page ends at 568 - 55 = 513, while the
    // game pages still end at 568.
    const auto expectLists = [&](double band, double bottomRoom) {
        for (const ListPage& page : kListPages) {
            enter(page.name);
            const double bottom = 568 - (page.leavesBannerRoom ? bottomRoom : 0);
            EXPECT_THAT(list().stageBounds(),
                        isAbout(Rect{0, bar + band, 320, bottom - bar - band}))
                << page.name;
        }
    };
    expectLists(0, 0);
    phone.app().globalData.bannerHeight = 50;
    expectLists(0, 55);
    phone.app().stored.changeAdSettings({.bannerHeight = 50});
    // Once the stored settings hold a banner height, the room moves to the top: 50 * 1.25 = 62.5
    // under the bar and none at the bottom, although globalData still says 50.
    expectLists(62.5, 0);
}

TEST_F(ResultsListPageTest, RemovesItsSiblingsWhenItIsShown) {
    using namespace scene;
    // The key is the page that is shown, and the set holds the earlier pages that stay loaded; an
    // earlier page outside the set has to be gone. Predictions, for example, keeps both game pages
    // but removes the state page.
    const std::map<std::string, std::set<std::string>> kept = {
        {kStatePage, {kNumbersAnalysis, kPredictions, kRandomGenerator}},
        {kGamePage, {kNumbersAnalysis, kPredictions, kRandomGenerator}},
        {kGamePage2, {kNumbersAnalysis, kPredictions, kRandomGenerator}},
        {kNumbersAnalysis, {kGamePage2}},
        {kPredictions, {kGamePage, kGamePage2}},
        {kRandomGenerator, {kGamePage2, kNumbersAnalysis}},
    };
    for (const auto& [page, siblings] : kept) {
        for (const ListPage& earlier : kListPages) {
            if (earlier.name == page) continue;
            enter(earlier.name);
            phone.platform().scenes.goTo(page);
            EXPECT_EQ(phone.platform().scenes.isLoaded(earlier.name),
                      siblings.contains(earlier.name))
                << page << " after " << earlier.name;
        }
    }
}

TEST_F(ResultsListPageTest, GivesRowsTheirMeasuredHeightsAndRoomBelowTheLast) {
    // A line gives a height of 50, a story without items falls back to the default, and a space of
    // 575 gives 600, which is 25 more than it asks for.
    enterWith(scene::kGamePage, R"([{"1": {"type": "line"}}, {"info": {}},
                                    {"1": {"type": "space", "space": 575}}])");
    std::vector<double> heights;
    for (const Row* row : phone.findAll<Row>()) heights.push_back(row->size().height);
    EXPECT_THAT(heights, ElementsAre(50, kDefaultRowHeight, 600));

    // Scrolls to the end, where the last row stops at 568 - 142 = 426, a quarter of the screen
    // above the edge.
    phone.wheel({160, 300}, -5000);
    phone.settle();
    EXPECT_THAT(phone.findAll<Row>().back()->stageBounds().bottom(), isAbout(568 - 568 / 4));
}

TEST_F(ResultsListPageTest, APullCountsOnlyBeyondSixtyAndOnceTheListIsBack) {
    enterWith(scene::kPredictions, documentOf({"Row"}));
    network.clear();
    pullBeyond(59);
    // Makes sure that the short pull ended above 59 but not above 60, right at the limit.
    ASSERT_LE(list().contentPosition(), 60);
    letGo();
    pullBeyond(60);
    // Covers two things at once: the short pull asked for nothing after its release, and the long
    // one asks for nothing while it is held.
    EXPECT_THAT(requests(), IsEmpty());
    letGo();
    EXPECT_THAT(requests(), SizeIs(1));
}

TEST_F(ResultsListPageTest, EachPressOfTheIconTurnsItTwiceMoreAndTheLatestDocumentStays) {
    enterWith(scene::kGamePage, documentOf({"First"}));
    const Node& icon = *phone.findImage("images/refresh.png")->parent();
    refresh();
    phone.advance(500ms);
    // Half a second gives one of the two turns. The second press starts from there and adds two
    // full turns: 360 + 720 = 1080, not the 1440 of two complete runs.
    EXPECT_THAT(icon.rotation(), isAbout(360));
    refresh();
    phone.advance(1000ms);
    EXPECT_THAT(icon.rotation(), isAbout(1080));

    // The newer of the two reloads is answered first, so the older answer comes late and must not
    // replace its rows.
    network.finishNewest("", documentOf({"Third"}));
    network.finish("", documentOf({"Second"}));
    EXPECT_THAT(rowTexts(), ElementsAre("Third"));
}

TEST_F(ResultsListPageTest, AResumeReloadsEachKindOfPageOnceWhenItIsShown) {
    // With each document cached, entering a page sends nothing by itself, so a request counted
    // below is a reload that a resume left due.
    for (const ListPage& page : kListPages) cacheOld(page.cacheFile, "[]");
    reenter(scene::kStatePage);
    phone.resume();
    const auto reloadsOf = [this](const char* page) {
        reenter(page);
        phone.advance(100ms);
        return requests().size();
    };
    // The state page was on show at the resume and reloaded then, so nothing is due for it. The
    // other kind is owed one reload: predictions takes it, and the game page after it finds none
    // left.
    EXPECT_EQ(reloadsOf(scene::kStatePage), 0U);
    EXPECT_EQ(reloadsOf(scene::kPredictions), 1U);
    EXPECT_EQ(reloadsOf(scene::kGamePage), 0U);
    phone.resume();
    // This time a game page was on show at the resume, which settles the reload for predictions
    // too and leaves one due for the state page.
    EXPECT_EQ(reloadsOf(scene::kPredictions), 0U);
    EXPECT_EQ(reloadsOf(scene::kStatePage), 1U);
}

TEST_F(ResultsListPageTest, AFailedReloadChangesNothing) {
    const std::string oldStamp =
        cacheOld("G7.rss", documentOf(std::vector<std::string>(30, "Old")));
    reenter(scene::kGamePage);
    phone.drag({160, 400}, {160, 200});
    phone.settle();
    const double position = list().contentPosition();
    // Scrolling down makes the position negative, while a pull makes it positive. Without this
    // check, a list that never moved would pass the comparison below.
    ASSERT_LT(position, 0);

    refresh();
    network.fail("");
    phone.settle();
    EXPECT_EQ(list().rowCount(), 30U);
    EXPECT_EQ(list().contentPosition(), position);
    EXPECT_EQ(stamp(), oldStamp);
    EXPECT_FALSE(showsAlert());
    EXPECT_THAT(requests(), SizeIs(1));
}

TEST_F(ResultsListPageTest, WithNothingCachedAFailureAlertsAndAReloadTriesTwice) {
    enter(scene::kStatePage);
    network.fail("");
    phone.settle();
    EXPECT_TRUE(showsAlert());
    EXPECT_TRUE(phone.shows("Feed temporarily unavaialble."));
    dismissAlert();
    EXPECT_EQ(stamp(), "");
    EXPECT_THAT(network.pending(), IsEmpty());

    refresh();
    // With no document yet, the first failure of a reload stays silent and a second request goes
    // out; the alert waits until that one fails too.
    network.fail("");
    phone.settle();
    EXPECT_FALSE(showsAlert());
    network.fail("");
    dismissAlert();
    EXPECT_THAT(network.pending(), IsEmpty());

    refresh();
    network.fail("");
    network.finish("", documentOf({"At last"}));
    EXPECT_THAT(rowTexts(), ElementsAre("At last"));
}

TEST_F(ResultsListPageTest, EnteredWithNothingCachedAndAReloadDueOneFailureAlertsOnce) {
    struct Case {
        const char* what;
        bool reloadAnswersFirst;
        // std::nullopt stands for a failed request.
        FakeNetwork::Body reload;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"the first load fails first", false, std::nullopt, {}},
        {"the reload fails first", true, std::nullopt, {}},
        {"the reload brings the document", false, documentOf({"Fresh"}), {"Fresh"}},
    };
    for (const ListPage& page : kListPages) {
        for (const Case& test : cases) {
            SCOPED_TRACE(std::string(page.name) + ": " + test.what);
            // Makes a reload due, so the page sends its first load and soon after the same request
            // again.
            myApp().reloadTrue = myApp().reloadTrueStates = true;
            enter(page.name);
            phone.advance(100ms);
            ASSERT_THAT(requests(), ElementsAre(page.request, page.request));

            int alerts = 0;
            const auto answer = [&](bool reload) {
                if (reload) {
                    network.finishNewest("", test.reload);
                } else {
                    network.fail("");
                }
                // Closes alerts until none is left, so two in a row would count as two.
                for (phone.settle(); showsAlert(); ++alerts) dismissAlert();
            };
            answer(test.reloadAnswersFirst);
            answer(!test.reloadAnswersFirst);
            while (!network.pending().empty()) answer(false);
            EXPECT_EQ(alerts, 1);
            EXPECT_THAT(requests(), SizeIs(2));
            EXPECT_EQ(rowTexts(), test.rows);
        }
    }
}

// The start shows the home page with a cross-fade, during which a reload may already fail.
TEST(ResultsListPageAtStart, AReloadThatFailsWhileTheHomePageFadesInGivesOneAlert) {
    // Narrows the calls on the network to the home page's document, since the start sends other
    // requests too.
    constexpr const char* kHomePage = "statePage.php?stateID=MD";
    AppDriver phone{{.screen = {.size = {320, 568}}}};
    phone.config.adsOn = false;
    phone.putFile("settings.json", R"({"stateName": "Maryland", "stateID": "MD"})");
    phone.launch();
    FakeNetwork& network = phone.network();
    while (phone.page() != scene::kStatePage) network.finish("stateID=All");
    phone.advance(100ms);
    ASSERT_THAT(network.requests(kHomePage), IsEmpty()) << "The page is still fading in.";

    phone.tapImage("images/refresh.png");
    network.fail(kHomePage);
    int alerts = 0;
    // Settling first lets the fade end and further requests go out. Each round then fails one and
    // closes its alerts, until nothing for this page is pending.
    for (phone.settle(); !network.pending(kHomePage).empty(); phone.settle()) {
        network.fail(kHomePage);
        for (phone.settle(); phone.shows("TessaplexSDK"); ++alerts) {
            phone.tap("OK");
            phone.settle();
        }
    }
    EXPECT_EQ(alerts, 1);
    EXPECT_THAT(network.requests(kHomePage), SizeIs(2));
}

TEST_F(ResultsListPageTest, APageThatHasHiddenTakesNoPartInAnything) {
    cacheOld("predictionsG7.rss", documentOf({"Tool"}));
    reenter(scene::kGamePage);
    // The reference outlives the change of page because gamePage stays loaded, which the assertion
    // below checks before the list is used again.
    const ListView& hiddenList = list();
    // Together with the first load, the two presses make three requests for the game, as its
    // document isn't cached. They are answered below, when another page is in front.
    refresh();
    refresh();
    phone.app().goToFresh(scene::kPredictions,
                          pageChange({.gameID = "G7", .feedName = "predictionsG7.rss"}));
    ASSERT_TRUE(phone.platform().scenes.isLoaded(scene::kGamePage));

    network.fail("gamepage");
    network.fail("gamepage");
    network.finish("gamepage", documentOf({"Late"}));
    phone.settle();
    EXPECT_FALSE(showsAlert());
    EXPECT_EQ(hiddenList.rowCount(), 0U);
    EXPECT_THAT(rowTexts(), ElementsAre("Tool"));
    EXPECT_EQ(phone.file("G7.rss", Folder::Caches), documentOf({"Late"}));

    phone.tap(kStatusBar);
    phone.resume();
    // The strip and the resume give one request each. Two in total and two for predictions mean
    // that the hidden page sent none.
    EXPECT_THAT(network.pending(), SizeIs(2));
    EXPECT_THAT(network.pending("predictions"), SizeIs(2));
}

TEST_F(ResultsListPageTest, WithoutAUsableFileNameNothingIsReadOrRequested) {
    phone.putFile("G7.rss", documentOf({"Private"}));
    // The first id would lead out of the caches folder once ".rss" is added to it. The second has
    // a slash within, and the third is sound but comes without the feed name that predictions
    // needs.
    const std::pair<const char*, Params> entries[] = {
        {scene::kGamePage, {.gameID = "../documents/G7"}},
        {scene::kPredictions, {.gameID = "a/b", .feedName = "predictionsa/b.rss"}},
        {scene::kPredictions, {.gameID = "G7"}},
    };
    for (const auto& [page, params] : entries) {
        SCOPED_TRACE(params.gameID);
        network.clear();
        phone.app().goToFresh(page, pageChange(params));
        refresh();
        phone.resume();
        phone.settle();
        EXPECT_THAT(requests(), IsEmpty());
        EXPECT_EQ(list().rowCount(), 0U);
        EXPECT_FALSE(showsAlert());
    }
}

TEST_F(ResultsListPageTest, ABadDocumentCostsOnlyWhatIsBadInIt) {
    // The items are followed by a sound one.
    const auto rowAfter = [](const std::string& items) {
        return "[{" + items + R"(, "3": {"type": "extra", "content": "Sound"}, "info": 1}])";
    };
    // The row counts tell how far the damage goes. A document that can't be read as one array
    // gives none, even with a sound row before the junk. An array gives a row for each member, so
    // the six odd ones give six rows without text. A bad item drops out and leaves "Sound" in its
    // row. The NUL needs the explicit length of 5, or the string would end before it.
    const struct {
        std::string document;
        std::size_t rows;
        std::vector<std::string> texts;
    } cases[] = {
        {"", 0, {}},
        {"[]", 0, {}},
        {"<html>Bad Gateway</html>", 0, {}},
        {R"([{"1": {"type": "text", "content": "Cut)", 0, {}},
        {R"({"1": {"type": "text", "content": "No array"}})", 0, {}},
        {std::string(100'000, '['), 0, {}},
        {rowAfter(R"("1": {"type": "text", "content": "X"})") + std::string("\0junk", 5), 0, {}},
        {R"([null, 7, "text", true, [{"type": "text", "content": "X"}], {}])", 6, {}},
        {rowAfter(R"("1": null, "2": ["text"])"), 1, {"Sound"}},
        {rowAfter(R"("1": {"type": ["text"]}, "2": {"type": 1, "content": "X"})"), 1, {"Sound"}},
        {rowAfter(R"("1": {"type": "text", "content": 42}, "2": {"type": "ball", "content": 7})"),
         1,
         {"42", "7", "Sound"}},
        {rowAfter(R"("1": {"type": "hot", "content": {}}, "2": {"type": "card", "content": []})"),
         1,
         {"Sound"}},
        {rowAfter(R"("1": {"type": "1button"}, "2": {"type": "2button", "content": ",,-"})"),
         1,
         {"Sound"}},
        {rowAfter(R"("1": {"type": "textCustom", "content": "{color/r:1 {color/r:1e99}X"})"),
         1,
         {"{color/r:1", "X", "Sound"}},
        {rowAfter(R"("1": {"type": "hot", "fontSize": -5}, "2": {"type": "key", "fontSize": 0})"),
         1,
         {"Sound"}},
        {rowAfter(R"("1": {"type": "due", "content": "X", "fontSize": 1e308})"), 1, {"X", "Sound"}},
        {rowAfter(
             R"("1": {"type": "space", "space": 1e308}, "2": {"type": "space", "space": 1e308})"),
         1,
         {"Sound"}},
        {R"([{"1": {"type": "space", "space": -1e308}}, {"1": {"type": "text", "content": "Next"}}])",
         2,
         {"Next"}},
    };
    for (const auto& [document, rows, texts] : cases) {
        SCOPED_TRACE(document.substr(0, 200));
        // Puts "Old" on show first, so a bad document is seen to replace the rows even when it
        // brings none.
        const std::string oldStamp = cacheOld("G7.rss", documentOf({"Old"}));
        reenter(scene::kGamePage);
        phone.tap(kStatusBar);
        network.finish("", document);
        // Extreme sizes and colours have to pass through drawing as well, and a tap has to cope
        // with unusable info.
        phone.paint();
        phone.tap({10, 100});

        std::vector<std::string> shown = rowTexts();
        std::erase(shown, "");
        EXPECT_EQ(shown, texts);
        EXPECT_EQ(list().rowCount(), rows);
        // A bad document is still a completed download, unlike a failed request: the stamp moves
        // on and no alert comes up.
        EXPECT_NE(stamp(), oldStamp);
        EXPECT_FALSE(showsAlert());
    }
}

}  // namespace
}  // namespace drawpulse
