#pragma once

#include <functional>
#include <optional>
#include <string>

class QEvent;
class QImage;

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
    /// The page's size in the display's pixels.
    int width = 0;
    int height = 0;
    /// Where a file that a page offers would be saved. None is.
    std::string temporaryFolder;
    /// Asked of every request of the page, its frames and their redirects, before anything is
    /// looked up or sent. A refused one fails as an unreachable address does.
    std::function<bool(const std::string& address)> mayConnect;
    /// Told each address that the view or one of its frames is asked to load, and whether a tap
    /// on a link asked for it.
    std::function<void(const std::string& address, bool isTapped)> onRequest;
    /// Called whenever the page's look changes.
    std::function<void()> onChange;
    /// Called when the process that draws the page has ended, with the engine's word of how. The
    /// page shows nothing until it is loaded again.
    std::function<void(const std::string& how)> onEnd;
};

/// A page of the engine that has no window of its own: it is drawn into pixels that its owner
/// shows, and takes the input that its owner gives it.
class WebPage {
public:
    virtual ~WebPage() = default;

    /// The page as it looks now, at the display's pixels.
    virtual const QImage& pixels() = 0;
    /// The page's own units to the content unit, which the events that it takes are placed in.
    virtual double zoom() const = 0;
    /// Takes an event of the mouse, the wheel, the keyboard or the input method, a question of the
    /// input method, or the window's focus coming or going.
    virtual void send(QEvent& event) = 0;
    /// A person has just tapped the page, and the tap's events are about to reach it: the link or
    /// form under the finger may take the page elsewhere.
    virtual void noteTap() = 0;
    /// Loads what the page showed again, in a process of its own, once its own has ended.
    virtual void reload() = 0;
};

/// A new page that loads its address; null where its view cannot be made. The caller owns it,
/// and has had the process take the system's font set-up and, as it started, set the engine's
/// variables (`setUpEnvironment`).
extern "C" WebPage* drawpulseMakeWebPage(const WebPageOptions& options);

}  // namespace drawpulse
