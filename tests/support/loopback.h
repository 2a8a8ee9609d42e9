#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "tests/support/service_port.h"

namespace drawpulse {

/// Serves on a loopback port for as long as it lives: a free one, or the one given, such as
/// `servicePort()`. Only one server at a time may take a port that is given.
class Listening {
public:
    explicit Listening(httplib::Server& server, int port = 0, const char* host = "127.0.0.1")
        : server_(server.set_keep_alive_max_count(1)),
          port_(bound(server, port, host)),
          thread_([&server] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Listening() {
        server_.stop();
        thread_.join();
    }

    int port() const { return port_; }
    std::string url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    static int bound(httplib::Server& server, int port, const char* host) {
        if (port == 0) return server.bind_to_any_port(host);
        if (!server.bind_to_port(host, port)) {
            throw std::runtime_error("cannot listen at port " + std::to_string(port));
        }
        return port;
    }

    httplib::Server& server_;
    int port_;
    std::thread thread_;
};

using Paths = std::set<std::string>;

/// A server on loopback that loopback-only tests reach under addresses that the app refuses,
/// 0.0.0.0 and ::ffff:127.0.0.1 among them, which Linux takes to this machine, and "localhost",
/// where the site is the results service under its number. It tells the paths
/// that were asked for under each name, and serves pages, red where none is given.
class Site {
public:
    /// Serves over https when `server` is an `httplib::SSLServer`, at a free port or the one given.
    explicit Site(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>(),
                  int port = 0, const char* host = "127.0.0.1")
        : server_(std::move(server)),
          scheme_(dynamic_cast<httplib::SSLServer*>(server_.get()) ? "https" : "http") {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            const std::string host = request.get_header_value("Host");
            asked_[host.substr(0, host.rfind(':'))].insert(request.path);
            ++times_[request.path];
            if (const auto moved = redirects_.find(request.path); moved != redirects_.end()) {
                response.set_redirect(moved->second);
            } else if (request.path == "/redirect") {
                response.set_redirect(request.get_param_value("to"),
                                      request.has_param("status")
                                          ? std::stoi(request.get_param_value("status"))
                                          : 302);
            } else if (const auto page = pages_.find(request.path); page != pages_.end()) {
                response.set_content(page->second.first, page->second.second);
            } else {
                response.set_content("<body style='background: red'>", "text/html");
            }
        };
        server_->Get(".*", answer);
        server_->Post(".*", answer);
        listening_.emplace(*server_, port, host);
    }

    void serve(const std::string& path, const std::string& body,
               const std::string& type = "text/html") {
        const std::lock_guard lock(mutex_);
        pages_[path] = {body, type};
    }

    /// Answers `path` with a redirect to `target`, or with an empty one as before.
    void redirect(const std::string& path, const std::string& target) {
        const std::lock_guard lock(mutex_);
        if (target.empty()) {
            redirects_.erase(path);
        } else {
            redirects_[path] = target;
        }
    }
    /// Forgets what was asked for.
    void forget() {
        const std::lock_guard lock(mutex_);
        asked_.clear();
        times_.clear();
    }

    std::string origin(const std::string& host = "127.0.0.1") const {
        return scheme_ + "://" + host + ":" + std::to_string(listening_->port());
    }
    /// Where the app must not go, the site's own port under other names among them.
    std::vector<std::string> strangers() const {
        return {origin("0.0.0.0"), origin("[::ffff:127.0.0.1]"), origin("stranger.example"),
                origin("localhost")};
    }
    Paths askedOf(const std::string& host) const {
        const std::lock_guard lock(mutex_);
        const auto paths = asked_.find(host);
        return paths == asked_.end() ? Paths{} : paths->second;
    }
    /// How often the path was asked for, under any name.
    int timesAsked(const std::string& path) const {
        const std::lock_guard lock(mutex_);
        const auto times = times_.find(path);
        return times == times_.end() ? 0 : times->second;
    }
    Paths askedOfAnyName() const {
        const std::lock_guard lock(mutex_);
        Paths paths;
        for (const auto& [host, asked] : asked_) paths.insert(asked.begin(), asked.end());
        return paths;
    }
    /// Every name but 127.0.0.1.
    Paths askedOfStrangers() const {
        const std::lock_guard lock(mutex_);
        Paths paths;
        for (const auto& [host, asked] : asked_) {
            if (host != "127.0.0.1") paths.insert(asked.begin(), asked.end());
        }
        return paths;
    }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    mutable std::mutex mutex_;
    std::map<std::string, std::pair<std::string, std::string>> pages_;
    std::map<std::string, std::string> redirects_;
    std::map<std::string, Paths> asked_;
    std::map<std::string, int> times_;
    std::optional<Listening> listening_;
};

inline std::unique_ptr<httplib::Server> serverWithSelfSignedCertificate() {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    X509_NAME* name = X509_get_subject_name(certificate);
    const unsigned char host[] = "127.0.0.1";
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key.get());
    X509_sign(certificate, key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace drawpulse
