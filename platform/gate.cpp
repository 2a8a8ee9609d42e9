#include "platform/gate.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/caseless.h"
#include "platform/loopback_port.h"

namespace drawpulse {
namespace {

using namespace std::chrono_literals;

/// How long a request's head may take to arrive, and a connection to open.
constexpr auto kHeadPatience = 30s;
constexpr auto kConnectPatience = 20s;
/// More than any request of the engine's or of the app's carries in its head.
constexpr std::size_t kMostHeadBytes = 64 << 10;
/// The first byte of a TLS record that carries a handshake.
constexpr unsigned char kTlsHandshake = 0x16;

constexpr std::string_view kRefusal =
    "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr std::string_view kTunnelOpen = "HTTP/1.1 200 Connection established\r\n\r\n";

/// Waits for `events` on `handle`, or for the gate to stop. Tells whether they came in time.
bool waitFor(int handle, short events, int stop, std::chrono::milliseconds patience) {
    std::array<pollfd, 2> waiting{pollfd{.fd = handle, .events = events, .revents = 0},
                                  pollfd{.fd = stop, .events = POLLIN, .revents = 0}};
    for (;;) {
        const int ready = poll(waiting.data(), waiting.size(), static_cast<int>(patience.count()));
        if (ready < 0 && errno == EINTR) continue;
        return ready > 0 && waiting[1].revents == 0 && waiting[0].revents != 0;
    }
}

/// Sends all of `bytes` on a handle that does not block, unless the gate stops first.
bool sendAll(int handle, std::string_view bytes, int stop) {
    while (!bytes.empty()) {
        const ssize_t sent = send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(handle, POLLOUT, stop, kConnectPatience)) return false;
        } else {
            return false;
        }
    }
    return true;
}

/// A relay passes on each piece as it comes, which the other side may be waiting for.
void sendsAtOnce(int handle) {
    const int yes = 1;
    setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
}

void closeHandle(int& handle) {
    if (handle >= 0) close(handle);
    handle = -1;
}

/// What a request asks the gate for.
struct Asked {
    /// A tunnel (CONNECT), or one plain http request.
    bool isTunnel = false;
    std::string host;
    int port = 0;
    /// For plain http: the request as the server takes it, up to the end of its head.
    std::string head;
};

