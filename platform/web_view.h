#pragma once

#include <functional>
#include <string>

#include "platform/display/box.h"

namespace drawpulse {

/// A web page in a rectangle, centred on its position. It begins to load as soon as it is made.
class WebView : public Box {
public:
    struct Options {
        Point at;
        Size size;
        std::string address;
        /// A page of the temporary folder, shown in place of an address. Whatever it holds, its
        /// scripts do not run and it can read no local file; its https frames work as usual.
        std::string file;
        /// Told each address that the view or one of its frames is asked to load, the first too.
        std::function<void(const std::string& address)> onRequest;
    };

protected:
    WebView(Stage& stage, const Options& options);

    /// Tells `onRequest`, as an event of its own.
    void reportRequest(const std::string& address);

private:
    std::function<void(const std::string&)> onRequest_;
};

}  // namespace drawpulse
