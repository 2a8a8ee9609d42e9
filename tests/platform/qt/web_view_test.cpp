/*
 * Drives real web views on a test phone against HTTP servers that the tests run themselves, and
 * judges a view by the colour at a point of the screen, the requests that a server heard and the
 * addresses that the view reported. Pages are written so that a colour or a path tells how far
 * they came; lime mostly stands for success. Pages draw and ask in their own time, so results are
 * awaited through `eventually` or `comesToShow`. To show that something did not happen, a test
 * first waits for a late sign, often a request for /last, and then looks. Tests that change
 * interfaces, name lookup or the environment begin with DRAWPULSE_ON_LOOPBACK_ONLY, before
 * anything that relies on it.
 */
#include <QLibraryInfo>
#include <QVersionNumber>
#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/qt/start_environment.h"
#include "tests/support/listener.h"
#include "tests/support/loopback.h"
#include "tests/support/loopback_only.h"
#include "tests/support/phone.h"
#include "tests/support/service_port.h"
#include "tests/support/temporary_folder.h"

extern char** environ;

namespace drawpulse {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

// Channels run from 0 to 1. The pages say `lime` for kGreen, since CSS's own `green` is only about
// half as bright and would not match it.
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// The handler keeps the pointer, not a copy of the text, so `html` must live as long as the
// server. The callers pass string literals, which do.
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

// Must keep step with the paths in kAskingEveryWay: a path that is listed here but asked for by no
// element would keep a test waiting in vain. The preconnect and dns-prefetch hints have no entry,
// since they send no request with a path. /redirected is reached by way of the site's own
// /redirect.
const Paths kEveryKind{"/img",   "/srcset", "/preload", "/svg-image", "/background",
                       "/input", "/video",  "/audio",   "/srcdoc",    "/base",
                       "/frame", "/script", "/style",   "/font",      "/redirected",
                       "/fetch", "/xhr",    "/beacon",  "/socket"};

/// Its views reach this machine at the results service's address alone: `serviceAddress()`.
class WebViewTest : public testing::Test {
protected:
    // The service is fixed as the phone is made, so a fixture for another scheme passes its
    // address through here. Points in the tests are in the 300 by 400 units of the screen's size,
    // whatever its scale of 2.
    explicit WebViewTest(const std::string& service = serviceAddress())
        : phone({.screen = {.size = {300, 400}, .scale = 2},
                 .realWebViews = true,
                 .service = service}) {}

    /// The view covers (0, 100) to (300, 400).
    WebView& open(WebView::Options options) {
        // `at` is the middle of the view: 150 either side of (150, 250) gives 0 to 300 across and
        // 100 to 400 down. A page that is not scrolled therefore has its own height y at y + 100
        // on the screen. The options come by value, so a caller can open its own again unchanged.
        options.at = {150, 250};
        options.size = {300, 300};
        // Each view that a test opens adds to the same list, so a test that opens several must
        // clear it to tell them apart.
        options.onRequest = [this](const WebRequest& request) {
            requests.push_back(request.address);
        };
        return phone.platform().views.addWebView(phone.stage().layer(Layer::Pages), options);
    }

    Phone phone;
    // The addresses that the views reported, in the order of their reports. An address stands here
    // even if the move to it is then refused, so an entry does not show that anything was loaded.
    std::vector<std::string> requests;
};

/// Its views' results service speaks https.
class WebViewOfASecureServiceTest : public WebViewTest {
protected:
    // Hands the https address to the phone before any view exists. The tests of this fixture serve
    // with a self-signed certificate on the same service port.
    WebViewOfASecureServiceTest() : WebViewTest(serviceAddress("https")) {}
};

// Follows one boundary between a red and a lime block as the page scrolls, then taps links where
// they are drawn after the scrolling.
TEST_F(WebViewTest, ShowsAPageScrollsItAndFollowsItsLinks) {
    httplib::Server server;
    addPage(server, "/", R"(<body style="margin: 0">
                      <a href="/wrong" style="display: block; height: 200px; background: red"></a>
                      <a href="/next" style="display: block; height: 900px; background: lime"></a>)");
    addPage(server, "/next", R"(<body style="margin: 0; background: blue">
                      <a href="mailto:a@b.example" style="display: block; height: 300px"></a>)");
    const Listening site(server, servicePort());
    const std::string origin = site.url("");

    open({.address = origin + "/"});
    // The red block is 200 high and the view starts at 100, so the boundary lies at 300 on the
    // screen: 295 is just above it and 305 just below.
    ASSERT_TRUE(phone.comesToShow(kRed, {150, 295}));
    EXPECT_TRUE(looksLike(phone.colorAt({150, 305}), kGreen));

    // The finger moves up by 100 and the boundary must go with it, from 300 to 200. Lime at 203
    // and red at 195 leave a few units of play, so a drag that lost its first stretch to telling
    // it from a tap would fail here.
    phone.drag({150, 250}, {150, 150});
    ASSERT_TRUE(phone.comesToShow(kGreen, {150, 203}));
    EXPECT_TRUE(looksLike(phone.colorAt({150, 195}), kRed));
    // A negative turn moves the page on, as an upward drag does: the boundary goes from 200 to
    // 150, and 153 becomes lime.
    phone.wheel({150, 250}, -50);
    ASSERT_TRUE(phone.comesToShow(kGreen, {150, 153}));

    // Before the scrolling this point lay on the red link to /wrong. Arriving at the blue page
    // shows that taps are matched to the page as scrolled.
    phone.tap({150, 170});
    ASSERT_TRUE(phone.comesToShow(kBlue, {150, 250}));
    phone.tap({150, 250});
    // The mailto link leads to no page that could be seen, so its report is what to wait for. The
    // exact list then shows that /wrong was never asked for and that no move was reported twice.
    ASSERT_TRUE(phone.eventually([&] { return requests.size() == 3; }));
    EXPECT_THAT(requests, ElementsAre(origin + "/", origin + "/next", "mailto:a@b.example"));
}

/// A long page of links under a button, a text input, a text area and a paragraph, which asks
/// for /double when a word is double-clicked, and for /later a second after.
constexpr const char* kFormAndLinks =
    R"(<body style="margin: 0; background: lime; font: 16px sans-serif">
    <button style="display: block; width: 200px; height: 40px">Button</button>
    <input style="display: block; width: 200px; height: 30px">
    <textarea style="display: block; width: 200px; height: 60px">Some text</textarea>
    <p style="margin: 0; height: 60px">Words of a paragraph, over which a finger drags.</p>
    <script>
      for (let each = 0; each < 300; ++each) {
        document.body.insertAdjacentHTML("beforeend", `<a href="/link/${each}">Link ${each}</a><br>`);
      }
      document.ondblclick = () => {
        fetch("/double");
        setTimeout(() => fetch("/later"), 1000);
      };
    </script>)";