/// The request's head, which ends with an empty line, read as the proxy's client writes it.
/// A plain request is sent on with its target as a server takes it, and the connection closes
/// after it: the next request on it may be for another server.
std::optional<Asked> readAsked(std::string_view head) {
    const std::size_t lineEnd = head.find("\r\n");
    const std::string_view line = head.substr(0, lineEnd);
    const std::size_t methodEnd = line.find(' ');
    const std::size_t targetEnd = line.find(' ', methodEnd + 1);
    if (methodEnd == std::string_view::npos || targetEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view method = line.substr(0, methodEnd);
    const std::string_view target = line.substr(methodEnd + 1, targetEnd - methodEnd - 1);
    Asked asked;
    asked.isTunnel = method == "CONNECT";
    const auto url = parseUrl((asked.isTunnel ? "https://" : "") + std::string(target));
    if (!url || url->host.empty() || (!asked.isTunnel && url->scheme != "http")) {
        return std::nullopt;
    }
    const auto port = portOf(*url);
    if (!port || (asked.isTunnel && !url->port)) return std::nullopt;
    asked.host = url->host;
    asked.port = *port;
    if (asked.isTunnel) return asked;

    // "http://host:port" and then the path, or nothing for "/".
    const std::size_t pathStart = target.find('/', std::string_view("http://").size());
    const std::string_view path =
        pathStart == std::string_view::npos ? "/" : target.substr(pathStart);
    asked.head.append(method).append(" ").append(path).append(line.substr(targetEnd));
    asked.head += "\r\n";
    for (std::string_view rest = head.substr(lineEnd + 2); !rest.starts_with("\r\n");) {
        const std::size_t end = rest.find("\r\n");
        const std::string_view field = rest.substr(0, end + 2);
        rest.remove_prefix(end + 2);
        if (!startsWithCaseless(field, "proxy-") && !startsWithCaseless(field, "connection:") &&
            !startsWithCaseless(field, "keep-alive:")) {
            asked.head.append(field);
        }
    }
    asked.head += "Connection: close\r\n\r\n";
    return asked;
}

/// An address as the gate connects to it, and its text as `mayReach` reads it: an IPv4 address
/// written in IPv6 is taken as itself.
struct Resolved {
    sockaddr_storage address{};
    socklen_t size = 0;
    std::string text;
};

std::optional<Resolved> resolvedFrom(const sockaddr* address) {
    Resolved resolved;
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address->sa_family == AF_INET) {
        sockaddr_in ipv4{};
        std::memcpy(&ipv4, address, sizeof ipv4);
        std::memcpy(&resolved.address, &ipv4, sizeof ipv4);
        resolved.size = sizeof ipv4;
        inet_ntop(AF_INET, &ipv4.sin_addr, text.data(), text.size());
    } else if (address->sa_family == AF_INET6) {
        sockaddr_in6 ipv6{};
        std::memcpy(&ipv6, address, sizeof ipv6);
        // An address with a zone belongs to a link of this machine's, which no rule names.
        if (ipv6.sin6_scope_id != 0) return std::nullopt;
        if (IN6_IS_ADDR_V4MAPPED(&ipv6.sin6_addr)) {
            constexpr std::size_t kIpv4Start = 12;
            sockaddr_in ipv4{};
            ipv4.sin_family = AF_INET;
            ipv4.sin_port = ipv6.sin6_port;
            std::memcpy(&ipv4.sin_addr, ipv6.sin6_addr.s6_addr + kIpv4Start, sizeof ipv4.sin_addr);
            return resolvedFrom(reinterpret_cast<const sockaddr*>(&ipv4));
        }
        std::memcpy(&resolved.address, &ipv6, sizeof ipv6);
        resolved.size = sizeof ipv6;
        inet_ntop(AF_INET6, &ipv6.sin6_addr, text.data(), text.size());
    } else {
        return std::nullopt;
    }
    resolved.text = text.data();
    return resolved;
}

/// The addresses that `getaddrinfo` finds for `host`, a name or a number.
std::vector<Resolved> lookUp(const std::string& host, int port, int flags) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return {};
    std::vector<Resolved> addresses;
    for (const addrinfo* each = found; each; each = each->ai_next) {
        if (auto resolved = resolvedFrom(each->ai_addr)) addresses.push_back(std::move(*resolved));
    }
    freeaddrinfo(found);
    return addresses;
}

/// A name's lookup, which may take as long as the resolver waits for its servers: the passage
/// that asked for it leaves it behind when the gate stops.
struct Lookup {
    std::string host;
    int port = 0;
    std::mutex mutex;
    std::vector<Resolved> found;
    int done = eventfd(0, EFD_CLOEXEC);
    Lookup() = default;
    Lookup(const Lookup&) = delete;
    Lookup& operator=(const Lookup&) = delete;
    ~Lookup() { closeHandle(done); }
};

/// The addresses of `host`, or none where the gate stops first. "localhost" and the names under
/// it are always this machine, and looked up nowhere; a host with a zone is none.
std::vector<Resolved> resolve(const std::string& asked, int port, int stop) {
    std::string host = plainHost(asked);
    if (host.find('%') != std::string::npos) return {};
    if (isLocalhostName(host)) host = "127.0.0.1";
    if (auto numbered = lookUp(host, port, AI_NUMERICHOST); !numbered.empty()) return numbered;

    const auto lookup = std::make_shared<Lookup>();
    lookup->host = host;
    lookup->port = port;
    if (lookup->done < 0) return {};
    std::thread([lookup] {
        auto found = lookUp(lookup->host, lookup->port, 0);
        {
            const std::lock_guard lock(lookup->mutex);
            lookup->found = std::move(found);
        }
        eventfd_write(lookup->done, 1);
    }).detach();
    if (!waitFor(lookup->done, POLLIN, stop, kConnectPatience)) return {};
    const std::lock_guard lock(lookup->mutex);
    return lookup->found;
}

