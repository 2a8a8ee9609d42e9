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
    /// HTML that cannot be trusted, shown in place of an address. Nothing moves a view that
    /// shows one but a tap, and a tap moves it only to an https address.
    std::optional<std::string> localPage;
    /// Nothing moves the view but a tap, not even its page's refresh of itself; the view's own
    /// load follows its redirects.
    bool loadsOnce = false;
    /// The display's pixels per content unit.
    double scale = 1;
    /// Where a file that a page offers would be saved. None is.
    std::string temporaryFolder;
    /// Asked of every request of the page, its frames and their redirects, before anything is
    /// looked up or sent. A refused one fails as an unreachable address does.
    std::function<bool(const std::string& address)> mayConnect;
    /// Told each address that the view or one of its frames is asked to load, and whether a tap
    /// on a link asked for it.
    std::function<void(const std::string& address, bool isTapped)> onRequest;
};

/// A new widget that loads the page. The caller owns it, and has had the process take the system's
/// font set-up and, as it started, set the engine's variables (`setUpEnvironment`).
extern "C" QWidget* drawpulseMakeWebPage(const WebPageOptions& options);

/// Tells a page of `drawpulseMakeWebPage` that a person has just tapped it, before the tap's
/// events reach it: the link or form under the finger may take the page elsewhere.
extern "C" void drawpulseNoteTap(QWidget* page);

}  // namespace drawpulse
