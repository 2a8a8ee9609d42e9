/*
 * Sends raw proxy requests to a `Gate` and checks both ends: the answer the client gets and the
 * bytes that reach the listeners behind. Each test first calls `DRAWPULSE_ON_LOOPBACK_ONLY`, then
 * sets up names and listeners, and builds the gate last, because its URL needs the port the
 * service listener got. A refusal counts only if the client reads a 403 and the listener has had
 * no connection.
 */
#include "platform/gate.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/support/listener.h"
#include "tests/support/loopback_only.h"
#include "tests/support/phone.h"

namespace drawpulse {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// A client of the gate, which sends `request` and reads the answer's head.
class Client {
public:
    Client(int gatePort, const std::string& request) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(gatePort));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The request is sent only once the connection stands. `MSG_NOSIGNAL` turns a closed peer
        // into an error, where `SIGPIPE` would end the whole test program.
        if (connect(handle_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::send(handle_, request.data(), request.size(), MSG_NOSIGNAL) < 0) {
            throw std::runtime_error("cannot reach the gate");
        }
    }
    // The socket has one owner; a copy would close the same handle twice.
    Client(Client&) = delete;
    Client& operator=(Client&) = delete;
    ~Client() { close(handle_); }

    /// Waits for it, for some seconds at most.
    const std::string& answer() {
        // Reading byte by byte stops exactly at the blank line, so nothing that follows the head
        // is taken from the socket.
        std::array<char, 1> byte{};
        pollfd waiting{.fd = handle_, .events = POLLIN, .revents = 0};
        // Each byte has its own wait of up to 10 seconds. A timeout, an error or a closed
        // connection also ends the loop, and the caller then gets the part that came, perhaps an
        // empty string. A second call after a whole head returns at once.
        while (!answer_.ends_with("\r\n\r\n") && poll(&waiting, 1, 10'000) > 0 &&
               recv(handle_, byte.data(), 1, 0) == 1) {
            answer_ += byte[0];
        }
        return answer_;
    }
    // Failure is ignored, since the gate may already have closed a connection that it refused.
    void send(const std::string& bytes) const {
        ::send(handle_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

private:
    int handle_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string answer_;
};

std::string tunnelTo(const std::string& host, int port) {
    const std::string target = host + ":" + std::to_string(port);
    return "CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n\r\n";
}

// A proxy is asked with the whole URL in the request line. `Proxy-Connection` is there so that a
// test can see it dropped on the way to the service.
std::string plainTo(const std::string& host, int port, const std::string& path = "/") {
    const std::string origin = host + ":" + std::to_string(port);
    return "GET http://" + origin + path + " HTTP/1.1\r\nHost: " + origin +
           "\r\nProxy-Connection: keep-alive\r\nAccept: */*\r\n\r\n";
}

/// Waits a little for what a listener has had by then.
std::vector<std::string> arrivalsAfterAWhile(Listener& listener) {
    // That nothing arrives cannot be waited for, so a stray connection gets this long to show
    // itself.
    std::this_thread::sleep_for(50ms);
    return listener.arrivals();
}

// Begins as a TLS record does but is no complete hello; it is still enough for the gate to carry
// it elsewhere, as the second test shows.
constexpr const char* kClientHello = "\x16\x03\x01 hello";

TEST(Gate, ReachesNoOtherServiceOfThisMachineByAnyNameOrSpelling) {
    DRAWPULSE_ON_LOOPBACK_ONLY();
    const NameServer names(
        NameServer::Addresses{{"vm.example.", "127.0.0.1"}, {"remote.example.", "192.0.2.1"}});
    Listener service("127.0.0.1");
    // Stands for another service of the machine, on a port that the gate's URL does not name.
    Listener other;
    const Gate gate(*parseUrl("http://127.0.0.1:" + std::to_string(service.port())));
    ASSERT_TRUE(gate.port());

    // Many of these are one address written differently: 2130706433 is 127 × 2^24 + 1, which is
    // also `0x7f000001` and, in octal, `017700000001`; `127.1` leaves out the zeros in the middle.
    // `%25` is a percent sign encoded for a URL, before the name of an interface.
    const std::string hosts[] = {"127.0.0.1",
                                 "127.1",
                                 "2130706433",
                                 "0x7f000001",
                                 "017700000001",
                                 "[::1]",
                                 "[::ffff:127.0.0.1]",
                                 "[::ffff:7f00:1]",
                                 "0.0.0.0",
                                 "0",
                                 "[::]",
                                 "127.0.0.2",
                                 "localhost",
                                 "LocalHost.",
                                 "a.localhost",
                                 "vm.example",
                                 "[::1%25lo]",
                                 "[::1%lo]",
                                 "[fe80::1%25lo]"};
    // 19 hosts, each asked for by tunnel and by plain request, make 38 connections, and each must
    // be refused.
    for (const std::string& host : hosts) {
        for (const std::string& request :
             {tunnelTo(host, other.port()), plainTo(host, other.port())}) {
            Client client(*gate.port(), request);
            EXPECT_THAT(client.answer(), StartsWith("HTTP/1.1 403 ")) << request;
            // Sent after the refusal: a gate that answered 403 and still passed bytes on would be
            // found out by the arrivals below.
            client.send(kClientHello);
        }
    }
    // Of the service's own port under another name, which as written is another address.
    for (const std::string& request :
         {plainTo("localhost", service.port()), tunnelTo("localhost", service.port()),
          plainTo("[::ffff:127.0.0.1]", service.port()), plainTo("[::1]", service.port()),
          plainTo("0.0.0.0", service.port())}) {
        Client client(*gate.port(), request);
        EXPECT_THAT(client.answer(), StartsWith("HTTP/1.1 403 ")) << request;
    }
    // A connection that brings no bytes is listed as an empty string, as the next test shows, so
    // an empty list means that nobody connected at all.
    EXPECT_THAT(arrivalsAfterAWhile(other), IsEmpty());
    EXPECT_THAT(service.arrivals(), IsEmpty());
    // The name was asked, and its answer refused; a plain address elsewhere is looked up nowhere.
    EXPECT_THAT(names.questions(), testing::Contains("vm.example."));
    // Plain HTTP to another machine is refused by name and by address alike, and the name is
    // refused before it is looked up.
    for (const char* host : {"remote.example", "192.0.2.1"}) {
        Client client(*gate.port(), plainTo(host, 80));
        EXPECT_THAT(client.answer(), StartsWith("HTTP/1.1 403 ")) << host;
    }
    EXPECT_THAT(names.questions(), testing::Not(testing::Contains("remote.example.")));
}

TEST(Gate, CarriesWhatTheServiceAndHttpsElsewhereAreSent) {
    DRAWPULSE_ON_LOOPBACK_ONLY();
    // An address of a range for documentation stands for a server elsewhere.
    ASSERT_EQ(std::system("ip address add 192.0.2.1/32 dev lo"), 0);
    const NameServer names(NameServer::Addresses{{"remote.example.", "192.0.2.1"}});
    Listener service("127.0.0.1");
    // Listening here works only after the address has been added to the loopback interface above.
    Listener elsewhere("192.0.2.1");
    const Gate gate(*parseUrl("http://localhost:" + std::to_string(service.port())));
    ASSERT_TRUE(gate.port());

    {
        Client plain(*gate.port(), plainTo("localhost", service.port(), "/a?b=c"));
        // The service gets only the path in the request line. `Proxy-Connection` is gone, and
        // `Connection: close` has been added.
        EXPECT_THAT(
            arrivalsAfterAWhile(service),
            ElementsAre("GET /a?b=c HTTP/1.1\r\nHost: localhost:" + std::to_string(service.port()) +
                        "\r\nAccept: */*\r\nConnection: close\r\n\r\n"));
    }
    // The host is compared without regard to case.
    for (const std::string host : {"localhost", "LOCALHOST"}) {
        Client tunnel(*gate.port(), tunnelTo(host, service.port()));
        EXPECT_EQ(tunnel.answer(), "HTTP/1.1 200 Connection established\r\n\r\n");
        // Not TLS, yet carried, because this tunnel leads to the gate's own service.
        tunnel.send("GET /socket HTTP/1.1\r\n\r\n");
    }
    for (const std::string host : {"192.0.2.1", "remote.example"}) {
        Client tunnel(*gate.port(), tunnelTo(host, elsewhere.port()));
        EXPECT_EQ(tunnel.answer(), "HTTP/1.1 200 Connection established\r\n\r\n") << host;
        tunnel.send(kClientHello);
    }
    {
        // Elsewhere, a tunnel takes TLS alone.
        Client tunnel(*gate.port(), tunnelTo("192.0.2.1", elsewhere.port()));
        // The tunnel reaches the listener before its first bytes are judged, so it leaves an empty
        // arrival, the last one expected below.
        tunnel.send("GET / HTTP/1.1\r\n\r\n");
    }
    {
        Client plain(*gate.port(), plainTo("192.0.2.1", elsewhere.port()));
        EXPECT_THAT(plain.answer(), StartsWith("HTTP/1.1 403 "));
    }
    // The plain request from the start is among the arrivals too, so only the tunnelled ones are
    // counted, one for each spelling of the host.
    EXPECT_THAT(arrivalsAfterAWhile(service),
                testing::Contains("GET /socket HTTP/1.1\r\n\r\n").Times(2));
    EXPECT_THAT(elsewhere.arrivals(), ElementsAre(kClientHello, kClientHello, ""));
}

}  // namespace
}  // namespace drawpulse
