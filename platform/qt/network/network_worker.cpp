#include "platform/qt/network/network_worker.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

#include "platform/url.h"

namespace drawpulse {
namespace {

using Body = std::optional<std::string>;

/// Everything goes through the gate, which connects only where the app may go.
QNetworkProxy gateAt(int port) {
    return {QNetworkProxy::HttpProxy, "127.0.0.1", static_cast<quint16>(port)};
}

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

/// Qt's own defaults see to it that certificates are verified. Each address, the first and those
/// of redirects, must be one that the app may reach, or the download ends before anything is
/// looked up or sent; the gate then decides again on the address that the name leads to.
void download(QNetworkAccessManager& manager, const QUrl& url, const Url& service,
              NetworkLimits limits, const Network::Completion& done,
              int redirectsLeft = kMostRedirects) {
    const auto parsed = parseUrl(url.toString(QUrl::FullyEncoded).toStdString());
    if (!parsed || !mayReach(*parsed, service)) return done(std::nullopt);

    // The gate, not Qt, looks each name up, and "localhost" not at all.
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(limits.stall.count()));
    QNetworkReply* reply = manager.get(request);

    const auto limit = static_cast<qint64>(limits.bodyBytes);
    const auto body = std::make_shared<QByteArray>();
    // No more than has come: Qt 6.8 takes room for as much as is asked for, and keeps it.
    const auto readWithinLimit = [reply, body, limit] {
        if (reply->isReadable()) {
            *body += reply->read(std::min(limit + 1 - body->size(), reply->bytesAvailable()));
        }
        return body->size() <= limit;
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, readWithinLimit] {
        if (!readWithinLimit()) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [=, &manager] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool whole = reply->error() == QNetworkReply::NoError && readWithinLimit();
        if (whole && isRedirect(status)) {
            const auto target = redirectsLeft > 0 ? targetOf(*reply, url) : std::nullopt;
            if (!target) return done(std::nullopt);
            return download(manager, *target, service, limits, done, redirectsLeft - 1);
        }
        done(whole && status / 100 == 2 ? Body(body->toStdString()) : std::nullopt);
    });
}

void knock(QObject& parent, int gatePort, const QString& host, int port,
           std::chrono::milliseconds patience, const std::function<void(bool)>& done) {
    if (!std::in_range<quint16>(port)) return done(false);

    auto* socket = new QTcpSocket(&parent);
    socket->setProxy(gateAt(gatePort));
    const auto finish = [socket, done] {
        done(socket->state() == QTcpSocket::ConnectedState);
        socket->deleteLater();
    };
    QObject::connect(socket, &QTcpSocket::connected, socket, finish);
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, finish);
    QTimer::singleShot(patience, socket, finish);
    socket->connectToHost(host, port);
}

}  // namespace

void drawpulseDownload(QObject& worker, int gatePort, const std::string& address,
                       const Url& service, const NetworkLimits& limits,
                       const std::function<void(std::optional<std::string>)>& done) {
    // One for the thread, which ends with it.
    auto* manager = worker.findChild<QNetworkAccessManager*>(QString(), Qt::FindDirectChildrenOnly);
    if (!manager) {
        manager = new QNetworkAccessManager(&worker);
        manager->setProxy(gateAt(gatePort));
    }
    download(*manager, QUrl(QString::fromStdString(address)), service, limits, done);
}

void drawpulseKnock(QObject& worker, int gatePort, const std::string& host, int port,
                    std::chrono::milliseconds patience, const std::function<void(bool)>& done) {
    knock(worker, gatePort, QString::fromStdString(host), port, patience, done);
}

}  // namespace drawpulse