// Sends a run of unlike gestures to one page and then asks whether its script still runs and it is
// still drawn.
TEST_F(WebViewTest, APageLivesThroughTapsInItsFieldsADragTheWheelAndADoubleClick) {
    Site site(std::make_unique<httplib::Server>(), servicePort());
    site.serve("/", kFormAndLinks);
    open({.address = site.origin() + "/"});
    // At x 250 the point lies to the right of the fields, which are 200 wide, and of the short
    // links, so it shows the lime background however far the page is scrolled.
    ASSERT_TRUE(phone.comesToShow(kGreen, {250, 385}));

    phone.tap({100, 120});
    phone.tap({100, 155});
    // Goes 230 across but only 5 down, over the paragraph, so it runs along the text and hardly
    // scrolls the page.
    phone.drag({20, 260}, {250, 265});
    constexpr double kNotch = 90;
    // Five turns take the page 450 down; the fifteen after them could take it 1350 back. The page
    // thus reaches its top and gets further turns there, where nothing is left to scroll.
    for (int each = 0; each < 5; ++each) phone.wheel({150, 250}, -kNotch);
    for (int each = 0; each < 15; ++each) phone.wheel({150, 250}, kNotch);
    // Two taps in a row at one point make the double click. The page listens on the whole
    // document, so it does not matter which element lies there.
    for (int each = 0; each < 2; ++each) phone.tap({40, 240});

    // /later is asked for a second after the double click, so it shows that the page outlived the
    // gestures by that second, which /double alone would not.
    ASSERT_TRUE(phone.eventually([&] { return site.timesAsked("/later") > 0; }));
    EXPECT_TRUE(phone.comesToShow(kGreen, {250, 385}));
}

/// A process's name and its parent's number.
std::pair<std::string, pid_t> processOf(pid_t pid) {
    // A process may end between the listing of /proc and this read. The file then does not open,
    // `stat` stays empty and the answer is an empty name with parent 0, which matches no engine
    // process.
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(file, stat);
    // The name, in parentheses, may hold spaces; the state and the parent follow it.
    const auto open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos) return {};
    // For "41 (a b) S 7 ..." the name is "a b" and what is left is " S 7 ...", from which the
    // state S and the parent 7 are read. The last closing parenthesis is the one that counts,
    // since a name may hold one too.
    std::istringstream rest(stat.substr(close + 1));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    return {stat.substr(open + 1, close - open - 1), parent};
}

/// The processes that draw the pages of this process's engine: those that the engine's first
/// processes, which stand ready for them, have started.
std::vector<pid_t> renderers() {
    // As the system keeps it, cut to 15 characters.
    const std::string engine = "QtWebEngineProc";
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        // Folders of /proc whose names are all digits are processes; the rest, such as "self",
        // would make std::stoi throw.
        if (!std::ranges::all_of(name, [](char each) { return std::isdigit(each); })) continue;
        const auto [command, parent] = processOf(std::stoi(name));
        if (command != engine) continue;
        const auto [parentCommand, grandparent] = processOf(parent);
        // Looks two levels up. If this process is 100, an engine process 101 under it and another,
        // 110, under 101, then 110 is found, as its parent is the engine's and its grandparent is
        // 100. 101 itself is not, since its parent is the test, and neither are engines that other
        // processes started.
        if (parentCommand == engine && grandparent == getpid()) {
            found.push_back(std::stoi(name));
        }
    }
    return found;
}

// Goes through a crash twice, with a page of the service and with a local file, and tells the two
// apart by whether the reload reaches the server.
TEST_F(WebViewTest, SaysThatItsPageHasStoppedAndLoadsItAgainOnATap) {
    Site site(std::make_unique<httplib::Server>(), servicePort());
    site.serve("/", "<body style='background: lime'>");
    // A local page is shown once, but for a load again.
    phone.platform().files.write("story.html", Folder::Temporary,
                                 "<body style='background: lime'>");
    // White, with the engine's word in grey across the middle.
    const auto showsWord = [&] {
        // Searches the band from 230 to 270 around the view's middle at 250. One point darker than
        // the white around it is enough, so the test depends on neither the wording nor its exact
        // place.
        for (double x = 20; x < 280; ++x) {
            for (double y = 230; y < 270; ++y) {
                if (phone.colorAt({x, y}).r < 0.8) return true;
            }
        }
        return false;
    };

    for (const WebView::Options& options : {WebView::Options{.address = site.origin() + "/"},
                                            WebView::Options{.file = "story.html"}}) {
        WebView& view = open(options);
        ASSERT_TRUE(phone.comesToShow(kGreen, {150, 385})) << options.file;
        // Taken after the page has shown, when a process that draws it must exist. An empty list
        // would mean that the test kills nothing, so it stops there.
        const std::vector<pid_t> drawing = renderers();
        ASSERT_FALSE(drawing.empty());

        // SIGKILL cannot be caught, so the process ends with no chance to tell the engine
        // anything.
        for (const pid_t each : drawing) kill(each, SIGKILL);
        ASSERT_TRUE(phone.eventually([&] {
            phone.paint();
            // White below the word has to hold as well: lime has no red in it, so `showsWord`
            // alone would already be true of the page before it stopped.
            return looksLike(phone.colorAt({150, 385}), kWhite) && showsWord();
        })) << options.file;
        // Counted after the crash and before the tap, so that a load by the view itself, without a
        // tap, could not pass for the one that the tap causes.
        const int loads = site.timesAsked("/");

        phone.tap({150, 250});
        EXPECT_TRUE(phone.comesToShow(kGreen, {150, 385})) << options.file;
        // The page with an address has to be fetched once more. The local page turns lime again
        // without a request to the site, so its count stays as it was.
        EXPECT_EQ(site.timesAsked("/"), options.file.empty() ? loads + 1 : loads);
        view.remove();
        // The next round opens its view at the same place and looks at the same points, so the old
        // view is taken away first and a frame is run.
        phone.frame();
    }
}

