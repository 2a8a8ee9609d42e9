/*
 * Checks the two overlays that show a feed's story as a web page: how the page is written, and
 * which addresses a story may load, follow or hand to the browser. The StoryOverlayTest cases use
 * recording web views, read the written file and report requests by hand. The
 * StoryInTheRealWebView cases load pages from servers on this machine and judge by the colour at
 * one point of the screen, by the addresses the servers were asked for and by the addresses
 * opened. Since much of this is about things that must not happen, they first wait for a sign that
 * the thing has had its chance.
 */
#include <atomic>

#include <gmock/gmock.h>

#include "samples/feeds/story_page.h"
#include "shell/params.h"
#include "tests/support/app_driver.h"
#include "tests/support/loopback.h"
#include "tests/support/loopback_only.h"

namespace drawpulse {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kBackButton = "images/backbutton7_white.png";

class StoryOverlayTest : public testing::Test, protected AppDriver {
protected:
    StoryOverlayTest() : AppDriver({.screen = {.size = {320, 568}}}) {
        // Set before startAtHome(), so that the app starts with it.
        config.videoSite = "https://videos.example";
        startAtHome();
    }

    void open(const std::string& name, FeedItem story) {
        // Takes away the story that is still open, so that each call builds a new overlay and
        // writes a new page, also under the same name.
        platform().scenes.hideOverlay();
        platform().scenes.showOverlay(name, {.isModal = true, .params = std::move(story)});
    }

