#include "platform/qt/system_browser.h"

#include <QProcess>
#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>

#include "platform/caseless.h"

namespace drawpulse {
namespace {

std::string decoded(std::string_view text) {
    return QByteArray::fromPercentEncoding(QByteArray(text.data(), std::ssize(text))).toStdString();
}

bool isAddressCharacter(char each, std::string_view others) {
    return std::isalnum(static_cast<unsigned char>(each)) != 0 ||
           others.find(each) != std::string_view::npos;
}

/// Whether `text` is a plain mail address: a local part and a domain of letters, digits and a few
/// marks, which a mail program reads as the address alone.
bool isMailAddress(std::string_view text) {
    const std::size_t at = text.find('@');
    if (at == 0 || at == std::string_view::npos || at + 1 == text.size()) return false;
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    return std::ranges::all_of(
               local, [](char each) { return isAddressCharacter(each, ".!$'*+/=^_`{|}~-"); }) &&
           std::ranges::all_of(domain, [](char each) { return isAddressCharacter(each, ".-"); }) &&
           !domain.starts_with('.') && !domain.ends_with('.') &&
           domain.find("..") == std::string_view::npos;
}

/// The addresses of a comma-separated list, decoded, or nothing where any is no mail address.
std::optional<std::string> mailAddresses(std::string_view encoded) {
    const std::string list = decoded(encoded);
    for (std::string_view rest = list;;) {
        const std::size_t end = std::min(rest.find(','), rest.size());
        if (!isMailAddress(rest.substr(0, end))) return std::nullopt;
        if (end == rest.size()) return list;
        rest.remove_prefix(end + 1);
    }
}

/// A mail address with no fields but those that a person reads before sending, and none that
/// carries a line break, which a mail program may take for the start of another field. Some mail
/// programs take others, such as "attach", and would send a file of this machine along. Nothing
/// where what stands before the fields is no list of mail addresses.
std::optional<std::string> withReadableFieldsOnly(std::string_view address) {
    constexpr std::size_t kSchemeSize = std::string_view("mailto:").size();
    const std::string_view scheme = address.substr(0, kSchemeSize);
    address = address.substr(0, address.find('#')).substr(kSchemeSize);
    const std::size_t question = address.find('?');
    const auto addresses = mailAddresses(address.substr(0, question));
    if (!addresses) return std::nullopt;
    std::string kept = std::string(scheme) + *addresses;
    if (question == std::string_view::npos) return kept;
    constexpr std::array<std::string_view, 3> kReadable{"subject=", "cc=", "body="};
    char separator = '?';
    for (std::string_view rest = address.substr(question + 1); !rest.empty();) {
        const std::size_t end = std::min(rest.find('&'), rest.size());
        const std::string_view field = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const auto name = std::ranges::find_if(kReadable, [field](std::string_view readable) {
            return startsWithCaseless(field, readable);
        });
        if (name == kReadable.end()) continue;
        const std::string_view value = field.substr(name->size());
        if (decoded(value).find_first_of("\r\n") != std::string::npos) continue;
        if (*name == "cc=" && !mailAddresses(value)) continue;
        kept.append(1, separator).append(field);
        separator = '&';
    }
    return kept;
}

}  // namespace

bool SystemBrowser::open(const std::string& address) const {
    const auto handed = startsWithCaseless(address, "mailto:") ? withReadableFieldsOnly(address)
                                                               : std::optional(address);
    if (!handed) return false;
    QProcess opener;
    opener.setProgram(QString::fromStdString(opener_));
    opener.setArguments({QString::fromStdString(*handed)});
    opener.setProcessEnvironment(environment_);
    return opener.startDetached();
}

}  // namespace drawpulse
