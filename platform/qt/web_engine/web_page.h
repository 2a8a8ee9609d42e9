#pragma once

#include <functional>
#include <optional>
#include <string>

class QWidget;

// The one door into the module that holds Qt WebEngine. Linked into the program, the engine would
// slow every start and quadruple its memory, so the module is loaded with the first web view.

namespace drawpulse {

struct WebPageOptions {
    std::string address;
    /// HTML that cannot be trusted, shown in place of an address.
    std::optional<std::string> localPage;
    /// The display's pixels per content unit.
    double scale = 1;
    std::function<void(const std::string& address)> onRequest;
};

/// A new widget that loads the page. The caller owns it.
extern "C" QWidget* drawpulseMakeWebPage(const WebPageOptions& options);

}  // namespace drawpulse
