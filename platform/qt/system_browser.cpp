#include "platform/qt/system_browser.h"

#include <QProcess>
#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace drawpulse {
namespace {

bool startsWithCaseless(std::string_view text, std::string_view start) {
    return text.size() >= start.size() &&
           std::equal(start.begin(), start.end(), text.begin(), [](char one, char other) {
               return std::tolower(static_cast<unsigned char>(one)) ==
                      std::tolower(static_cast<unsigned char>(other));
           });
}

/// A mail address with no fields but those that a person reads before sending. Some mail programs
/// take others, such as "attach", and would send a file of this machine along.
std::string withReadableFieldsOnly(std::string_view address) {
    address = address.substr(0, address.find('#'));
    const std::size_t question = address.find('?');
    std::string kept(address.substr(0, question));
    if (question == std::string_view::npos) return kept;
    constexpr std::array<std::string_view, 3> kReadable{"subject=", "cc=", "body="};
    char separator = '?';
    for (std::string_view rest = address.substr(question + 1); !rest.empty();) {
        const std::size_t end = std::min(rest.find('&'), rest.size());
        const std::string_view field = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (std::ranges::any_of(kReadable, [field](std::string_view name) {
                return startsWithCaseless(field, name);
            })) {
            kept.append(1, separator).append(field);
            separator = '&';
        }
    }
    return kept;
}

}  // namespace

bool SystemBrowser::open(const std::string& address) const {
    QProcess opener;
    opener.setProgram(QString::fromStdString(opener_));
    const std::string handed =
        startsWithCaseless(address, "mailto:") ? withReadableFieldsOnly(address) : address;
    opener.setArguments({QString::fromStdString(handed)});
    opener.setProcessEnvironment(environment_);
    return opener.startDetached();
}

}  // namespace drawpulse