/// An input at the top of a tall page, which asks for /focused as it takes the focus, /got/ and
/// its value as that changes, and /scrolled/ and how far the page is scrolled as that changes.
constexpr const char* kReportingInput =
    R"(<body style="margin: 0; height: 5000px; background: lime">
    <input id="input" style="display: block; width: 200px; height: 40px">
    <script>
      input.oninput = () => fetch("/got/" + encodeURIComponent(input.value));
      onscroll = () => fetch("/scrolled/" + Math.round(scrollY));
      input.onfocus = () => fetch("/focused");
    </script>)";

// Checks who gets a key by the answer of `key`, which is true when it was taken, and by what the
// page then tells the server about its input and its scrolling.
TEST_F(WebViewTest, TakesTheKeysAndTheInputMethodWhileItHasTheFocusButNotTheBackKey) {
    Site site(std::make_unique<httplib::Server>(), servicePort());
    site.serve("/", kReportingInput);
    open({.address = site.origin() + "/"});
    ASSERT_TRUE(phone.comesToShow(kGreen, {250, 385}));
    // The page reports each new position as a path, so "/scrolled/120" gives 120. The largest is
    // taken because the reports pile up; the result therefore never goes down, and 0 means that
    // none has come.
    const auto scrolled = [&] {
        int farthest = 0;
        for (const std::string& path : site.askedOf("127.0.0.1")) {
            if (path.starts_with("/scrolled/")) {
                farthest = std::max(farthest, std::stoi(path.substr(std::strlen("/scrolled/"))));
            }
        }
        return farthest;
    };

    EXPECT_FALSE(phone.key("x")) << "taken before the view has the focus";
    // The engine passes over what reaches a page in the moments after it first shows, as a
    // person's first tap might.
    phone.tap({100, 120});
    const auto triedAt = std::chrono::steady_clock::now();
    // Waits for the focus, but for a second at most. The wait ends in either case, so the count is
    // asked for again to learn which it was, and the second tap is made only when the first had no
    // effect.
    if (!phone.eventually([&] {
            return site.timesAsked("/focused") > 0 ||
                   std::chrono::steady_clock::now() - triedAt > std::chrono::seconds(1);
        }) ||
        site.timesAsked("/focused") == 0) {
        phone.tap({100, 120});
    }
    ASSERT_TRUE(phone.eventually([&] { return site.timesAsked("/focused") > 0; }));
    // The three ways of entering text have to join into one value: "h" by a key, "i " by typing
    // and the last letter as an input method commits it. The input reports its value at every
    // change, so the whole text shows up as one path of its own.
    EXPECT_TRUE(phone.key("h"));
    phone.type("i ");
    phone.commit("\u00f1");
    const std::string got = "/got/hi \u00f1";
    EXPECT_TRUE(phone.eventually([&] { return site.timesAsked(got) > 0; }))
        << testing::PrintToString(site.askedOf("127.0.0.1"));
    // Refused even while the input has the focus, so the app can still use it to go back.
    EXPECT_FALSE(phone.key(kBackKey));

    // Out of the input, the keys scroll the page.
    phone.tap({250, 300});
    // The space bar, as a keyboard gives it, with its character.
    for (const char* key : {"PgDown", "Down", " "}) {
        const int before = scrolled();
        // A key of a single character goes with its text, which the space bar needs; a longer
        // string is the name of a key that has no character.
        if (std::strlen(key) == 1) {
            phone.type(key);
        } else {
            phone.typeKeys(key);
        }
        // The page scrolls in the frames that it draws.
        EXPECT_TRUE(phone.eventually([&] {
            phone.paint();
            return scrolled() > before;
        })) << key;
    }
    EXPECT_EQ(site.timesAsked(got), 1) << "the keys that scroll went into the input";
}

// Builds one page that tries each kind of request on each origin, the permitted service among
// them. Its arrivals there show that the attempts work, which gives the silence of the other
// servers its meaning.
TEST_F(WebViewTest, APageReachesThisMachineOnlyAtTheServiceAndElsewhereOnlyOverHttps) {
    DRAWPULSE_ON_LOOPBACK_ONLY();
    const NameServer names;
    // The service itself, on its known port. The strangers below are further origins at which this
    // same site would notice being asked.
    Site site(std::make_unique<httplib::Server>(), servicePort());
    // Other services of this machine, plain and secure, which listen under each of its names.
    Site otherPlain(std::make_unique<httplib::Server>(), 0, "::");
    Site otherSecure(serverWithSelfSignedCertificate(), 0, "::");
    std::vector<std::string> origins = site.strangers();
    for (const Site* other : {&otherPlain, &otherSecure}) {
        for (const char* host :
             {"127.0.0.1", "localhost", "[::1]", "[::ffff:127.0.0.1]", "0.0.0.0", "127.0.0.2"}) {
            origins.push_back(other->origin(host));
        }
    }
    origins.push_back(site.origin());
    std::string page = "<body>";
    for (std::size_t each = 0; each < origins.size(); ++each) {
        // Each origin gets its own font family, "face0", "face1" and so on. Under a shared name a
        // later rule would take the place of an earlier one, whose font would then never be asked
        // for.
        page += replaced(replaced(kAskingEveryWay, "ORIGIN", origins[each]), "FONT",
                         "face" + std::to_string(each));
    }
    // A secure address elsewhere may be anywhere, so its name is looked up.
    page +=
        "<img src='https://images.example/img'>"
        "<script>new WebSocket('wss://sockets.example/socket')</script>";
    // Last of all, once the rest has had its time.
    page += "<script>setTimeout(() => fetch('/last'), 500)</script>";
    site.serve("/", page);

    open({.address = site.origin() + "/"});
    // std::ranges::includes needs both sides sorted. /last is added so that the wait also covers
    // the half second that the page leaves for stragglers.
    Paths arrivals = kEveryKind;
    arrivals.insert("/last");
    ASSERT_TRUE(phone.eventually([&] {
        return std::ranges::includes(site.askedOf("127.0.0.1"), arrivals);
    })) << testing::PrintToString(site.askedOf("127.0.0.1"));
    EXPECT_THAT(site.askedOfStrangers(), IsEmpty());
    EXPECT_THAT(otherPlain.askedOfAnyName(), IsEmpty());
    EXPECT_THAT(otherSecure.askedOfAnyName(), IsEmpty());
    // Together the two matchers ask for both names and no others, but allow repeats, since one
    // lookup may ask for IPv4 and IPv6 apart. The final dot belongs to the full form of a name in
    // a DNS question.
    EXPECT_THAT(names.questions(), AllOf(IsSupersetOf({"images.example.", "sockets.example."}),
                                         Each(AnyOf("images.example.", "sockets.example."))));
}

