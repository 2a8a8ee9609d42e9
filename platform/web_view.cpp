/*
 * Hands the requests of a page to its owner's callback through the clock, each event holding its
 * own copy.
 */
#include "platform/web_view.h"

#include "platform/display/stage.h"

namespace drawpulse {

WebView::WebView(Stage& stage, const Options& options)
    : Box(stage, options.at, options.size, {}), onRequest_(options.onRequest) {}

void WebView::reportRequest(const WebRequest& request) {
    if (onRequest_) stage().clock().post(lifetime(), [this, request] { onRequest_(request); });
}

}  // namespace drawpulse
