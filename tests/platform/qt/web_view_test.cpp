#include <array>
#include <atomic>
#include <cstdlib>

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "tests/support/loopback.h"
#include "tests/support/loopback_only.h"
#include "tests/support/phone.h"
#include "tests/support/temporary_folder.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

void addPage(httplib::Server& server, const char* path, const char* html) {
    server.Get(path,
               [html](const auto&, auto& response) { response.set_content(html, "text/html"); });
}

/// Puts `value` in place of each `name` in `text`.
std::string replaced(std::string text, const std::string& name, const std::string& value) {
    for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
        text.replace(at, name.size(), value);
        at += value.size();
    }
    return text;
}

/// Asks ORIGIN for each path of `kEveryKind`, in the way that the path names, and hints that it
/// will connect there. FONT names a face.
constexpr const char* kAskingEveryWay = R"html(
    <link rel="preconnect" href="ORIGIN"><link rel="dns-prefetch" href="ORIGIN">
    <img src="ORIGIN/img"><img srcset="ORIGIN/srcset 1x">
    <link rel="preload" as="image" href="ORIGIN/preload">
    <svg width="9" height="9"><image href="ORIGIN/svg-image" width="9"/></svg>
    <div style="width: 9px; height: 9px; background: url(ORIGIN/background)"></div>
    <input type="image" src="ORIGIN/input">
    <video preload="auto" src="ORIGIN/video"></video>
    <audio preload="auto" src="ORIGIN/audio"></audio>
    <iframe srcdoc="<img src='ORIGIN/srcdoc'>"></iframe>
    <iframe srcdoc="<base href='ORIGIN/'><img src='base'>"></iframe>
    <iframe src="ORIGIN/frame"></iframe>
    <script src="ORIGIN/script"></script>
    <link rel="stylesheet" href="ORIGIN/style">
    <style>@font-face { font-family: FONT; src: url(ORIGIN/font) }</style>
    <span style="font-family: FONT">Font</span>
    <img src="/redirect?to=ORIGIN/redirected">
    <script>{
      fetch("ORIGIN/fetch").catch(() => {});
      const request = new XMLHttpRequest();
      request.open("GET", "ORIGIN/xhr");
      request.send();
      navigator.sendBeacon("ORIGIN/beacon");
      new WebSocket("ORIGIN/socket".replace("http", "ws"));
    }</script>)html";

const Paths kEveryKind{"/img",   "/srcset", "/preload", "/svg-image", "/background",
                       "/input", "/video",  "/audio",   "/srcdoc",    "/base",
                       "/frame", "/script", "/style",   "/font",      "/redirected",
                       "/fetch", "/xhr",    "/beacon",  "/socket"};

