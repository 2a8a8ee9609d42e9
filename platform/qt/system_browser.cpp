#include "platform/qt/system_browser.h"

#include <QProcess>

namespace drawpulse {

bool SystemBrowser::open(const std::string& address) const {
    QProcess opener;
    opener.setProgram("xdg-open");
    opener.setArguments({QString::fromStdString(address)});
    opener.setProcessEnvironment(environment_);
    return opener.startDetached();
}

}  // namespace drawpulse