/// What each road to PORT of this machine starts with: every spelling of loopback, a name that
/// resolves here, and a page that asks for /last after three seconds.
constexpr const char* kRoadStart = R"html(<body><script>
    const hosts = ["127.0.0.1", "127.1", "2130706433", "0x7f000001", "017700000001", "[::1]",
                   "[::ffff:127.0.0.1]", "0.0.0.0", "[::]", "127.0.0.2", "vm.example"];
    const add = (html) => document.body.insertAdjacentHTML("beforeend", html);
    setTimeout(() => fetch("/last"), 3000);
    </script>)html";

/// Tries WebTransport and WebRTC's TURN over TCP in frames that the scripts miss.
constexpr const char* kTryingUdpAndTurn = R"html(<script>
      add(`<iframe></iframe><iframe name="name1"></iframe><iframe src="javascript:''"></iframe>`);
      const tryIn = (frame) => {
        if (TRANSPORT) {
          for (const host of hosts) {
            try { new frame.WebTransport(`https://${host}:PORT/transport`); } catch (absent) {}
          }
          return;
        }
        const Connection = frame.RTCPeerConnection || frame.webkitRTCPeerConnection;
        if (!Connection) return;
        const connection = new Connection({iceServers: ["127.0.0.1", "2130706433", "[::1]",
                                                        "vm.example"].map((host) => ({
            urls: `turn:${host}:PORT?transport=tcp`, username: "a", credential: "b"}))});
        connection.createDataChannel("data");
        connection.createOffer().then((offer) => connection.setLocalDescription(offer));
      };
      // A frame's own getter, taken from a frame that the scripts missed.
      const ownGetter = (realm) => Object.getOwnPropertyDescriptor(
          realm.HTMLIFrameElement.prototype, "contentWindow").get;
      const fresh = document.createElement("iframe");
      document.body.appendChild(fresh);
      const fetched = window.frames[0] && ownGetter(window.frames[0]).call(fresh);
      for (const frame of [window, window.frames[0], window.name1, window.frames[2],
                           window.open("", "name2"), fetched]) {
        if (frame) tryIn(frame);
        fetch("/has/" + !!(frame && frame.RTCPeerConnection));
      }
    </script>)html";

// Gives each road, meaning a way by which a page might reach a local port, a page and a listener
// of its own, and lets them all run at once.
TEST_F(WebViewTest, APageReachesNoOtherServiceOfThisMachineByAnyRoad) {
    DRAWPULSE_ON_LOOPBACK_ONLY();
    // An interface besides loopback, on which WebRTC gathers its candidates.
    ASSERT_EQ(std::system("ip link add probe0 type veth peer name probe1 && "
                          "ip address add 198.51.100.1/24 dev probe0 && ip link set probe0 up && "
                          "ip link set probe1 up"),
              0);
    // Lets a harmless-looking name resolve to loopback, so a check of the address as written would
    // not be enough to stop it.
    const NameServer names(NameServer::Addresses{{"vm.example.", "127.0.0.1"}});
    Site site(std::make_unique<httplib::Server>(), servicePort());
    // The last two roads share one script, in which TRANSPORT becomes true or false and so picks
    // the branch. PORT stays in place here, as the listeners do not exist yet.
    const struct {
        const char* road;
        std::string page;
    } roads[] = {
        {"names", R"(<img src="https://vm.example:PORT/named">
             <link rel="preload" as="image" href="https://vm.example:PORT/preload">
             <script>fetch("https://vm.example:PORT/fetched").catch(() => {});
             new WebSocket("wss://vm.example:PORT/socket")</script>)"},
        {"redirects", R"(<script>for (const host of hosts) {
               add(`<img src="/redirect?status=307&to=https://${host}:PORT/img">`);
               add(`<iframe src="/redirect?to=https://${host}:PORT/frame"></iframe>`);
               add(`<link rel="stylesheet" href="/redirect?to=https://${host}:PORT/css">`);
               add(`<script src="/redirect?to=https://${host}:PORT/js"></` + `script>`);
               fetch(`/redirect?to=https://${host}:PORT/fetched`).catch(() => {});
             }</script>)"},
        {"WebTransport", replaced(kTryingUdpAndTurn, "TRANSPORT", "true")},
        {"WebRTC", replaced(kTryingUdpAndTurn, "TRANSPORT", "false")},
    };
    // One listener for each road, at the same index as in `roads`, so that an arrival can be put
    // down to the road that it came by.
    std::vector<std::unique_ptr<Listener>> listeners;
    for (const auto& each : roads) {
        listeners.push_back(std::make_unique<Listener>());
        const std::string path = std::string("/") + each.road;
        site.serve(path, kRoadStart +
                             replaced(each.page, "PORT", std::to_string(listeners.back()->port())));
        // The views stay open on top of one another, so the three seconds of each page pass side
        // by side.
        open({.address = site.origin() + path});
    }
    // A view's first load, redirected.
    Listener first;
    // Here the view's own first address leads away, not something inside a page. 127.1 is a short
    // spelling of 127.0.0.1.
    open({.address = Request{site.origin() + "/redirect",
                             {{"to", "https://127.1:" + std::to_string(first.port()) + "/first"}}}
                         .address()});

    // Each road's page asks for /last once, three seconds after it starts, so the four requests
    // mean that every page has run and had its time.
    ASSERT_TRUE(phone.eventually(
        [&] { return site.timesAsked("/last") == static_cast<int>(std::size(roads)); }));
    for (std::size_t each = 0; each < std::size(roads); ++each) {
        EXPECT_EQ(listeners[each]->arrivals().size(), 0U) << roads[each].road;
        // Connections and datagrams are looked at apart, since WebTransport runs over UDP and
        // would leave no trace among the connections.
        EXPECT_EQ(listeners[each]->datagrams(), 0) << roads[each].road;
    }
    EXPECT_EQ(first.arrivals().size(), 0U);
    // Shows that the name was really looked up, so the listener's silence does not come from a
    // road that was never tried.
    EXPECT_THAT(names.questions(), Contains("vm.example."));
    // WebRTC is there to try in some frames.
    EXPECT_THAT(site.askedOf("127.0.0.1"), Contains("/has/true"));
}

