#include "platform/qt/qt_network.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <cstdint>
#include <map>
#include <utility>

#include "platform/url.h"

namespace drawpulse {
namespace {

using Body = std::optional<std::string>;

/// On a plain connection that it knows to be direct, Qt reads unbuffered, and then now and again
/// takes a body that breaks off for a whole one. Leaving the question open keeps the buffer.
class BufferingProxyFactory : public QNetworkProxyFactory {
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        QList<QNetworkProxy> proxies = proxyForQuery(query);
        if (query.url().scheme() == u"http" && proxies.first().type() == QNetworkProxy::NoProxy) {
            return {QNetworkProxy(QNetworkProxy::DefaultProxy)};
        }
        return proxies;
    }
};

/// As many as Qt itself would follow.
constexpr int kMostRedirects = 50;

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// Where a redirect of the reply to `asked` leads. A relative one is taken against the address
/// that was asked for, which may name "localhost" where the reply's own holds the number.
std::optional<QUrl> targetOf(const QNetworkReply& reply, const QUrl& asked) {
    const QUrl location = reply.attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (location.isEmpty()) return std::nullopt;
    return asked.resolved(location);
}

/// What a download keeps to.
struct Rules {
    Url service;
    NetworkLimits limits;
};

/// Qt's own defaults see to it that certificates are verified and that loopback takes no proxy.
/// Each address, the first and those of redirects, must be one that the app may reach, or the
/// download ends before anything is looked up or sent.
void download(QNetworkAccessManager& manager, const QUrl& url, const Rules& rules,
              const Network::Completion& done, int redirectsLeft = kMostRedirects) {
    const auto parsed = parseUrl(url.toString(QUrl::FullyEncoded).toStdString());
    if (!parsed || !mayReach(*parsed, rules.service)) return done(std::nullopt);
    const NetworkLimits& limits = rules.limits;

    QNetworkRequest request(url);
    if (parsed->host == "localhost") {
        // Always this machine, so no resolver is asked; the server still hears the name.
        QUrl direct = url;
        direct.setHost("127.0.0.1");
        request.setUrl(direct);
        const QString port = url.port() < 0 ? "" : ":" + QString::number(url.port());
        request.setRawHeader("Host", ("localhost" + port).toUtf8());
        request.setPeerVerifyName("localhost");
    }
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(limits.stall.count()));
    QNetworkReply* reply = manager.get(request);

    const auto limit = static_cast<qint64>(limits.bodyBytes);
    const auto body = std::make_shared<QByteArray>();
    const auto readWithinLimit = [reply, body, limit] {
        if (reply->isReadable()) *body += reply->read(limit + 1 - body->size());
        return body->size() <= limit;
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, readWithinLimit] {
        if (!readWithinLimit()) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [=, &manager, &rules] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool whole = reply->error() == QNetworkReply::NoError && readWithinLimit();
        if (whole && isRedirect(status)) {
            const auto target = redirectsLeft > 0 ? targetOf(*reply, url) : std::nullopt;
            if (!target) return done(std::nullopt);
            return download(manager, *target, rules, done, redirectsLeft - 1);
        }
        done(whole && status / 100 == 2 ? Body(body->toStdString()) : std::nullopt);
    });
}

void knock(QObject& parent, const QString& host, int port, std::chrono::milliseconds patience,
           const std::function<void(bool)>& done) {
    if (!std::in_range<quint16>(port)) return done(false);

    auto* socket = new QTcpSocket(&parent);
    const auto finish = [socket, done] {
        done(socket->state() == QTcpSocket::ConnectedState);
        socket->deleteLater();
    };
    QObject::connect(socket, &QTcpSocket::connected, socket, finish);
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, finish);
    QTimer::singleShot(patience, socket, finish);
    socket->connectToHost(host, port);
}

/// Works on a thread of its own, where loading TLS and the certificates holds up no frame.
class QtNetwork : public Network {
public:
    explicit QtNetwork(const Rules& rules) : rules_(rules), worker_(new QObject) {
        worker_->moveToThread(&thread_);
        QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
        thread_.start();
    }

    ~QtNetwork() override {
        thread_.quit();
        thread_.wait();
    }

    void get(const std::string& address, Completion done) override {
        QMetaObject::invokeMethod(worker_, [this, address, answer = relayed(std::move(done))] {
            if (!manager_) {
                manager_ = new QNetworkAccessManager(worker_);
                manager_->setProxyFactory(new BufferingProxyFactory);
            }
            download(*manager_, QUrl(QString::fromStdString(address)), rules_, answer);
        });
    }

    void probe(const std::string& host, int port, std::function<void(bool)> done) override {
        auto answer =
            relayed([done = std::move(done)](const Body& open) { done(open.has_value()); });
        QMetaObject::invokeMethod(worker_, [this, host, port, answer = std::move(answer)] {
            knock(*worker_, QString::fromStdString(host), port, rules_.limits.probe,
                  [answer](bool open) { answer(open ? Body("") : std::nullopt); });
        });
    }

private:
    /// Keeps `done`, and all that it holds, on this thread. The worker gets a stand-in, of whose
    /// calls only the first counts.
    Completion relayed(Completion done) {
        waiting_.emplace(++lastTicket_, std::move(done));
        return [this, ticket = lastTicket_](Body body) {
            QMetaObject::invokeMethod(&home_, [this, ticket, body = std::move(body)]() mutable {
                if (const auto entry = waiting_.extract(ticket)) entry.mapped()(std::move(body));
            });
        };
    }

    const Rules rules_;
    std::map<std::uint64_t, Completion> waiting_;
    std::uint64_t lastTicket_ = 0;
    QObject home_;
    QThread thread_;
    /// These two belong to the thread, and end with it.
    QObject* worker_;
    QNetworkAccessManager* manager_ = nullptr;
};

}  // namespace

std::unique_ptr<Network> makeQtNetwork(const std::string& service, const NetworkLimits& limits) {
    return std::make_unique<QtNetwork>(
        Rules{.service = parseUrl(service).value_or(Url{}), .limits = limits});
}

}  // namespace drawpulse
