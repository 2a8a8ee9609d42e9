/*
 * Plays the feed list page against a fake network and compares the screen, the saved files and the
 * request log. A load has two steps in a fixed order, a probe of a site and, once that succeeds,
 * the download of the feed, so enter() opens the page and answer() settles both. A reload by tap
 * or pull needs its own answer(). Pictures are further downloads, answered by a part of their
 * address.
 */
#include <gmock/gmock.h>

#include "platform/widgets/spinner.h"
#include "shell/params.h"
#include "tests/support/app_driver.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kFeedUrl = "https://videos.example/feed";

std::string entry(const std::string& title, const std::string& more = "") {
    return "<entry><title>" + title + "</title>" + more + "</entry>";
}

std::string feedOf(const std::string& entries) {
    return "<feed>" + entries + "</feed>";
}

std::string enclosure(const std::string& type, const std::string& name) {
    return "<enclosure type='" + type + "' url='https://pictures.example/" + name + "'/>";
}

class VideoFeedListTest : public testing::Test, protected AppDriver {
protected:
    VideoFeedListTest() : AppDriver({.screen = {.size = {320, 568}}}) { startAtHome(); }

    void enter(Params params = {.feedURL = kFeedUrl}) {
        // This is also the name of the cache file, so the offline test must put its feed under the
        // same one.
        params.feedName = "videos.xml";
        app().goToFresh("feed2", {.params = params});
    }

    void answer(FakeNetwork::Body feed) {
        // The probe comes first, since the feed is not requested until it has succeeded. kFeedUrl
        // also finds a request with a query added, such as ?cacheBust=.
        network().finishProbe(true);
        network().finish(kFeedUrl, std::move(feed));
    }

    void tapStatusBar() { tap(Point{160, 10}); }
    bool isBusy() const { return !findAll<Spinner>().empty(); }

    // Closes the alert it reports, so a true result leaves the screen free for the next step.
    bool dismissesAlert() {
        if (!shows("Feed temporarily unavaialble.")) return false;
        tap("OK");
        return true;
    }

    std::string png(Size size) {
        Graphics& graphics = stage().graphics();
        return graphics.encodePng(*graphics.record(size, true, [](Canvas&) {}));
    }

    /// Those that were downloaded.
    std::vector<Rect> pictures() const {
        std::vector<Rect> found;
        for (const Image* image : findAll<Image>()) {
            if (image->file().empty()) found.push_back(image->stageBounds());
        }
        return found;
    }
};

TEST_F(VideoFeedListTest, ListsTitlesAndDatesAndOpensTheOverlayThatItsParamsName) {
    // A title may take 26 bytes. The 26 a's stay whole, and the added z makes 27, which is cut to
    // 26 and dots. With é, two bytes in UTF-8, 25 b's also come to 27, and the cut falls before é
    // rather than inside it.
    const std::string fits(26, 'a');
    const std::string shorter(25, 'b');
    enter({.feedURL = kFeedUrl, .displayMode = "videoviewer"});
    EXPECT_TRUE(isBusy());
    answer(feedOf(entry(fits, "<published>2013-11-05T14:30:00Z</published>") + entry(fits + "z") +
                  entry(shorter + "é", "<published>Tue, 5 Nov 2013</published>") + "<entry/>"));
    EXPECT_FALSE(isBusy());
    EXPECT_THAT(texts(), testing::IsSupersetOf<std::string>(
                             {fits, "11/05/2013 14:30", fits + "...", shorter + "..."}));
    EXPECT_FALSE(shows("Tue, 5 Nov 2013"));

    tap(shorter + "...");
    settle();
    EXPECT_EQ(overlay(), "videoviewer");
    EXPECT_THAT(file("story.html", Folder::Temporary), testing::HasSubstr(shorter + "é"));
}

TEST_F(VideoFeedListTest, ShowsAFeedOfAnotherCharsetInItsOwnLetters) {
    enter({.feedURL = kFeedUrl, .displayMode = "webpage"});
    // The letters are single bytes of the declared charset, so they come out right only if the
    // declaration is obeyed. In the literals a hex escape would swallow any hex digit after it; a
    // space, a backslash or the exclamation mark ends it here.
    answer("<?xml version='1.0' encoding='windows-1251'?>" +
           feedOf(entry("\xD2\xE8\xF0\xE0\xE6 \xB9 5",
                        "<content>\xD1\xF7\xE0\xF1\xF2\xEB\xE8\xE2\xEE!</content>")));
    tap("Тираж № 5");
    settle();
    EXPECT_EQ(overlay(), "webpage");
    EXPECT_TRUE(shows("Тираж № 5"));
    EXPECT_THAT(
        file("story.html", Folder::Temporary),
        testing::AllOf(testing::HasSubstr("<h1>Тираж № 5</h1>"), testing::HasSubstr("Счастливо!")));
}

TEST_F(VideoFeedListTest, ProbesTheServiceUnlessAnotherSiteIsConfigured) {
    enter();
    EXPECT_THAT(network().probes(), ElementsAre("results.example:443"));
    EXPECT_THAT(network().requests(kFeedUrl), IsEmpty());

    config.probeSite = "http://probe.example";
    startAtHome();
    enter();
    EXPECT_EQ(network().probes().back(), "probe.example:80");
}

