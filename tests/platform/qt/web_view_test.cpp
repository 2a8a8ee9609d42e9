#include <atomic>
#include <cstdlib>

#include <gmock/gmock.h>

#include "tests/support/loopback.h"
#include "tests/support/phone.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

void addPage(httplib::Server& server, const char* path, const char* html) {
    server.Get(path,
               [html](const auto&, auto& response) { response.set_content(html, "text/html"); });
}

class WebViewTest : public testing::Test {
protected:
    /// The view covers (0, 100) to (300, 400).
    void open(WebView::Options options) {
        options.at = {150, 250};
        options.size = {300, 300};
        options.onRequest = [this](const std::string& address) { requests.push_back(address); };
        phone.platform().views.addWebView(phone.stage().layer(Layer::Pages), options);
    }

    Phone phone{{.screen = {.size = {300, 400}, .scale = 2}, .realWebViews = true}};
    std::vector<std::string> requests;
};

TEST_F(WebViewTest, ShowsAPageScrollsItAndFollowsItsLinks) {
    httplib::Server server;
    addPage(server, "/", R"(<body style="margin: 0">
                      <a href="/wrong" style="display: block; height: 200px; background: red"></a>
                      <a href="/next" style="display: block; height: 900px; background: lime"></a>)");
    addPage(server, "/next", R"(<body style="margin: 0; background: blue">
                      <a href="mailto:a@b.example" style="display: block; height: 300px"></a>)");
    const Listening site(server);
    const std::string origin = site.url("");

    open({.address = origin + "/"});
    ASSERT_TRUE(phone.comesToShow(kRed, {150, 295}));
    EXPECT_TRUE(looksLike(phone.colorAt({150, 305}), kGreen));

    phone.drag({150, 250}, {150, 150});
    ASSERT_TRUE(phone.comesToShow(kGreen, {150, 203}));
    EXPECT_TRUE(looksLike(phone.colorAt({150, 195}), kRed));
    phone.wheel({150, 250}, -50);
    ASSERT_TRUE(phone.comesToShow(kGreen, {150, 153}));

    phone.tap({150, 170});
    ASSERT_TRUE(phone.comesToShow(kBlue, {150, 250}));
    phone.tap({150, 250});
    ASSERT_TRUE(phone.eventually([&] { return requests.size() == 3; }));
    EXPECT_THAT(requests, ElementsAre(origin + "/", origin + "/next", "mailto:a@b.example"));
}

TEST_F(WebViewTest, APageHasTheSystemsFacesForEachGenericFamily) {
    httplib::Server server;
    addPage(server, "/", R"(<body style="margin: 0">
        <span id="serif" style="font: 40px serif">Quality 123</span><br>
        <span id="sans" style="font: 40px sans-serif">Quality 123</span><br>
        <span id="mono" style="font: 40px monospace">Quality 123</span>
        <script>
          const width = id => document.getElementById(id).getBoundingClientRect().width;
          const apart = width("serif") != width("sans") && width("mono") != width("sans");
          document.body.style.background = apart ? "lime" : "red";
        </script>)");
    const Listening site(server);

    open({.address = site.url("") + "/"});
    Color seen;
    ASSERT_TRUE(phone.eventually([&] {
        phone.paint();
        seen = phone.colorAt({150, 385});
        return looksLike(seen, kGreen) || looksLike(seen, kRed);
    }));
    EXPECT_TRUE(looksLike(seen, kGreen)) << "serif, sans-serif and monospace are drawn alike";
}

TEST_F(WebViewTest, ALocalPageRunsNoScriptAndReadsNoFileButItsPlayerWorks) {
    std::atomic<bool> scriptRan = false;
    const auto server = serverWithSelfSignedCertificate();
    server->Get("/ran", [&](const auto&, auto&) { scriptRan = true; });
    addPage(*server, "/player",
            R"(<script>document.documentElement.style.background = "lime"</script>)");
    const Listening site(*server);
    const std::string origin = site.url("", "https");

    Files& files = phone.platform().files;
    files.write("secret.svg", Folder::Temporary,
                R"(<svg xmlns="http://www.w3.org/2000/svg" style="background: red"/>)");
    const std::string secret = "file://" + files.path("secret.svg", Folder::Temporary)->string();
    const std::string script = "new Image().src = '" + origin + "/ran'";
    const std::string attempts[]{
        "<img src='" + secret + "'>",
        "<img src='secret.svg'>",
        "<iframe src='" + secret + "'></iframe>",
        "<object data='" + secret + "'></object>",
        "<script>" + script + "</script>",
        "<script src='" + origin + "/ran'></script>",
        "<img src='data:,' onerror=\"" + script + "\">",
        "<iframe srcdoc=\"<script>" + script + "</script>\"></iframe>",
        "<iframe src=\"data:text/html,<script>" + script + "</script>\"></iframe>",
    };
    std::string page = R"(<meta http-equiv="Content-Security-Policy" content="default-src *">
        <style>body { margin: 0 } body > * { float: left; width: 40px; height: 40px; border: 0 }
        </style><body>)";
    page += "<iframe src='" + origin + "/player'></iframe>";
    for (const std::string& attempt : attempts) page += attempt;
    files.write("story.html", Folder::Temporary, page);

    open({.file = "story.html"});
    ASSERT_TRUE(phone.comesToShow(kGreen, {20, 120}));
    EXPECT_FALSE(scriptRan);
    for (double x : {70, 110, 150, 190})
        EXPECT_FALSE(looksLike(phone.colorAt({x, 135}), kRed)) << x;
    EXPECT_THAT(requests, testing::Contains(origin + "/player"));
}

}  // namespace
}  // namespace drawpulse
