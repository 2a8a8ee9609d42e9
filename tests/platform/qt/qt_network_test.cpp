/*
 * Drives the Qt network against real HTTP and TLS servers on this machine and checks what it
 * brings, what it refuses and where it connects. The fixture registers common routes on its
 * server, and a test adds its own before a Listening starts it. Answers come through callbacks, so
 * await and the fetch helpers turn the event loop until one arrives. Handlers run on server
 * threads, so what they count is atomic or guarded by a mutex. Some tests that expect silence end
 * with a control request, which shows that the server would have answered.
 */
#include "platform/qt/qt_network.h"

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/downloads.h"
#include "platform/qt/headless.h"
#include "tests/support/listener.h"
#include "tests/support/loopback.h"
#include "tests/support/loopback_only.h"
#include "tests/support/phone.h"
#include "tests/support/scoped_variables.h"

namespace drawpulse {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using Body = std::optional<std::string>;
using Words = std::vector<std::string>;
using httplib::DataSink;
using httplib::Response;

// The largest body accepted: 100,000 bytes have to arrive and 100,001 have to fail.
constexpr std::size_t kBodyLimit = 100'000;

/// Sends the start of a document, then breaks off.
bool breakOff(std::size_t offset, DataSink& sink) {
    // The first call has offset 0, writes four bytes and asks to go on. The next has offset 4 and
    // returns false, which makes httplib drop the connection in mid-body.
    return offset == 0 && sink.write("[1, ", 4);
}

// Members are destroyed from the last to the first, so the network goes before the server, and
// both before the promise on which a stalled handler waits. A test that needs other limits assigns
// a new network.
class QtNetwork : public testing::Test {
protected:
    QtNetwork() {
        server.Get("/bytes/(\\d+)", [](const auto& request, Response& response) {
            // A body of zero bytes also shows that nothing treats the first NUL as the end.
            response.set_content(std::string(std::stoul(request.matches[1]), '\0'), "a/b");
        });
        server.Get("/status/(\\d+)", [](const auto& request, Response& response) {
            response.status = std::stoi(request.matches[1]);
            response.set_content("[]", "application/json");
        });
        server.Get("/redirect", [](const auto& request, Response& response) {
            // The target arrives decoded from the query, so a test can send the client to an
            // address of its choice, also a relative one.
            response.set_redirect(request.get_param_value("to"));
        });
        server.Get("/cut", [](const auto&, Response& response) {
            // Promises 100 bytes and delivers four, so the client can tell that the body is
            // incomplete.
            response.set_content_provider(100, "a/b", [](auto offset, auto, DataSink& sink) {
                return breakOff(offset, sink);
            });
        });
        // Sends a little, then nothing until `stallEnds` is set, which a test that asks for it
        // must do before its server stops.
        server.Get(
            "/stall", [waiting = stallEnds.get_future().share()](const auto&, Response& response) {
                // The shared future is copied into the handler, so several stalled requests can
                // wait for the one promise.
                response.set_chunked_content_provider("a/b", [waiting](auto, DataSink& sink) {
                    sink.write("[1, ", 4);
                    waiting.wait();
                    return false;
                });
            });
    }

    // Asks, then turns the event loop until the answer is there. An answer from within the call
    // counts as a failure. There is no time limit here, so a request that gets no answer hangs the
    // test.
    template <class Answer>
    static Answer await(const std::function<void(std::function<void(Answer)>)>& ask) {
        std::vector<Answer> answers;
        ask([&answers](Answer answer) { answers.push_back(std::move(answer)); });
        EXPECT_TRUE(answers.empty()) << "answered from within the call";
        while (answers.empty()) Headless::processEvents(100ms);
        // One more turn gives a second answer the chance to show up; exactly one is allowed.
        Headless::processEvents(1ms);
        EXPECT_EQ(answers.size(), 1U);
        return answers.front();
    }

    Body get(const std::string& address) {
        // An absent body means failure, whereas an empty string is a body of zero bytes.
        return await<Body>([&](auto done) { network->get(address, done); });
    }

    bool probe(int port) {
        return await<bool>([&](auto done) { network->probe("127.0.0.1", port, done); });
    }

