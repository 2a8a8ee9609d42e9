#include "tests/support/phone_views.h"

namespace drawpulse {

RecordingWebView::RecordingWebView(Stage& stage, const Options& options)
    : WebView(stage, options), address_(options.address), file_(options.file) {
    blockInput();
    reportRequest({.address = file_.empty() ? address_ : "local:page"});
}

void RecordingWebView::drawContent(Canvas& canvas) const {
    canvas.drawShape(area(), 0, kWhite, {});
}

WebView& PhoneViews::addWebView(Group& parent, const WebView::Options& options) {
    if (realWebViews_) return QtNativeViews::addWebView(parent, options);
    return parent.add<RecordingWebView>(options);
}

}  // namespace drawpulse
