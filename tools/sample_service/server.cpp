#include "tools/sample_service/server.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include <httplib.h>
#include <sys/socket.h>

#include "tools/sample_service/answers.h"

namespace drawpulse::sample_service {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

}  // namespace

struct Server::Listener {
    httplib::Server http;
    socket_t socket = INVALID_SOCKET;
    std::string url;
    std::atomic<bool> finished = false;
    std::jthread thread;

    /// The port that was bound, or -1.
    int bind(int port) {
        // In place of the default SO_REUSEPORT, with which two servers would share a port.
        http.set_socket_options([this](socket_t created) {
            const int on = 1;
            setsockopt(created, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            socket = created;
        });
        if (port == 0) return http.bind_to_any_port(kLoopback);
        return http.bind_to_port(kLoopback, port) ? port : -1;
    }

    void respond(const httplib::Request& request, httplib::Response& response) const {
        const Answer reply = answer({.path = request.path,
                                     .query = {request.params.begin(), request.params.end()},
                                     .origin = url,
                                     .now = std::time(nullptr)});
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    }
};

Server::Server(int port) : listener_(std::make_unique<Listener>()) {
    Listener& listener = *listener_;
    listener.http.set_tcp_nodelay(true);
    // Stopping waits for every open connection, so none is kept after its answer, and one that
    // asks nothing is soon dropped.
    listener.http.set_keep_alive_max_count(1).set_keep_alive_timeout(1);
    listener.http.Get(".*",
                      [&listener](const httplib::Request& request, httplib::Response& response) {
                          listener.respond(request, response);
                      });

    const int bound = listener.bind(port);
    if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    // The library's backlog of five is too short for the app's burst of requests at start-up.
    listen(listener.socket, SOMAXCONN);
    listener.url = std::string{"http://"} + kLoopback + ":" + std::to_string(bound);

    listener.thread = std::jthread([&listener] {
        listener.http.listen_after_bind();
        listener.finished = true;
    });
    // A stop is lost on a server that is not running yet.
    while (!listener.http.is_running() && !listener.finished) std::this_thread::yield();
}

Server::~Server() {
    listener_->http.stop();
}

std::string Server::url() const {
    return listener_->url;
}

}  // namespace drawpulse::sample_service