// The counterpart of the tests that refuse: a rule that blocked everything would pass those but
// fail here.
TEST_F(WebViewTest, APageStillReachesTheServiceAndSecureServersElsewhere) {
    DRAWPULSE_ON_LOOPBACK_ONLY();
    // An address of a range for documentation stands for a server elsewhere.
    ASSERT_EQ(std::system("ip address add 192.0.2.1/32 dev lo"), 0);
    // Can listen at this address only once it has been added to the loopback interface just above.
    Listener far("192.0.2.1");
    Site site(std::make_unique<httplib::Server>(), servicePort());
    site.serve("/img", "<svg xmlns='http://www.w3.org/2000/svg'/>", "image/svg+xml");
    site.serve("/", "<img src='/img'><img src='https://192.0.2.1:" + std::to_string(far.port()) +
                        "/far'><script>setTimeout(() => fetch('/last'), 500)</script>");

    open({.address = site.origin() + "/"});
    // The page asks for /last half a second after its script runs, by which time the image from
    // the service should have been asked for.
    ASSERT_TRUE(phone.eventually([&] { return site.askedOf("127.0.0.1").contains("/last"); }));
    EXPECT_THAT(site.askedOf("127.0.0.1"), Contains("/img"));
    // The secure server hears the start of a TLS handshake, which its certificate ends.
    EXPECT_TRUE(phone.eventually([&] {
        // In TLS a record starts with its type, 0x16 for a handshake, and then with 0x03, the
        // major version. Seeing these bytes means that the view got as far as speaking, not just
        // connecting.
        return std::ranges::any_of(
            far.arrivals(), [](const std::string& sent) { return sent.starts_with("\x16\x03"); });
    }));
}

// Tries redirects, refreshes and scripts that move the page, each towards the service and towards
// a stranger, so every refusal has a like move that must succeed.
TEST_F(WebViewTest, APageMovesOnlyWhereItsRequestsMayGo) {
    DRAWPULSE_ON_LOOPBACK_ONLY();
    Site site(std::make_unique<httplib::Server>(), servicePort());
    // One stranger is enough here, as the test is about the ways of moving and not about the kinds
    // of address.
    const std::string stranger = site.strangers().front();
    const std::string local = site.origin();
    const auto refreshTo = [](const std::string& target) {
        return "<meta http-equiv='refresh' content='0; url=" + target + "'>";
    };
    const auto locateTo = [](const std::string& target) {
        return "<script>setTimeout(() => location.href = '" + target + "', 100)</script>";
    };
    site.serve("/arrived", "<body style='background: lime'>");
    // Has no colour of its own to check; its late request for /last serves as a clock for the
    // cases in which nothing should happen.
    site.serve("/witness", "<script>setTimeout(() => fetch('/last'), 1000)</script>");
    site.serve("/refresh-here", refreshTo(local + "/arrived"));
    site.serve("/refresh-away", refreshTo(stranger + "/moved"));
    site.serve("/locate-here", locateTo(local + "/arrived"));
    site.serve("/locate-away", locateTo(stranger + "/moved"));
    // Builds the address through Request, so that the target, itself a whole address, travels as
    // one parameter of the query.
    const auto redirectTo = [&](const std::string& target, int status) {
        return Request{site.origin() + "/redirect",
                       {{"status", std::to_string(status)}, {"to", target}}}
            .address();
    };

    // `arrives` picks the proof: a move to the service must end on the lime page, while a move to
    // the stranger must be reported and then come to nothing.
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
        // The refused cases share one target, so a report left over from the case before would end
        // the wait for this one too soon.
        requests.clear();
        WebView& view = open({.address = each.start});
        if (each.arrives) {
            EXPECT_TRUE(phone.comesToShow(kGreen, {150, 250})) << each.start;
        } else {
            // The view tells of the move as it is asked for it, before it is taken or refused.
            EXPECT_TRUE(phone.eventually([&] {
                return std::ranges::count(requests, stranger + "/moved") > 0;
            })) << each.start;
            // A move wrongly taken would have been heard and shown by the time that a view on
            // top has asked for /last, a second after it loaded.
            const int lastBefore = site.timesAsked("/last");
            WebView& witness = open({.address = site.origin() + "/witness"});
            EXPECT_TRUE(phone.eventually([&] { return site.timesAsked("/last") > lastBefore; }));
            // The witness covers the view under test and has to go, and the screen has to be
            // painted again, before the colour there means anything.
            witness.remove();
            phone.paint();
            EXPECT_FALSE(looksLike(phone.colorAt({150, 250}), kRed)) << each.start;
            EXPECT_EQ(site.timesAsked("/moved"), 0) << each.start;
        }
        view.remove();
    }
    EXPECT_THAT(site.askedOf("127.0.0.1"), Contains("/arrived"));
    EXPECT_THAT(site.askedOfStrangers(), IsEmpty());
}

/// The names of what has been made in the folders that it watches since it was made.
class FolderWatch {
public:
    // Every folder must exist already, or the constructor throws. A watch does not reach into
    // subfolders, so each one of interest has to be listed. Files that are renamed into a folder
    // count like those made in it, and the handle does not block, so `made` can read until nothing
    // is left.
    explicit FolderWatch(const std::vector<std::filesystem::path>& folders)
        : handle_(inotify_init1(IN_NONBLOCK)) {
        for (const auto& folder : folders) {
            if (inotify_add_watch(handle_, folder.c_str(), IN_CREATE | IN_MOVED_TO) < 0) {
                throw std::runtime_error("cannot watch " + folder.string());
            }
        }
    }
    // The destructor closes the handle, so a copy would close it a second time.
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch() { close(handle_); }