    std::string storyFile() { return file("story.html", Folder::Temporary); }
    // The web view of a closed story leaves the stage at once, so the first one found belongs to
    // the open story. Ask again after each open().
    RecordingWebView& webView() const { return *findAll<RecordingWebView>().at(0); }
};

TEST(VideoId, ComesFromEveryFormOfLinkAndHoldsOnlyAnIdsCharacters) {
    // The third link is the tricky one: rev also ends in v and its value also has 11 characters,
    // so a plain search for "v=" would pick the wrong id.
    for (const char* link :
         {"http://videos.example/watch?v=abc_DEF-123", "https://videos.example/watch?v=abc_DEF-123",
          "https://videos.example/watch?rev=other_id_00&v=abc_DEF-123&t=5#top",
          "https://videos.example/shorts/abc_DEF-123?feature=share"}) {
        EXPECT_EQ(videoId(link), "abc_DEF-123") << link;
    }
    // Refused are an id without a link, an empty or short id and an id under another path. The
    // text ../../login has the 11 characters of an id, but its dots and slashes rule it out.
    for (const char* link :
         {"", "abc_DEF-123", "https://videos.example/watch?v=", "https://videos.example/shorts/abc",
          "https://videos.example/channel/abc_DEF-123", "https://videos.example/shorts/../../login",
          "https://videos.example/watch?v=%22><b>12345"}) {
        EXPECT_EQ(videoId(link), std::nullopt) << link;
    }
}

TEST_F(StoryOverlayTest, CutsTheBarsTitleAndWritesEachStoryAnew) {
    open("webpage",
         {.title = "Sixteen <b>&more", .description = "Short", .contentEncoded = "<p>Long"});
    EXPECT_TRUE(shows("Sixteen <b>&more"));
    // The title is plain text and gets escaped, while the content is markup and goes in as it is.
    // With both present, the content displaces the description.
    EXPECT_THAT(storyFile(),
                AllOf(HasSubstr("<h1>Sixteen &lt;b&gt;&amp;more</h1>\n<p>Long\n</body>"),
                      Not(HasSubstr("Short"))));
    EXPECT_EQ(webView().file(), "story.html");
    // Of the height of 568 the view leaves 50 free above and 100 below.
    EXPECT_EQ(webView().stageBounds(), (Rect{0, 50, 320, 418}));

    open("videoviewer", {.title = "Fifteen letters…", .description = "Short"});
    // Both titles have 16 characters, but the ellipsis takes three bytes in UTF-8, which makes
    // this one 18 bytes long. The bar shows its first 15 characters and three dots; the page's
    // heading keeps it whole.
    EXPECT_TRUE(shows("Fifteen letters..."));
    EXPECT_THAT(storyFile(),
                AllOf(HasSubstr("<h1>Fifteen letters…</h1>\nShort"), Not(HasSubstr("Long"))));

    open("webpage", {});
    // Without a title the bar still has a text to show, but the page gets no heading.
    EXPECT_TRUE(shows("Robin"));
    EXPECT_THAT(storyFile(), HasSubstr("<body>\n\n</body>"));
}

TEST_F(StoryOverlayTest, OnlyTheVideoViewerFramesThePlayerAndOnlyForAVideo) {
    const FeedItem video{.link = "https://videos.example/shorts/abc_DEF-123"};
    open("videoviewer", video);
    // The player takes the full width at 16:9, so on this screen it is 320 * 9 / 16 = 180 high.
    EXPECT_THAT(
        storyFile(),
        HasSubstr(R"(height="180" src="https://videos.example/embed/abc_DEF-123?html5=1")"));
    // The same story in the other overlay must not get a player.
    open("webpage", video);
    EXPECT_THAT(storyFile(), Not(HasSubstr("<iframe")));
    open("videoviewer", {.link = "https://videos.example/about"});
    EXPECT_THAT(storyFile(), Not(HasSubstr("<iframe")));
}

TEST_F(StoryOverlayTest, HandsOnlyTappedPlainWebAndMailAddressesToTheBrowser) {
    open("videoviewer", {});
    for (const char* address :
         {"https://videos.example/embed/abc_DEF-123", "https://a.example/?to=http://b.example",
          "file:///mailto:", "http://a.example/?from=https://videos.example",
          "mailto:a@b.example"}) {
        webView().reportRequest({.address = address, .isTapped = true});
        // The same address without a tap. The added ending would show in the list below if it were
        // opened.
        webView().reportRequest({.address = std::string(address) + "#untapped"});
    }
    // The requests take effect on the next frame.
    frame();
    EXPECT_THAT(openedUrls(),
                ElementsAre("http://a.example/?from=https://videos.example", "mailto:a@b.example"));
}

TEST_F(StoryOverlayTest, TheViewButtonOpensWebAddressesOnly) {
    // Unlike a link tapped inside the page, the button refuses mail addresses. A story without a
    // link opens nothing.
    for (const FeedText& link : {FeedText(),
                                 {"file:///etc/passwd"},
                                 {"mailto:a@b.example"},
                                 {"http://a.example/"},
                                 {"https://b.example/"}}) {
        open("webpage", {.link = link});
        tapImage("images/view_button.png");
    }
    EXPECT_THAT(openedUrls(), ElementsAre("http://a.example/", "https://b.example/"));
}

TEST_F(StoryOverlayTest, TheBackButtonActsOnReleaseOrOnPressAndTheWebViewGoesAtOnce) {
    open("webpage", {});
    press(placeOfImage(kBackButton));
    EXPECT_EQ(overlay(), "webpage");
    // This overlay closes on the release, the video viewer below on the press.
    release();
    EXPECT_EQ(overlay(), "");
    // The web view goes at once, while the bar with its button stays on the stage until the
    // closing has run its course.
    EXPECT_THAT(findAll<WebView>(), IsEmpty());
    EXPECT_NE(findImage(kBackButton), nullptr);
    settle();
    EXPECT_EQ(findImage(kBackButton), nullptr);

    open("videoviewer", {});
    press(placeOfImage(kBackButton));
    EXPECT_EQ(overlay(), "");
}

TEST_F(StoryOverlayTest, TheBackKeyLeavesAStoryAsItsBackButtonDoes) {
    for (const char* name : {"webpage", "videoviewer"}) {
        open(name, {});
        // The key going down is already taken as handled, but the story closes when it comes up.
        EXPECT_TRUE(key(kBackKey, KeyEvent::Phase::Down));
        EXPECT_EQ(overlay(), name);
        EXPECT_TRUE(key(kBackKey, KeyEvent::Phase::Up));
        EXPECT_EQ(overlay(), "") << name;
        EXPECT_THAT(findAll<WebView>(), IsEmpty()) << name;
        // Lets the closing end before the next overlay opens.
        settle();
    }
}

TEST_F(StoryOverlayTest, APageThatCannotBeWrittenIsOnlyReported) {
    // A folder of the same name makes the write fail. The overlay must open nonetheless.
    std::filesystem::create_directory(folders().temporary / "story.html");
    open("webpage", {});
    EXPECT_THAT(console(), testing::Contains("Create file failed!"));
    EXPECT_EQ(webView().file(), "story.html");
}

TEST(StoryInTheRealWebView, ATappedEntryShowsItsContentAndNotWhatItsScriptWouldDo) {
    AppDriver phone({.realWebViews = true});
    phone.startAtHome();
    // If the script ran, it would put a red block 600 px high above the lime one, and the point at
    // y = 400 would be red.
    phone.network().serve("feed.example", R"(<feed><entry><title>Tap me</title><content><![CDATA[
        <script>document.write('<p style="height: 600px; background: red"></p>')</script>
        <p style="height: 600px; background: lime"></p>]]></content></entry></feed>)");
    phone.app().goToFresh("feed2", {.params = Params{.feedName = "videos.xml"}});
    phone.finishAll();
    phone.tap("Tap me");
    phone.settle();
    EXPECT_TRUE(phone.comesToShow({0, 1, 0}, {195, 400}));
}

TEST(StoryInTheRealWebView, ThePlayerRunsButNoFrameOfTheFeedsOwnLoads) {
    const auto videos = serverWithSelfSignedCertificate();
    videos->Get("/embed/abc_DEF-123", [](const auto&, auto& response) {
        // The player's page turns lime by script alone, so its colour shows that scripts do run
        // inside the player's frame.
        response.set_content("<script>document.documentElement.style.background = 'lime'</script>",
                             "text/html");
    });
    // Set from the server's thread, hence atomic. It is declared before the server whose handler
    // writes to it and so outlives it.
    std::atomic<bool> strangerWasAsked = false;
    const auto stranger = serverWithSelfSignedCertificate();
    stranger->Get("/", [&](const auto&, auto&) { strangerWasAsked = true; });
    const Listening videoSite(*videos, servicePort());
    const Listening strangeSite(*stranger);

    AppDriver phone({.realWebViews = true, .service = serviceAddress("https")});
    // The player's address is built from this setting, so it has to name the running server before
    // the app starts.
    phone.config.videoSite = videoSite.url("", "https");
    phone.startAtHome();
    phone.platform().scenes.showOverlay(
        "videoviewer",
        {.params = FeedItem{
             .link = videoSite.url("/watch?v=abc_DEF-123", "https"),
             .description = "<iframe src='" + strangeSite.url("/", "https") + "'></iframe>"}});
    // A point near the top, where the player lies.
    EXPECT_TRUE(phone.comesToShow({0, 1, 0}, {195, 150}));
    EXPECT_FALSE(strangerWasAsked);
}

/// A story lies on a lime block, which is a link in the stories that a person taps.
std::string onLime(const std::string& html, const std::string& link = "") {
    // Tall enough to lie under the point that the tests look at and tap.
    const std::string block = "display: block; height: 900px; background: lime";
    if (link.empty()) return html + "<div style='" + block + "'></div>";
    return html + "<a " + link + " style='" + block + "'></a>";
}

TEST(StoryInTheRealWebView, MovesAndOpensNothingUntappedAndFollowsOnlyATappedHttpsLink) {
    DRAWPULSE_ON_LOOPBACK_ONLY();
    Site plain;
    Site secure(serverWithSelfSignedCertificate(), servicePort());
    const std::string stranger = plain.strangers().front();
    // Pages and pictures from the secure site are blue, so a change from lime shows that one was
    // loaded.
    secure.serve("/page", "<body style='background: blue'>");
    secure.serve("/blue.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'>"
                 "<rect width='9' height='9' fill='blue'/></svg>",
                 "image/svg+xml");
    // Moves the page on at once, without a tap.
    const auto refreshTo = [](const std::string& target) {
        return "<meta http-equiv='refresh' content='0; url=" + target + "'>";
    };
    const std::string blueImage = "<img src='" + secure.origin() +
                                  "/blue.svg' style='display: block; width: 100%; height: 900px'>";

    constexpr Color kLime{0, 1, 0};
    constexpr Color kBlue{0, 0, 1};
    // One story per row, with the colour it ends on and the addresses it opens. Each row also
    // names a sign to wait for, either told or asked, because a story that rightly does nothing
    // would otherwise pass before it had the time to do something wrong.
    const struct {
        std::string story;
        bool isTapped;
        Color shows;
        std::vector<std::string> opened;
        /// The last address that the view tells of, if any.
        std::optional<std::string> told;
        /// Else the path that the secure site is asked for last.
        std::string asked;
    } cases[] = {
        {onLime(refreshTo(plain.origin() + "/refreshed")),
         false,
         kLime,
         {},
         plain.origin() + "/refreshed"},
        {onLime(refreshTo(secure.origin() + "/refreshed")),
         false,
         kLime,
         {},
         secure.origin() + "/refreshed"},
        {onLime(refreshTo(stranger + "/refreshed")), false, kLime, {}, stranger + "/refreshed"},
        // Images are not told of: these wait for the image that they ask for last.
        {onLime("<img src='" + stranger + "/picture'><img src='" + secure.origin() + "/after'>"),
         false,
         kLime,
         {},
         {},
         "/after"},
        {blueImage, false, kBlue, {}, {}, "/blue.svg"},
        {onLime("", "href='" + plain.origin() + "/tapped'"),
         true,
         kLime,
         {plain.origin() + "/tapped"},
         plain.origin() + "/tapped"},
        {onLime("", "href='mailto:a@b.example'"),
         true,
         kLime,
         {"mailto:a@b.example"},
         "mailto:a@b.example"},
        {onLime("", "target='_blank' href='" + stranger + "/tapped'"),
         true,
         kLime,
         {stranger + "/tapped"},
         stranger + "/tapped"},
        {onLime("", "href='" + secure.origin() + "/page'"),
         true,
         kBlue,
         {},
         secure.origin() + "/page"},
        {onLime("", "target='_blank' href='" + secure.origin() + "/page'"),
         true,
         kBlue,
         {},
         secure.origin() + "/page"},
    };

    AppDriver phone({.realWebViews = true, .service = serviceAddress("https")});
    phone.startAtHome();
    const Point middle{195, 400};
    for (const auto& each : cases) {
        // The phone keeps one list for the whole run, so a case looks only at what was added after
        // this point. The list for told addresses is cut in the same way.
        const std::size_t openedBefore = phone.openedUrls().size();
        const auto opened = [&] {
            return std::vector<std::string>(phone.openedUrls().begin() + openedBefore,
                                            phone.openedUrls().end());
        };
        const std::size_t toldBefore = phone.webRequests().size();
        // Call it only for a case that has a told address, since it reads the optional without a
        // check.
        const auto wasTold = [&] {
            return std::find(phone.webRequests().begin() + toldBefore, phone.webRequests().end(),
                             *each.told) != phone.webRequests().end();
        };
        phone.platform().scenes.hideOverlay();
        phone.platform().scenes.showOverlay("webpage",
                                            {.params = FeedItem{.description = each.story}});
        // A story to be tapped starts on its lime link, whatever colour it leads to. The others go
        // straight to their final colour.
        const Color first = each.isTapped ? kLime : each.shows;
        // The link has to be on the screen before the tap. A story that does not appear ends the
        // test, as the later checks would mean nothing.
        ASSERT_TRUE(phone.comesToShow(first, middle)) << each.story;
        if (each.isTapped) phone.tap(middle);
        EXPECT_TRUE(phone.eventually([&] {
            // The view tells of a move even when it refuses it, which makes this a sign for both
            // outcomes.
            return each.told ? wasTold() : secure.askedOf("127.0.0.1").contains(each.asked);
        })) << each.story;
        // If the colour is not to change, there is nothing to wait for, and the check after
        // paint() settles it.
        if (!looksLike(each.shows, first)) {
            EXPECT_TRUE(phone.comesToShow(each.shows, middle)) << each.story;
        }
        // Waits for the expected number at least; the exact comparison below then catches any
        // address too many.
        EXPECT_TRUE(phone.eventually([&] { return opened().size() >= each.opened.size(); }))
            << each.story;
        // Draws the screen anew, so that the colour read next is the present one.
        phone.paint();
        EXPECT_TRUE(looksLike(phone.colorAt(middle), each.shows)) << each.story;
        EXPECT_EQ(opened(), each.opened) << each.story;
    }
    // The plain site was linked, refreshed to and used for images, yet no request may reach it: a
    // tapped link went to the browser instead, which the phone only records.
    EXPECT_THAT(plain.askedOf("127.0.0.1"), IsEmpty());
    EXPECT_THAT(plain.askedOfStrangers(), IsEmpty());
    // The view was told of /refreshed on this site as well, so its absence here means that the
    // move was stopped before any request.
    EXPECT_THAT(secure.askedOf("127.0.0.1"), AllOf(testing::IsSupersetOf({"/page", "/blue.svg"}),
                                                   Not(testing::Contains("/refreshed"))));
}

TEST(StoryInTheRealWebView, APageThatATapReachedPassesNoMoveOfItsOwnOffAsATap) {
    DRAWPULSE_ON_LOOPBACK_ONLY();
    Site plain;
    Site secure(serverWithSelfSignedCertificate(), servicePort());
    const std::string away = plain.origin() + "/away";
    const std::string onward = secure.origin() + "/onward";
    // Yellow, so that a page that did move on can be told from the blue one.
    secure.serve("/onward", "<body style='background: yellow'>");
    // Each answers a tap that follows no link with a move of its own, a little later.
    const std::string moves[] = {
        "window.open('" + away + "')",
        "window.open('" + onward + "')",
        "document.getElementById('hidden').click()",
        "location.href = '" + onward + "'",
        "document.getElementById('form').submit()",
    };
    constexpr Color kLime{0, 1, 0};
    constexpr Color kBlue{0, 0, 1};

    AppDriver phone({.realWebViews = true, .service = serviceAddress("https")});
    phone.startAtHome();
    const Point middle{195, 400};
    // Opens a story whose whole block is a link to the path and follows it by a tap. The page must
    // be served beforehand and be blue, since blue is what shows that it has arrived.
    const auto reachByATap = [&](const std::string& path) {
        phone.platform().scenes.hideOverlay();
        phone.platform().scenes.showOverlay(
            "webpage", {.params = FeedItem{
                            .description = onLime("", "href='" + secure.origin() + path + "'")}});
        EXPECT_TRUE(phone.comesToShow(kLime, middle)) << path;
        phone.tap(middle);
        EXPECT_TRUE(phone.comesToShow(kBlue, middle)) << path;
    };
    for (std::size_t number = 0; number < std::size(moves); ++number) {
        const std::string path = "/page" + std::to_string(number);
        // A name for each page, because the site remembers all requests and an earlier one would
        // end the wait too soon.
        const std::string last = "/last" + std::to_string(number);
        // A tap anywhere on the page starts two timers: the move after 300 ms and a request for
        // the last address after 1000 ms. The link is not displayed, so a finger cannot reach it
        // and only the script can click it.
        secure.serve(path,
                     "<body style='margin: 0; height: 900px; background: blue'>"
                     "<a id='hidden' href='" +
                         away +
                         "' style='display: none'></a>"
                         "<form id='form' action='" +
                         away +
                         "'></form><script>"
                         "document.onclick = () => {"
                         "  setTimeout(() => { " +
                         moves[number] +
                         " }, 300);"
                         "  setTimeout(() => fetch('" +
                         last +
                         "'), 1000);"
                         "};</script>");
        reachByATap(path);
        // Counted after the page was reached, so that only what follows the tap on it is compared.
        const std::size_t openedBefore = phone.openedUrls().size();
        phone.tap(middle);
        // The request comes 700 ms after the move was due, so by then the move has had its chance.
        ASSERT_TRUE(phone.eventually([&] { return secure.askedOf("127.0.0.1").contains(last); }))
            << moves[number];
        phone.paint();
        EXPECT_TRUE(looksLike(phone.colorAt(middle), kBlue)) << moves[number];
        EXPECT_EQ(phone.openedUrls().size(), openedBefore) << moves[number];
    }

    // A tap on a link of such a page is still a tap.
    secure.serve("/linked", "<a href='" + away +
                                "' style='display: block; height: 900px; background: blue'></a>"
                                "<script>document.onclick = () => {}</script>");
    reachByATap("/linked");
    phone.tap(middle);
    // None of the moves above may have opened anything, so this tap brings the list of the whole
    // run to one.
    EXPECT_TRUE(phone.eventually([&] { return phone.openedUrls().size() == 1; }));
    EXPECT_THAT(phone.openedUrls(), ElementsAre(away));
    EXPECT_THAT(plain.askedOf("127.0.0.1"), IsEmpty());
    // Two of the moves aimed at this address on the secure site. Being https was not enough, as no
    // tap on a link led there.
    EXPECT_THAT(secure.askedOf("127.0.0.1"), Not(testing::Contains("/onward")));
}

}  // namespace
}  // namespace drawpulse