TEST_F(VideoFeedListTest, ReloadsPastCachesOnATapOverTheStatusBarOrALongPull) {
    enter();
    answer(feedOf(entry("Old")));
    tapStatusBar();
    answer(feedOf(entry("New")));
    // The stamp is compared with the time read here, so the clock must not move on after the tap.
    // An address without a query gets a question mark; the one below already has ?channel=7 and
    // gets an ampersand.
    EXPECT_EQ(network().requests().back().address,
              std::string(kFeedUrl) + "?cacheBust=" + std::to_string(wallTime()));
    EXPECT_TRUE(shows("New"));
    EXPECT_FALSE(shows("Old"));

    const std::string withQuery = std::string(kFeedUrl) + "?channel=7";
    enter({.feedURL = withQuery});
    answer(feedOf(entry("Old")));
    EXPECT_EQ(network().requests().back().address, withQuery);
    drag({160, 100}, {160, 450});
    advance(2000ms);
    answer(feedOf(entry("New")));
    EXPECT_THAT(network().requests().back().address,
                testing::StartsWith(withQuery + "&cacheBust="));
}

TEST_F(VideoFeedListTest, WithoutANetworkShowsTheCachedFeedOrElseTheAlert) {
    enter();
    network().finishProbe(false);
    EXPECT_FALSE(isBusy());
    EXPECT_TRUE(dismissesAlert());

    putFile("videos.xml", feedOf(entry("Cached")), Folder::Caches);
    tapStatusBar();
    network().finishProbe(false);
    EXPECT_TRUE(shows("Cached"));
    EXPECT_FALSE(dismissesAlert());
    EXPECT_THAT(network().requests(kFeedUrl), IsEmpty());
}

TEST_F(VideoFeedListTest, AFailedOrMalformedDownloadAlertsAndKeepsTheRows) {
    enter();
    answer(feedOf(entry("Kept")));
    // An empty Body is a download that failed; the other one arrives but leaves its entry
    // unclosed.
    for (const FakeNetwork::Body& body : {FakeNetwork::Body(), {"<feed><entry></feed>"}}) {
        tapStatusBar();
        answer(body);
        EXPECT_FALSE(isBusy());
        EXPECT_TRUE(dismissesAlert());
        EXPECT_TRUE(shows("Kept"));
    }
}

TEST_F(VideoFeedListTest, LeavingDuringALoadLeavesNoIndicatorAndNoAlert) {
    enter();
    network().finishProbe(true);
    // The page goes while its feed is still pending, so the failure reaches a load whose page is
    // no longer there.
    app().goToFresh("statePage");
    network().fail(kFeedUrl);
    EXPECT_FALSE(isBusy());
    EXPECT_FALSE(dismissesAlert());
}

TEST_F(VideoFeedListTest, ShowsEachEntrysFirstPictureClearOfItsTitle) {
    enter({.feedURL = kFeedUrl, .icons = "embedded"});
    answer(feedOf(entry("A", enclosure("audio/mpeg", "sound") + enclosure("image/png", "tall") +
                                 enclosure("image/jpeg", "second")) +
                  entry("B", enclosure("image/jpg", "wide")) +
                  entry("C", enclosure("image/png", "junk")) +
                  entry("D", enclosure("image/png", "lost"))));
    // One request for an entry: A skips its audio and does not ask for its second picture.
    EXPECT_THAT(network().pending("pictures"), SizeIs(4));
    network().finish("tall", png({40, 80}));
    network().finish("wide", png({76, 38}));
    network().finish("junk", "no picture");
    network().fail("lost");
    settle();
    // Both are drawn at half size, 40 by 80 as 20 by 40 and 76 by 38 as 38 by 19. The undecodable
    // and the failed download add nothing, not even an alert.
    EXPECT_THAT(pictures(), ElementsAre(Rect{2, 74, 20, 40}, Rect{2, 134, 38, 19}));
    // The number is padded with blanks to three places. Both pictures are PNG data, yet the second
    // file ends in jpg, so the ending follows the declared type.
    EXPECT_NE(file("image_  1.png", Folder::Caches), "");
    EXPECT_NE(file("image_  2.jpg", Folder::Caches), "");
    EXPECT_FALSE(dismissesAlert());
}

TEST_F(VideoFeedListTest, ShowsTheSampleServicesFeedWhenEnteredByName) {
    startAt("feed2");
    EXPECT_THAT(pictures(), SizeIs(8));
    tap("Odds in a minute");
    settle();
    EXPECT_THAT(file("story.html", Folder::Temporary), testing::HasSubstr("/embed/dpSample-03?"));
}

TEST_F(VideoFeedListTest, DropsAPictureWhoseRowHasGone) {
    enter({.feedURL = kFeedUrl, .icons = "embedded"});
    answer(feedOf(entry("Old", enclosure("image/png", "late"))));
    // The reload replaces the row while its picture is still on the way.
    tapStatusBar();
    answer(feedOf(entry("New")));
    network().finish("late", png({40, 40}));
    settle();
    EXPECT_THAT(pictures(), IsEmpty());
}

}  // namespace
}  // namespace drawpulse