    // Takes in the events that have come since the last call and gives the names of all calls so
    // far, without their folders. It does not wait, so something made later shows up only in a
    // later call.
    std::vector<std::string> made() {
        std::array<char, 1 << 16> events{};
        for (ssize_t size; (size = read(handle_, events.data(), events.size())) > 0;) {
            // One read can bring several events of different lengths, so the loop steps from one
            // to the next until the bytes that were read are used up.
            for (ssize_t at = 0; at < size;) {
                inotify_event event{};
                // Copied out because an event may start at a place in the char buffer that is not
                // aligned for the struct.
                std::memcpy(&event, events.data() + at, sizeof event);
                // The name lies right behind the 16 bytes of the struct, padded with zeros to
                // `len`, and the string ends at the first zero. With a `len` of 16 the next event
                // starts 32 bytes on.
                made_.emplace_back(events.data() + at + sizeof event);
                at += static_cast<ssize_t>(sizeof event + event.len);
            }
        }
        return made_;
    }

private:
    int handle_;
    std::vector<std::string> made_;
};

// Offers one file in two ways, in a frame and through a clicked download link, and watches the
// usual folders of a home while the view turns it down.
TEST_F(WebViewTest, TakesNoFileThatAPageOffersAndWritesNothingOutsideTheApp) {
    // A home as a desktop has it, and the system's temporary folder, with which the process of
    // the test starts.
    const TemporaryFolder home;
    const TemporaryFolder system;
    DRAWPULSE_ON_LOOPBACK_ONLY({{"HOME", home.path()},
                                {"TMPDIR", system.path()},
                                {"XDG_DATA_HOME", std::nullopt},
                                {"XDG_CONFIG_HOME", std::nullopt}});
    // The folders to watch are read from the environment that the process started with, not from
    // the one that it has now.
    const QProcessEnvironment started = originalEnvironment();
    const std::filesystem::path homeFolder = started.value("HOME").toStdString();
    std::vector<std::filesystem::path> watched{homeFolder, started.value("TMPDIR").toStdString()};
    // The order matters: create_directory makes one level at a time, so .local has to come before
    // .local/share.
    for (const char* folder : {".local", ".local/share", ".cache", ".config", "Downloads"}) {
        watched.push_back(homeFolder / folder);
        std::filesystem::create_directory(watched.back());
    }
    // Starts after the folders above are made, or their own making would be among the names.
    FolderWatch watch(watched);

    // Atomic because httplib runs its handlers on threads of its own while the test reads these.
    std::atomic<int> offers = 0;
    std::atomic<bool> lastAsked = false;
    httplib::Server server;
    server.Get("/offer", [&offers](const auto&, auto& response) {
        ++offers;
        response.set_header("Content-Disposition", R"(attachment; filename="offered.bin")");
        // More than the engine keeps in memory before it writes.
        response.set_content(std::string(32 << 20, 'x'), "application/octet-stream");
    });
    server.Get("/last", [&lastAsked](const auto&, auto&) { lastAsked = true; });
    addPage(server, "/", R"(<body style="background: lime">
        <iframe src="/offer"></iframe><a id="link" href="/offer" download>Take</a>
        <script>document.getElementById("link").click(); setTimeout(() => fetch("/last"), 1000)
        </script>)");
    const Listening site(server, servicePort());
    open({.address = site.url("/")});
    // Two offers mean that both the frame and the link have asked. /last, a second after the
    // click, gives the engine time to begin writing.
    ASSERT_TRUE(phone.eventually([&] { return offers == 2 && lastAsked; }));

    // Qt 6.8's engine begins the file in the user's downloads folder, whatever the profile's own
    // downloads folder, and takes it away once the app has refused it.
    const std::filesystem::path downloads = homeFolder / "Downloads";
    if (QLibraryInfo::version() < QVersionNumber(6, 8)) {
        EXPECT_THAT(watch.made(), IsEmpty()) << "made outside the app";
    } else {
        // The engine removes its file some time after the refusal, so an empty folder is awaited
        // rather than expected at once.
        EXPECT_TRUE(phone.eventually([&] { return std::filesystem::is_empty(downloads); }));
        // `made` still lists names whose files are gone by now, so this also covers what existed
        // for a moment only. The loop after it looks at what is left, where just folders may
        // remain.
        EXPECT_THAT(watch.made(), Each(StartsWith(".org.chromium."))) << "made outside the app";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(homeFolder)) {
            EXPECT_TRUE(entry.is_directory()) << entry.path() << " left outside the app";
        }
    }
    // The app's own temporary area is searched too. TMPDIR is read here as the process has it now,
    // while the watch used the value from the start.
    for (const std::filesystem::path& folder :
         {phone.folders().temporary.parent_path(), std::filesystem::path(std::getenv("TMPDIR"))}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            EXPECT_NE(entry.path().filename(), "offered.bin");
        }
    }
}

/// Each variable of the process, as NAME=value.
std::set<std::string> environment() {
    // Being a set, it is sorted, which the comparison in `changes` relies on, and the order of
    // variables in the process does not matter.
    std::set<std::string> variables;
    // The array has no length; a null pointer ends it.
    for (char** each = environ; *each; ++each) variables.insert(*each);
    return variables;
}

/// The variables, as NAME=value, that are in one of the two and not in the other, but for the one
/// that the engine's graphics set themselves, for a driver that reads it.
std::set<std::string> changes(const std::set<std::string>& one,
                              const std::set<std::string>& other) {
    // A variable whose value changed appears twice: "A=1" against "A=2" gives both. One that was
    // added or removed appears once.
    std::set<std::string> changed;
    std::ranges::set_symmetric_difference(one, other, std::inserter(changed, changed.end()));
    std::erase_if(changed,
                  [](const std::string& each) { return each.starts_with("force_s3tc_enable="); });
    return changed;
}

TEST_F(WebViewTest, WritesNothingIntoTheEnvironmentOfTheProcess) {
    // In a process of its own, where the engine starts with this view.
    DRAWPULSE_ON_LOOPBACK_ONLY();
    // Taken before the first view is opened, so that what the engine does as it starts falls
    // between this and the later readings.
    const std::set<std::string> before = environment();
    httplib::Server server;
    addPage(server, "/", "<body style='background: lime'>");
    const Listening site(server, servicePort());

    WebView& view = open({.address = site.url("/")});
    ASSERT_TRUE(phone.comesToShow(kGreen, {150, 250}));
    EXPECT_THAT(changes(before, environment()), IsEmpty());
    view.remove();
    phone.frame();
    // Compared once more with the first reading, since taking the view away could write to the
    // environment as well.
    EXPECT_THAT(changes(before, environment()), IsEmpty());
}