    std::promise<void> stallEnds;
    httplib::Server server;
    std::unique_ptr<Network> network = makeQtNetwork(serviceAddress(), {.bodyBytes = kBodyLimit});
};

TEST_F(QtNetwork, BringsWholeBodiesUpToTheLimit) {
    const Listening service(server, servicePort());
    EXPECT_EQ(get(service.url("/bytes/0")), "");
    EXPECT_EQ(get(service.url("/bytes/100000")), std::string(kBodyLimit, '\0'));
    // 203 is a success too, so a check for 200 alone would be too narrow.
    EXPECT_EQ(get(service.url("/status/203")), "[]");
    // The target is relative and has to be resolved against the address that redirected.
    EXPECT_EQ(get(service.url("/redirect?to=/status/200")), "[]");
}

TEST_F(QtNetwork, BringsQueryValuesToTheServiceIntact) {
    server.Get("/echo", [](const auto& request, Response& response) {
        response.set_content(request.get_param_value("id"), "a/b");
    });
    const Listening service(server, servicePort());
    // First come characters that would end the value or the query, then ones with a meaning in
    // encoding, where + could turn into a space and %41 into an A. The last holds a path, a byte
    // that is not UTF-8 and a line break that could start another header.
    for (const std::string value : {"a&b=c#d?e", "1+1 %41 100%", "../é\xff\r\nHost: x"}) {
        EXPECT_EQ(get(Request{service.url("/echo"), {{"id", value}}}.address()), value);
    }
}

TEST_F(QtNetwork, GivesNoBodyAfterAnyFailure) {
    server.Get("/cut-chunks", [](const auto&, Response& response) {
        // Chunks carry no total length, so the missing final chunk is what shows this body to be
        // incomplete.
        response.set_chunked_content_provider("a/b", breakOff);
    });
    server.Get("/endless", [](const auto&, Response& response) {
        response.set_chunked_content_provider("a/b", [](auto, DataSink& sink) {
            // Runs until the client hangs up. At 4,096 bytes a piece the limit is passed with the
            // 25th, at 102,400 bytes, so the client has to count while it receives.
            return sink.write(std::string(4096, ' ').data(), 4096);
        });
    });
    server.Get("/packed", [](const auto&, Response& response) {
        // httplib can compress text when the client accepts it, and a run of equal characters
        // shrinks far below the limit; the million unpacked bytes have to count.
        response.set_content(std::string(10 * kBodyLimit, ' '), "text/plain");
    });
    server.Get("/loop", [](const auto&, Response& response) { response.set_redirect("/loop"); });
    const Listening service(server, servicePort());

    // 304 is no error in HTTP but brings no body, so it fails like the others. The last path leads
    // from the web to a local file, which a redirect must not open.
    for (const char* path :
         {"/status/304", "/status/401", "/status/404", "/status/500", "/cut", "/cut-chunks",
          "/bytes/100001", "/endless", "/packed", "/loop", "/redirect?to=file:///etc/passwd"}) {
        EXPECT_FALSE(get(service.url(path))) << path;
    }
    for (const char* address : {"file:///etc/passwd", "data:,text", "http://127.0.0.1:1/", ""}) {
        EXPECT_FALSE(get(address)) << address;
    }
}

TEST_F(QtNetwork, GivesUpOnAStalledAnswer) {
    const Listening service(server, servicePort());
    // The four bytes sent at first must not pass for a finished answer once 200 ms go by in
    // silence.
    network = makeQtNetwork(serviceAddress(), {.stall = 200ms});
    EXPECT_FALSE(get(service.url("/stall")));
    // Releases the handler, so that the service can stop at the end of the scope.
    stallEnds.set_value();
}

TEST_F(QtNetwork, SendsNothingToAnUntrustedServer) {
    std::atomic<int> requests = 0;
    const auto untrusted = serverWithSelfSignedCertificate();
    untrusted->Get("/", [&requests](const auto&, auto&) { ++requests; });
    const Listening service(*untrusted, servicePort());
    network = makeQtNetwork(serviceAddress("https"));

    EXPECT_FALSE(get(service.url("/", "https")));
    // The refusal has to fall within the handshake, before a request with its path and headers is
    // sent.
    EXPECT_EQ(requests, 0);

    httplib::SSLClient credulous("127.0.0.1", service.port());
    // A client that skips the certificate check gets through, so the zero above was not due to a
    // dead server.
    credulous.enable_server_certificate_verification(false);
    credulous.Get("/");
    EXPECT_EQ(requests, 1) << "the server itself must work";
}

TEST_F(QtNetwork, ADownloadThatFailsInAnyWayLeavesTheEarlierFileAlone) {
    server.Get("/good", [](const auto&, Response& response) {
        response.set_content("[\"good\"]", "application/json");
    });
    const Listening service(server, servicePort());
    const auto untrusted = serverWithSelfSignedCertificate();
    untrusted->Get("/", [](const auto&, Response& response) { response.set_content("[]", "a/b"); });
    const Listening impostor(*untrusted);

    network = makeQtNetwork(serviceAddress(), {.bodyBytes = kBodyLimit, .stall = 300ms});
    Phone phone({.network = network.get()});
    // The fetches are tied to this lifetime, so it has to last until the final one is over.
    const LifetimeOwner page;
    Files& files = phone.platform().files;
    const auto fetch = [&](const std::string& address) {
        std::optional<Outcome> outcome;
        phone.platform().downloads.fetch({address}, "results.rss", page.lifetime(),
                                         [&outcome](Outcome arrived) { outcome = arrived; });
        // Turns the event loop and the phone's frames in step, since a download may need either to
        // finish.
        while (!outcome) {
            Headless::processEvents(20ms);
            phone.frame();
        }
        return *outcome;
    };

    // Puts the file in place that the failures below must leave alone.
    ASSERT_EQ(fetch(service.url("/good")), Outcome::Arrived);
    for (const std::string& address :
         {service.url("/status/500"), service.url("/status/404"), service.url("/cut"),
          service.url("/bytes/100001"), service.url("/stall"), impostor.url("/", "https")}) {
        // The causes differ: an error status, a broken body, one byte too many, silence and a
        // certificate that cannot be verified. The file is read after each, so damage is reported
        // with the address that caused it.
        EXPECT_EQ(fetch(address), Outcome::Failed) << address;
        EXPECT_EQ(files.read("results.rss", Folder::Caches), R"(["good"])") << address;
    }
    stallEnds.set_value();
    EXPECT_EQ(files.list(Folder::Caches).size(), 1U) << "no unfinished file stays behind";

    // After the failures a good download still replaces the file, even with a shorter one: three
    // bytes instead of eight.
    ASSERT_EQ(fetch(service.url("/bytes/3")), Outcome::Arrived);
    EXPECT_EQ(files.read("results.rss", Folder::Caches), std::string(3, '\0'));
}

TEST_F(QtNetwork, GoesOnlyWhereTheAppWouldGoByItselfAndLooksNothingUp) {
    DRAWPULSE_ON_LOOPBACK_ONLY();
    // Knows no name but keeps the questions, which are looked at in the end.
    const NameServer names;
    std::mutex mutex;
    Words hosts;
    const auto hostsAsked = [&] {
        // Copies the list under the lock, since the server's thread adds to it.
        const std::lock_guard lock(mutex);
        return hosts;
    };
    server.Get("/good", [&](const auto& request, Response& response) {
        const std::lock_guard lock(mutex);
        hosts.push_back(request.get_header_value("Host"));
        response.set_content("[\"good\"]", "application/json");
    });
    const Listening service(server, servicePort());
    // Another service of this machine, under each of its names.
    std::atomic<int> otherAsked = 0;
    httplib::Server otherServer;
    otherServer.Get(".*", [&otherAsked](const auto&, auto&) { ++otherAsked; });
    // Port 0 asks for a free port. The direct request further down shows that a server on "::"
    // also answers at 127.0.0.1.
    const Listening other(otherServer, 0, "::");

    // There is no hosts file here, so only the app itself can know "localhost". The server
    // hears the name that the app was given, also after a relative redirect.
    const std::string port = std::to_string(service.port());
    const std::string numbered = "127.0.0.1:" + port;
    const std::string named = "localhost:" + port;
    const std::string local = "http://" + named;
    // One network is told the server's number and the other its name. They are not
    // interchangeable: the numbered one has to refuse the name below.
    const auto numberedNetwork = makeQtNetwork(service.url(""), {.bodyBytes = kBodyLimit});
    const auto namedNetwork = makeQtNetwork(local, {.bodyBytes = kBodyLimit});
    Phone numberedPhone({.network = numberedNetwork.get()});
    Phone namedPhone({.network = namedNetwork.get()});
    const LifetimeOwner page;
    const auto fetch = [&](Phone& phone, const std::string& address) {
        std::optional<Outcome> outcome;
        phone.platform().downloads.fetch({address}, "results.rss", page.lifetime(),
                                         [&outcome](Outcome arrived) { outcome = arrived; });
        while (!outcome) {
            Headless::processEvents(20ms);
            phone.frame();
        }
        return *outcome;
    };
    const auto redirectTo = [&](const std::string& origin, const std::string& target) {
        // Request encodes the target, so query characters within it stay part of the value.
        return Request{origin + "/redirect", {{"to", target}}}.address();
    };

    const struct {
        Phone& phone;
        std::string address;
        std::string host;
    } arrivals[] = {{numberedPhone, service.url("/good"), numbered},
                    {numberedPhone, redirectTo(service.url(""), service.url("/good")), numbered},
                    {numberedPhone, redirectTo(service.url(""), "/good"), numbered},
                    {namedPhone, local + "/good", named},
                    {namedPhone, redirectTo(local, local + "/good"), named},
                    {namedPhone, redirectTo(local, "/good"), named}};
    std::size_t expected = 0;
    for (const auto& each : arrivals) {
        Files& files = each.phone.platform().files;
        // Removed first, or the file of the round before would pass for this one's.
        files.remove("results.rss", Folder::Caches);
        EXPECT_EQ(fetch(each.phone, each.address), Outcome::Arrived) << each.address;
        EXPECT_EQ(files.read("results.rss", Folder::Caches), R"(["good"])") << each.address;
        const Words asked = hostsAsked();
        // The list grows across the rounds, so its length must go up by exactly one, and its last
        // entry then belongs to this round.
        ASSERT_EQ(asked.size(), ++expected) << each.address;
        EXPECT_EQ(asked.back(), each.host) << each.address;
    }

    // Linux takes 0.0.0.0 and ::ffff:127.0.0.1 to this machine, so a request that went there
    // would reach `service` or `other`.
    const std::string otherPort = std::to_string(other.port());
    Words refused{local + "/good",
                  "http://0.0.0.0:" + port + "/good",
                  "http://[::ffff:127.0.0.1]:" + port + "/good",
                  "http://192.0.2.20/good",
                  "http://[2001:db8::85]/good",
                  "http://3221226068/good",
                  "http://results.example:" + port + "/good",
                  "http://127.0.0.1.example/good",
                  "ftp://127.0.0.1:" + port + "/good"};
    for (const std::string scheme : {"http", "https"}) {
        for (const std::string host :
             {"127.0.0.1", "localhost", "[::1]", "[::ffff:127.0.0.1]", "0.0.0.0", "127.0.0.2"}) {
            // The host may be the right one here, but the port is that of the other service, so
            // being on this machine is not enough.
            refused.push_back(scheme + "://" + host + ":" + otherPort + "/good");
        }
    }
    Files& files = numberedPhone.platform().files;
    for (const std::string& address : refused) {
        // Tried directly and through a redirect from the allowed server, since a check of the
        // first address alone would miss the second way.
        for (const std::string& each : Words{address, redirectTo(service.url(""), address)}) {
            EXPECT_EQ(fetch(numberedPhone, each), Outcome::Failed) << each;
            EXPECT_EQ(files.read("results.rss", Folder::Caches), R"(["good"])") << each;
            EXPECT_EQ(hostsAsked().size(), expected) << each;
        }
    }
    EXPECT_EQ(otherAsked, 0);
    // Without this request the zero could also mean that the other server was not running.
    httplib::Client direct("127.0.0.1", other.port());
    direct.Get("/");
    EXPECT_EQ(otherAsked, 1) << "the other service must answer";

    // A secure address is looked up as usual; the name server knows of no such name.
    const std::string secure = "https://results.example:" + port + "/good";
    EXPECT_EQ(fetch(numberedPhone, secure), Outcome::Failed);
    EXPECT_EQ(hostsAsked().size(), expected);
    // Contains shows that lookups do reach this name server, so the lack of other names, such as
    // localhost, means that nothing asked for them.
    EXPECT_THAT(names.questions(), AllOf(Contains("results.example."), Each("results.example.")));
}

TEST_F(QtNetwork, ReachesNoOtherServiceOfThisMachineByANameThatLeadsHereButGoesElsewhere) {
    DRAWPULSE_ON_LOOPBACK_ONLY();
    // An address of a range for documentation stands for a server elsewhere.
    ASSERT_EQ(std::system("ip address add 192.0.2.1/32 dev lo"), 0);
    const NameServer names(
        NameServer::Addresses{{"vm.example.", "127.0.0.1"}, {"far.example.", "192.0.2.1"}});
    const Listening service(server, servicePort());
    Listener other;
    Listener far("192.0.2.1");
    // Ends a request after 500 ms when the other side accepts the connection but stays silent.
    network = makeQtNetwork(serviceAddress(), {.stall = 500ms});
    const std::string port = std::to_string(other.port());
    const auto redirectTo = [&](const std::string& target) {
        return Request{service.url("/redirect"), {{"to", target}}}.address();
    };

    // The name leads here directly and after a redirect. The other two are IPv6 addresses with the
    // zone "lo", where %25 is the encoded percent sign.
    for (const std::string& address :
         {"https://vm.example:" + port + "/", redirectTo("https://vm.example:" + port + "/"),
          "https://[::1%25lo]:" + port + "/", "https://[fe80::1%25lo]:" + port + "/"}) {
        EXPECT_FALSE(get(address)) << address;
    }
    // The service itself may be probed, so the refusal that follows is not one of probing as such.
    EXPECT_TRUE(probe(service.port()));
    EXPECT_FALSE(await<bool>([&](auto done) { network->probe("vm.example", other.port(), done); }));
    EXPECT_THAT(other.arrivals(), testing::IsEmpty());
    // The name was looked up, so the request was stopped by where it led and not by a failed
    // lookup.
    EXPECT_THAT(names.questions(), Contains("vm.example."));

    // A secure server elsewhere hears the start of a TLS handshake, which its silence ends.
    EXPECT_FALSE(get("https://far.example:" + std::to_string(far.port()) + "/"));
    // 0x16 marks a TLS handshake record and 0x03 is its major version. This one arrival shows that
    // an address elsewhere is still tried.
    EXPECT_THAT(far.arrivals(), ElementsAre(testing::StartsWith("\x16\x03")));
}

TEST_F(QtNetwork, TakesNoProxyThatTheEnvironmentNames) {
    const Listening service(server, servicePort());
    // Nothing listens on port 1, so a request sent through this proxy would fail.
    const ScopedVariables proxy("http_proxy", "http://127.0.0.1:1");
    const ScopedVariables exceptions("no_proxy", "");
    EXPECT_TRUE(get(service.url("/status/200")));
}

TEST_F(QtNetwork, ProbesPorts) {
    const Listening service(server, servicePort());
    EXPECT_TRUE(probe(service.port()));
    EXPECT_FALSE(probe(1));
    // 65,536 above an open port: cut to 16 bits it would be that port again, so the range has to
    // be checked before the number is narrowed.
    EXPECT_FALSE(probe(service.port() + 0x10000));
}

TEST_F(QtNetwork, ADeferredOneAsksNothingUntilItMayLoadAndThenAnswersAllThatWaited) {
    std::atomic<int> asked = 0;
    server.Get("/counted", [&asked](const auto&, Response& response) {
        ++asked;
        response.set_content("[]", "a/b");
    });
    const Listening service(server, servicePort());
    const DeferredNetwork deferred = makeDeferredQtNetwork(serviceAddress());
    std::vector<Body> bodies;
    std::vector<bool> probes;
    // Both questions are put before loading, so they and their callbacks have to be kept until
    // then.
    deferred.network->get(service.url("/counted"), [&](Body body) { bodies.push_back(body); });
    deferred.network->probe("127.0.0.1", service.port(),
                            [&](bool open) { probes.push_back(open); });
    // A request sent too early would have 100 ms to reach the server and be counted.
    for (int turn = 0; turn < 5; ++turn) Headless::processEvents(20ms);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(bodies.empty() && probes.empty());

    deferred.load();
    // Loading a second time must not send the waiting requests again.
    deferred.load();
    while (bodies.empty() || probes.empty()) Headless::processEvents(100ms);
    EXPECT_THAT(bodies, testing::ElementsAre("[]"));
    EXPECT_THAT(probes, testing::ElementsAre(true));
    // This goes through the fixture's own network, so the count of 2 below is one request from
    // each network.
    EXPECT_EQ(get(service.url("/counted")), "[]");
    EXPECT_EQ(asked, 2);
}

TEST_F(QtNetwork, AnswersNoOneOnceDestroyed) {
    const Listening service(server, servicePort());
    network->get(service.url("/status/200"), [](const Body&) { ADD_FAILURE(); });
    network->probe("127.0.0.1", service.port(), [](bool) { ADD_FAILURE(); });
    // Destroyed while both requests are under way; their callbacks must not run even though the
    // event loop turns afterwards.
    network.reset();
    Headless::processEvents(20ms);
}

}  // namespace
}  // namespace drawpulse
