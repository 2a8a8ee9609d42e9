/*
 * Splits an address into its parts and percent-encodes text, both through Qt's own rules.
 */
#include "platform/url.h"

#include <QUrl>

namespace drawpulse {

std::optional<Url> parseUrl(std::string_view address) {
    const QUrl url(QString::fromUtf8(address.data(), std::ssize(address)));
    // QUrl also holds relative addresses such as "a/b" to be valid, so a missing scheme is refused
    // separately.
    if (!url.isValid() || url.scheme().isEmpty()) return std::nullopt;
    // QUrl gives port -1 where the address names none.
    return Url{.scheme = url.scheme().toStdString(),
               .host = url.host().toStdString(),
               .port = url.port() < 0 ? std::nullopt : std::optional(url.port()),
               .path = url.path().toStdString(),
               .query = url.query().toStdString()};
}

std::string percentEncode(std::string_view text) {
    // Works byte by byte, "/" included: "a/é" in UTF-8 becomes "a%2F%C3%A9".
    return QByteArray(text.data(), std::ssize(text)).toPercentEncoding().toStdString();
}

}  // namespace drawpulse