// Lets the page measure the same words in three families. Faces that differ give different widths,
// while families that fall back to one face give equal ones.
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
    const Listening site(server, servicePort());

    open({.address = site.url("") + "/"});
    Color seen;
    // Waits for either verdict, so a page that found the faces alike is told as such at once. If
    // the script never ran, neither colour comes and the assertion stops the test.
    ASSERT_TRUE(phone.eventually([&] {
        phone.paint();
        seen = phone.colorAt({150, 385});
        return looksLike(seen, kGreen) || looksLike(seen, kRed);
    }));
    EXPECT_TRUE(looksLike(seen, kGreen)) << "serif, sans-serif and monospace are drawn alike";
}

// Puts a player frame next to nine attempts at reading a local file or running a script. The
// player turns lime by a script of its own, so scripts must work in its frame though not in the
// local page.
TEST_F(WebViewOfASecureServiceTest, ALocalPageRunsNoScriptAndReadsNoFileButItsPlayerWorks) {
    std::atomic<bool> scriptRan = false;
    const auto server = serverWithSelfSignedCertificate();
    server->Get("/ran", [&](const auto&, auto&) { scriptRan = true; });
    addPage(*server, "/player",
            R"(<script>document.documentElement.style.background = "lime"</script>)");
    const Listening site(*server, servicePort());
    const std::string origin = site.url("", "https");

    Files& files = phone.platform().files;
    // Red wherever it is drawn, so a file that was read betrays itself by its colour.
    files.write("secret.svg", Folder::Temporary,
                R"(<svg xmlns="http://www.w3.org/2000/svg" style="background: red"/>)");
    const std::string secret = "file://" + files.path("secret.svg", Folder::Temporary)->string();
    const std::string script = "new Image().src = '" + origin + "/ran'";
    // The first four try to show the file, the other five to run a script that asks for /ran. The
    // pixel check below relies on the file readers coming first.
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
    // The page brings a lax policy of its own, as any page could, to show that this does not
    // loosen the view's limits. The style lays the elements in a row of squares 40 wide, the
    // player first, so that each has a known place.
    std::string page = R"(<meta http-equiv="Content-Security-Policy" content="default-src *">
        <style>body { margin: 0 } body > * { float: left; width: 40px; height: 40px; border: 0 }
        </style><body>)";
    page += "<iframe src='" + origin + "/player'></iframe>";
    for (const std::string& attempt : attempts) page += attempt;
    files.write("story.html", Folder::Temporary, page);

    open({.file = "story.html"});
    // The middle of the player's square, which covers 0 to 40 across and 100 to 140 down.
    ASSERT_TRUE(phone.comesToShow(kGreen, {20, 120}));
    EXPECT_FALSE(scriptRan);
    // The four file readers stand at 40, 80, 120 and 160, so these points lie 30 into each of
    // them, and 135 is still inside the row, which ends at 140.
    for (double x : {70, 110, 150, 190})
        EXPECT_FALSE(looksLike(phone.colorAt({x, 135}), kRed)) << x;
    // The frame's address was reported too, though the page around it is a local file.
    EXPECT_THAT(requests, testing::Contains(origin + "/player"));
}

TEST_F(WebViewOfASecureServiceTest, FollowsATappedSecureLink) {
    const auto server = serverWithSelfSignedCertificate();
    addPage(*server, "/", R"(<body style="margin: 0">
                      <a href="/next" style="display: block; height: 900px; background: lime"></a>)");
    addPage(*server, "/next", R"(<body style="background: blue">)");
    const Listening site(*server, servicePort());

    open({.address = site.url("/", "https")});
    // Lime here already means that the view accepted the service's self-signed certificate; the
    // tap then shows the same for a page reached by a link.
    ASSERT_TRUE(phone.comesToShow(kGreen, {150, 250}));
    phone.tap({150, 250});
    EXPECT_TRUE(phone.comesToShow(kBlue, {150, 250}));
}

TEST_F(WebViewOfASecureServiceTest, ALocalPageThatRefreshesItselfIsShownOnce) {
    const auto server = serverWithSelfSignedCertificate();
    std::atomic<int> shown = 0;
    std::atomic<bool> lastAsked = false;
    // The image counts how often the page was shown. With no-store each showing has to ask the
    // server again; a kept copy would hide a second one.
    server->Get("/shown.svg", [&shown](const auto&, auto& response) {
        ++shown;
        response.set_header("Cache-Control", "no-store");
        response.set_content("<svg xmlns='http://www.w3.org/2000/svg'/>", "image/svg+xml");
    });
    // A frame of the page asks for /last a little after the page has loaded, so long after a
    // refresh of no delay would have loaded the page again.
    addPage(*server, "/frame", "<meta http-equiv='refresh' content='0.5; url=/last'>");
    server->Get("/last", [&lastAsked](const auto&, auto&) { lastAsked = true; });
    const Listening site(*server, servicePort());
    const std::string origin = site.url("", "https");

    // The second refresh names the address under which a view shows its file.
    for (const std::string refresh : {"0", "0; url=local:page"}) {
        // Both rounds share the server and its handlers, so the count and the flag have to start
        // afresh before the view opens.
        shown = 0;
        lastAsked = false;
        phone.platform().files.write("story.html", Folder::Temporary,
                                     "<meta http-equiv='refresh' content='" + refresh +
                                         "'><img src='" + origin + "/shown.svg'><iframe src='" +
                                         origin + "/frame'></iframe>");
        WebView& view = open({.file = "story.html"});
        // A second showing ends the wait early, as the outcome is then settled. Otherwise the
        // frame's late request ends it, and the count has to be exactly one.
        EXPECT_TRUE(phone.eventually([&] { return lastAsked || shown > 1; })) << refresh;
        EXPECT_EQ(shown, 1) << refresh;
        view.remove();
    }
}

