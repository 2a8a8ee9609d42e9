#include <atomic>

#include <gmock/gmock.h>

#include "samples/feeds/story_page.h"
#include "shell/params.h"
#include "tests/support/app_driver.h"
#include "tests/support/loopback.h"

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
        config.videoSite = "https://videos.example";
        startAtHome();
    }

    void open(const std::string& name, FeedItem story) {
        platform().scenes.hideOverlay();
        platform().scenes.showOverlay(name, {.isModal = true, .params = std::move(story)});
    }

    std::string storyFile() { return file("story.html", Folder::Temporary); }
    RecordingWebView& webView() const { return *findAll<RecordingWebView>().at(0); }
};

TEST(VideoId, ComesFromEveryFormOfLinkAndHoldsOnlyAnIdsCharacters) {
    for (const char* link :
         {"http://videos.example/watch?v=abc_DEF-123", "https://videos.example/watch?v=abc_DEF-123",
          "https://videos.example/watch?rev=other_id_00&v=abc_DEF-123&t=5#top",
          "https://videos.example/shorts/abc_DEF-123?feature=share"}) {
        EXPECT_EQ(videoId(link), "abc_DEF-123") << link;
    }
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
    EXPECT_THAT(storyFile(),
                AllOf(HasSubstr("<h1>Sixteen &lt;b&gt;&amp;more</h1>\n<p>Long\n</body>"),
                      Not(HasSubstr("Short"))));
    EXPECT_EQ(webView().file(), "story.html");
    EXPECT_EQ(webView().stageBounds(), (Rect{0, 50, 320, 418}));

    open("videoviewer", {.title = "Fifteen letters…", .description = "Short"});
    EXPECT_TRUE(shows("Fifteen letters..."));
    EXPECT_THAT(storyFile(),
                AllOf(HasSubstr("<h1>Fifteen letters…</h1>\nShort"), Not(HasSubstr("Long"))));

    open("webpage", {});
    EXPECT_TRUE(shows("Robin"));
    EXPECT_THAT(storyFile(), HasSubstr("<body>\n\n</body>"));
}

TEST_F(StoryOverlayTest, OnlyTheVideoViewerFramesThePlayerAndOnlyForAVideo) {
    const FeedItem video{.link = "https://videos.example/shorts/abc_DEF-123"};
    open("videoviewer", video);
    EXPECT_THAT(
        storyFile(),
        HasSubstr(R"(height="180" src="https://videos.example/embed/abc_DEF-123?html5=1")"));
    open("webpage", video);
    EXPECT_THAT(storyFile(), Not(HasSubstr("<iframe")));
    open("videoviewer", {.link = "https://videos.example/about"});
    EXPECT_THAT(storyFile(), Not(HasSubstr("<iframe")));
}

TEST_F(StoryOverlayTest, HandsOnlyPlainWebAndMailAddressesToTheBrowser) {
    open("videoviewer", {});
    for (const char* address :
         {"https://videos.example/embed/abc_DEF-123", "https://a.example/?to=http://b.example",
          "file:///mailto:", "http://a.example/?from=https://videos.example",
          "mailto:a@b.example"}) {
        webView().reportRequest(address);
    }
    frame();
    EXPECT_THAT(openedUrls(),
                ElementsAre("http://a.example/?from=https://videos.example", "mailto:a@b.example"));
}

TEST_F(StoryOverlayTest, TheViewButtonOpensWebAddressesOnly) {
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
    release();
    EXPECT_EQ(overlay(), "");
    EXPECT_THAT(findAll<WebView>(), IsEmpty());
    EXPECT_NE(findImage(kBackButton), nullptr);
    settle();
    EXPECT_EQ(findImage(kBackButton), nullptr);

    open("videoviewer", {});
    press(placeOfImage(kBackButton));
    EXPECT_EQ(overlay(), "");
}

TEST_F(StoryOverlayTest, APageThatCannotBeWrittenIsOnlyReported) {
    std::filesystem::create_directory(folders().temporary / "story.html");
    open("webpage", {});
    EXPECT_THAT(console(), testing::Contains("Create file failed!"));
    EXPECT_EQ(webView().file(), "story.html");
}

TEST(StoryInTheRealWebView, ATappedEntryShowsItsContentAndNotWhatItsScriptWouldDo) {
    AppDriver phone({.realWebViews = true});
    phone.startAtHome();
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
        response.set_content("<script>document.documentElement.style.background = 'lime'</script>",
                             "text/html");
    });
    std::atomic<bool> strangerWasAsked = false;
    const auto stranger = serverWithSelfSignedCertificate();
    stranger->Get("/", [&](const auto&, auto&) { strangerWasAsked = true; });
    const Listening videoSite(*videos);
    const Listening strangeSite(*stranger);

    AppDriver phone({.realWebViews = true});
    phone.config.videoSite = videoSite.url("", "https");
    phone.startAtHome();
    phone.platform().scenes.showOverlay(
        "videoviewer",
        {.params = FeedItem{
             .link = videoSite.url("/watch?v=abc_DEF-123", "https"),
             .description = "<iframe src='" + strangeSite.url("/", "https") + "'></iframe>"}});
    EXPECT_TRUE(phone.comesToShow({0, 1, 0}, {195, 150}));
    EXPECT_FALSE(strangerWasAsked);
}

}  // namespace
}  // namespace drawpulse