class WebViewTest : public testing::Test {
protected:
    /// The view covers (0, 100) to (300, 400).
    WebView& open(WebView::Options options) {
        options.at = {150, 250};
        options.size = {300, 300};
        options.onRequest = [this](const WebRequest& request) {
            requests.push_back(request.address);
        };
        return phone.platform().views.addWebView(phone.stage().layer(Layer::Pages), options);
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

TEST_F(WebViewTest, EveryRequestOfAPageGoesOverPlainHttpOnlyToThisMachine) {
    DRAWPULSE_ON_LOOPBACK_ONLY();
    const NameServer names;
    Site site;
    std::vector<std::string> origins{site.origin(), site.origin("localhost")};
    for (const std::string& stranger : site.strangers()) origins.push_back(stranger);
    std::string page = "<body>";
    for (std::size_t each = 0; each < origins.size(); ++each) {
        page += replaced(replaced(kAskingEveryWay, "ORIGIN", origins[each]), "FONT",
                         "face" + std::to_string(each));
    }
    // Last of all, once the rest has had its time.
    page += "<script>setTimeout(() => fetch('/last'), 500)</script>";
    site.serve("/", page);

    open({.address = site.origin() + "/"});
    ASSERT_TRUE(phone.eventually([&] { return site.askedOf("127.0.0.1").contains("/last"); }));
    EXPECT_THAT(site.askedOf("127.0.0.1"), IsSupersetOf(kEveryKind));
    EXPECT_THAT(site.askedOf("localhost"), IsSupersetOf(kEveryKind));
    EXPECT_THAT(site.askedOfStrangers(), IsEmpty());
    EXPECT_THAT(names.questions(), IsEmpty());
}

TEST_F(WebViewTest, APageMovesOnlyWhereItsRequestsMayGo) {
    DRAWPULSE_ON_LOOPBACK_ONLY();
    Site site;
    const std::string stranger = site.strangers().front();
    const std::string local = site.origin("localhost");
    const auto refreshTo = [](const std::string& target) {
        return "<meta http-equiv='refresh' content='0; url=" + target + "'>";
    };
    const auto locateTo = [](const std::string& target) {
        return "<script>setTimeout(() => location.href = '" + target + "', 100)</script>";
    };
    site.serve("/arrived", "<body style='background: lime'>");
    site.serve("/refresh-here", refreshTo(local + "/arrived"));
    site.serve("/refresh-away", refreshTo(stranger + "/moved"));
    site.serve("/locate-here", locateTo(local + "/arrived"));
    site.serve("/locate-away", locateTo(stranger + "/moved"));
    const auto redirectTo = [&](const std::string& target, int status) {
        return Request{site.origin() + "/redirect",
                       {{"status", std::to_string(status)}, {"to", target}}}
            .address();
    };

    const struct {
        std::string start;
        bool arrives;
    } cases[] = {{redirectTo(local + "/arrived", 301), true},
                 {redirectTo(stranger + "/moved", 301), false},
                 {redirectTo(stranger + "/moved", 302), false},
                 {site.origin() + "/refresh-here", true},
                 {site.origin() + "/refresh-away", false},
                 {site.origin() + "/locate-here", true},
                 {site.origin() + "/locate-away", false}};
    for (const auto& each : cases) {
        WebView& view = open({.address = each.start});
        if (each.arrives) {
            EXPECT_TRUE(phone.comesToShow(kGreen, {150, 250})) << each.start;
        } else {
            phone.letWebViewsWork();
            EXPECT_FALSE(looksLike(phone.colorAt({150, 250}), kRed)) << each.start;
        }
        view.remove();
    }
    EXPECT_THAT(site.askedOf("localhost"), testing::Contains("/arrived"));
    EXPECT_THAT(site.askedOfStrangers(), IsEmpty());
}

TEST_F(WebViewTest, TakesNoFileThatAPageOffersAndWritesNothingOutsideTheApp) {
    DRAWPULSE_ON_LOOPBACK_ONLY();
    const TemporaryFolder system;
    setenv("TMPDIR", system.path().c_str(), 1);
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(inotify_add_watch(watch, system.path().c_str(), IN_CREATE | IN_MOVED_TO), 0);

    httplib::Server server;
    server.Get("/offer", [](const auto&, auto& response) {
        response.set_header("Content-Disposition", R"(attachment; filename="offered.bin")");
        response.set_content(std::string(1 << 20, 'x'), "application/octet-stream");
    });
    addPage(server, "/", R"(<body style="background: lime">
        <iframe src="/offer"></iframe><a id="link" href="/offer" download>Take</a>
        <script>document.getElementById("link").click()</script>)");
    const Listening site(server);
    open({.address = site.url("/")});
    ASSERT_TRUE(phone.comesToShow(kGreen, {150, 385}));
    phone.letWebViewsWork();

    std::array<char, 4096> events{};
    EXPECT_LE(read(watch, events.data(), events.size()), 0)
        << "a file began in the system's folder";
    close(watch);
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(phone.folders().temporary.parent_path())) {
        EXPECT_NE(entry.path().filename(), "offered.bin");
    }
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