/// The service's host as the gate reads an address that it resolved, where it is numeric or
/// "localhost", and else as it stands.
Url asConnected(Url service) {
    if (isThisMachine(service.host)) {
        const auto addresses = resolve(service.host, portOf(service).value_or(0), -1);
        if (!addresses.empty()) service.host = addresses.front().text;
    }
    return service;
}

/// Whether the gate may connect to `host`, a name or an address that it resolved. A tunnel may
/// carry https, or whatever the service's own address takes, such as a plain WebSocket.
bool admits(const Asked& asked, const std::string& host, const Url& service) {
    const Url url{.scheme = asked.isTunnel ? "https" : "http",
                  .host = host,
                  .port = asked.port,
                  .path = {},
                  .query = {}};
    if (mayReach(url, service)) return true;
    Url asService = url;
    asService.scheme = service.scheme;
    return asked.isTunnel && mayReach(asService, service);
}

/// Opens a connection to `resolved`, which does not block, in time. -1 where it cannot.
int connectTo(const Resolved& resolved, int stop) {
    int handle = socket(resolved.address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (handle < 0) return -1;
    sendsAtOnce(handle);
    const auto* address = reinterpret_cast<const sockaddr*>(&resolved.address);
    if (connect(handle, address, resolved.size) != 0) {
        int error = errno;
        socklen_t size = sizeof error;
        if (error != EINPROGRESS || !waitFor(handle, POLLOUT, stop, kConnectPatience) ||
            getsockopt(handle, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
            closeHandle(handle);
        }
    }
    return handle;
}

/// Carries bytes both ways until the server has ended or the gate stops. Where `needsTls`, the
/// client's first bytes must open a TLS handshake, or nothing of them is passed on.
void relay(int client, int server, int stop, bool needsTls) {
    std::array<pollfd, 3> waiting{pollfd{.fd = client, .events = POLLIN, .revents = 0},
                                  pollfd{.fd = server, .events = POLLIN, .revents = 0},
                                  pollfd{.fd = stop, .events = POLLIN, .revents = 0}};
    std::array<char, 64 << 10> buffer{};
    bool isFirst = true;
    for (;;) {
        if (poll(waiting.data(), waiting.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (waiting[2].revents != 0) return;
        for (std::size_t side = 0; side < 2; ++side) {
            if (waiting[side].fd < 0 || waiting[side].revents == 0) continue;
            const bool isClient = side == 0;
            const int from = isClient ? client : server;
            const int to = isClient ? server : client;
            const ssize_t got = recv(from, buffer.data(), buffer.size(), 0);
            if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
            // Once the server has ended, the client has had all that it will get.
            if (got <= 0 && !isClient) return;
            if (got <= 0) {
                waiting[0].fd = -1;
                shutdown(server, SHUT_WR);
                continue;
            }
            if (isClient && std::exchange(isFirst, false) && needsTls &&
                static_cast<unsigned char>(buffer[0]) != kTlsHandshake) {
                return;
            }
            if (!sendAll(to, {buffer.data(), static_cast<std::size_t>(got)}, stop)) return;
        }
    }
}

/// The head of a request and what came after it, read from the client in time.
std::optional<std::pair<std::string, std::string>> readHead(int client, int stop) {
    std::string read;
    std::array<char, 4096> buffer{};
    const auto deadline = std::chrono::steady_clock::now() + kHeadPatience;
    for (;;) {
        if (const std::size_t end = read.find("\r\n\r\n"); end != std::string::npos) {
            return std::pair(read.substr(0, end + 4), read.substr(end + 4));
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (read.size() > kMostHeadBytes || left <= 0ms || !waitFor(client, POLLIN, stop, left)) {
            return std::nullopt;
        }
        const ssize_t got = recv(client, buffer.data(), buffer.size(), 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (got <= 0) return std::nullopt;
        read.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

struct EngineGate {
    std::mutex mutex;
    std::string service;
    std::optional<int> port;
    std::unique_ptr<Gate> gate;
};

/// Never destroyed: the engine may connect until the process ends.
EngineGate& engineGate() {
    static auto* const kept = new EngineGate;
    return *kept;
}

}  // namespace

Gate::Gate(const Url& service, int port)
    : service_(service),
      connectedService_(asConnected(service)),
      listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)),
      stop_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    const int yes = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    constexpr int kWaitingConnections = 64;
    if (listener_ < 0 || stop_ < 0 ||
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        setsockopt(listener_, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes) != 0 ||
        bind(listener_, generic, size) != 0 || listen(listener_, kWaitingConnections) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        return;
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptEach(); });
}

Gate::~Gate() {
    if (stop_ >= 0) eventfd_write(stop_, 1);
    if (acceptor_.joinable()) acceptor_.join();
    std::map<int, std::thread> passages;
    {
        const std::lock_guard lock(mutex_);
        passages.swap(passages_);
    }
    for (auto& [ticket, passage] : passages) passage.join();
    closeHandle(listener_);
    closeHandle(stop_);
}

void Gate::acceptEach() {
    while (waitFor(listener_, POLLIN, stop_, std::chrono::milliseconds(-1))) {
        const int client = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        reapFinished();
        if (client < 0) continue;
        sendsAtOnce(client);
        const std::lock_guard lock(mutex_);
        const int ticket = ++lastPassage_;
        passages_.emplace(ticket, std::thread([this, client, ticket] {
                              pass(client);
                              const std::lock_guard finishing(mutex_);
                              finished_.push_back(ticket);
                          }));
    }
}

void Gate::reapFinished() {
    std::vector<std::thread> ended;
    {
        const std::lock_guard lock(mutex_);
        for (const int ticket : std::exchange(finished_, {})) {
            if (auto passage = passages_.extract(ticket))
                ended.push_back(std::move(passage.mapped()));
        }
    }
    for (std::thread& each : ended) each.join();
}

void Gate::pass(int client) {
    int server = -1;
    std::string connected;
    const auto head = readHead(client, stop_);
    const auto asked = head ? readAsked(head->first) : std::nullopt;
    // The address as it is written first, as the app's own downloads and the request guard read
    // it, before any name is looked up; then each address that it leads to.
    if (asked && admits(*asked, asked->host, service_)) {
        for (const Resolved& each : resolve(asked->host, asked->port, stop_)) {
            if (!admits(*asked, each.text, connectedService_)) continue;
            server = connectTo(each, stop_);
            connected = each.text;
            if (server >= 0) break;
        }
    }
    if (server < 0) {
        sendAll(client, kRefusal, stop_);
    } else if (asked->isTunnel) {
        // Anywhere but at the service's own address, a tunnel carries TLS alone.
        const bool needsTls = !isThisMachine(connected);
        const std::string& early = head->second;
        if ((!needsTls || early.empty() ||
             static_cast<unsigned char>(early.front()) == kTlsHandshake) &&
            sendAll(client, kTunnelOpen, stop_) && sendAll(server, early, stop_)) {
            relay(client, server, stop_, needsTls && early.empty());
        }
    } else if (sendAll(server, asked->head + head->second, stop_)) {
        relay(client, server, stop_, false);
    }
    closeHandle(server);
    closeHandle(client);
}

std::optional<int> holdEngineGate(const std::string& service) {
    EngineGate& kept = engineGate();
    const std::lock_guard lock(kept.mutex);
    if (!kept.port) kept.port = holdLoopbackPort(true);
    kept.service = service;
    return kept.port;
}

void openEngineGate() {
    EngineGate& kept = engineGate();
    const std::lock_guard lock(kept.mutex);
    if (kept.gate || !kept.port) return;
    kept.gate = std::make_unique<Gate>(parseUrl(kept.service).value_or(Url{}), *kept.port);
}

}  // namespace drawpulse