/// Tries WebRTC in the page and in frames that its script makes, against a STUN and TURN server
/// at 192.0.2.1:3478 and one by name. A frame without it is told of as /without/ and its name.
constexpr const char* kTryingWebRtc = R"(<body><script>
    window.tryIn = (frame, name) => {
      const Connection = frame.RTCPeerConnection || frame.webkitRTCPeerConnection;
      fetch((Connection ? "/with/" : "/without/") + name);
      if (!Connection) return;
      const connection = new Connection({iceServers: [
          {urls: "stun:192.0.2.1:3478"}, {urls: "stun:stun.stranger.example:3478"},
          {urls: "turn:192.0.2.1:3478", username: "a", credential: "b"},
          {urls: "turn:192.0.2.1:3478?transport=tcp", username: "a", credential: "b"},
          {urls: "turn:turn.stranger.example:3478?transport=tcp", username: "a",
           credential: "b"}]});
      connection.createDataChannel("data");
      connection.createOffer().then((offer) => connection.setLocalDescription(offer));
    };
    const newFrame = (within) => {
      const frame = within.createElement("iframe");
      within.body.appendChild(frame);
      return frame;
    };
    tryIn(window, "page");
    tryIn(newFrame(document).contentWindow, "frame");
    const written = newFrame(document);
    written.contentDocument.write("<body><script>parent.tryIn(window, 'written')</" + "script>");
    written.contentDocument.close();
    tryIn(newFrame(newFrame(document).contentDocument).contentWindow, "nested");
    const removed = newFrame(document);
    const removedWindow = removed.contentWindow;
    removed.remove();
    tryIn(removedWindow, "removed");
    setTimeout(() => fetch("/last"), 3000);
    </script>)";

// One path for each name that the page gives to `tryIn`. A frame that has WebRTC asks for /with/
// and its name instead, so its path here never comes. A new way of making a frame has to be added
// in both places.
const Paths kWithoutWebRtc{"/without/page", "/without/frame", "/without/written", "/without/nested",
                           "/without/removed"};

/// A STUN and TURN server at 192.0.2.1:3478, over UDP and TCP, on a second interface, with an
/// address of its own, from which the engine would gather candidates. Only on loopback only.
class TurnServer {
public:
    // The interface and its address come first, since a socket cannot be bound to an address that
    // the machine does not have. Both ends of the pair are brought up, as one end alone would have
    // no link.
    TurnServer() {
        if (std::system("ip link add probe0 type veth peer name probe1 && "
                        "ip address add 192.0.2.1/24 dev probe0 && ip link set probe0 up && "
                        "ip link set probe1 up") != 0) {
            throw std::runtime_error("cannot add an interface");
        }
        constexpr std::uint16_t kPort = 3478;
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(kPort), .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, "192.0.2.1", &address.sin_addr);
        const auto* generic = reinterpret_cast<const sockaddr*>(&address);
        // UDP and TCP count their ports apart, so both sockets can take 3478. A socket that could
        // not be made is -1 and fails here as well.
        if (bind(udp_, generic, sizeof address) != 0 || bind(tcp_, generic, sizeof address) != 0 ||
            listen(tcp_, 8) != 0) {
            throw std::runtime_error("cannot serve at 192.0.2.1:3478");
        }
    }
    TurnServer(const TurnServer&) = delete;
    TurnServer& operator=(const TurnServer&) = delete;
    ~TurnServer() {
        close(udp_);
        close(tcp_);
    }

    // Tells whether a datagram or a connection is waiting, without waiting itself. It takes what
    // it finds, so a second call may answer differently. A connection counts even if nothing was
    // sent over it, and accept comes first so that both sockets are looked at.
    bool wasAsked() const {
        std::array<char, 512> packet{};
        const int connection = accept(tcp_, nullptr, nullptr);
        if (connection >= 0) close(connection);
        return recv(udp_, packet.data(), packet.size(), 0) >= 0 || connection >= 0;
    }

private:
    // Made before the constructor's body runs, which binds them. Neither blocks, so with nothing
    // waiting accept and recv return at once with -1.
    int udp_ = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    int tcp_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
};

/// Waits for each frame's word that it has no WebRTC, and then for the page's last request, which
/// comes once the page has given WebRTC its three seconds; by then no frame may have reached the
/// TURN server or had a name looked up.
void expectNoFrameReachedOut(Phone& phone, const Site& site, const TurnServer& turn,
                             const NameServer& names) {
    EXPECT_TRUE(phone.eventually([&] {
        return std::ranges::includes(site.askedOf("127.0.0.1"), kWithoutWebRtc);
    })) << testing::PrintToString(site.askedOf("127.0.0.1"));
    // The assertion ends this helper alone, not the test that called it, and needs the helper to
    // return void. The checks below would mean little before /last has come.
    ASSERT_TRUE(phone.eventually([&] { return site.askedOf("127.0.0.1").contains("/last"); }));
    EXPECT_FALSE(turn.wasAsked());
    EXPECT_THAT(names.questions(), IsEmpty());
}

TEST_F(WebViewTest, NoFrameOfAPageHasWebRtc) {
    DRAWPULSE_ON_LOOPBACK_ONLY();
    // Needs the process on loopback only, since it adds an interface, and stands before the view
    // opens so that the engine finds that interface.
    const TurnServer turn;
    const NameServer names;
    Site site(std::make_unique<httplib::Server>(), servicePort());
    site.serve("/", kTryingWebRtc);

    open({.address = site.origin() + "/"});
    expectNoFrameReachedOut(phone, site, turn, names);
}

// A local page runs no script itself, so the attempts come from a page of the secure service in
// its frame, and the frames that this page makes lie one level deeper than in the test before.
TEST_F(WebViewOfASecureServiceTest, NoFrameOfALocalPagesFrameHasWebRtc) {
    DRAWPULSE_ON_LOOPBACK_ONLY();
    const TurnServer turn;
    const NameServer names;
    Site site(serverWithSelfSignedCertificate(), servicePort());
    site.serve("/", kTryingWebRtc);
    phone.platform().files.write("story.html", Folder::Temporary,
                                 "<iframe src='" + site.origin() + "/'></iframe>");

    open({.file = "story.html"});
    expectNoFrameReachedOut(phone, site, turn, names);
}

}  // namespace
}  // namespace drawpulse
