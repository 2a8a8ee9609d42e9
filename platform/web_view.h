#pragma once

#include <functional>
#include <string>

#include "platform/display/box.h"

namespace drawpulse {

/// An address that a web view is asked to load.
struct WebRequest {
    std::string address;
    /// A person's tap on a link asked for it, not the page by itself.
    bool isTapped = false;
};

/// A web page in a rectangle, centred on its position. It begins to load as soon as it is made.
/// Like the app's downloads, it talks over https (or wss) anywhere but this machine, and of this
/// machine only to the results service's address, where that runs here (`mayReach`): any other
/// request of the page, its frames or their redirects fails as one to an unreachable address
/// does. It saves no file that a page offers.
class WebView : public Box {
public:
    struct Options {
        Point at;
        Size size;
        std::string address;
        /// A page of the temporary folder, shown in place of an address. Whatever it holds, its
        /// scripts do not run and it can read no local file; its https frames work as usual. And
        /// nothing moves the view but a tap: it follows a tapped https link, and leaves any other
        /// tapped address to `onRequest`.
        std::string file;
        /// Nothing moves the view but a tap, not even its page's refresh of itself: it loads its
        /// address once, following the redirects of that load where requests may go.
        bool loadsOnce = false;
        /// Told each address that the view or one of its frames is asked to load, the first too.
        std::function<void(const WebRequest& request)> onRequest;
    };

protected:
    WebView(Stage& stage, const Options& options);

    /// Tells `onRequest`, as an event of its own.
    void reportRequest(const WebRequest& request);

private:
    std::function<void(const WebRequest&)> onRequest_;
};

}  // namespace drawpulse
