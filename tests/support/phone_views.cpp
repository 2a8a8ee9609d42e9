/*
 * Keeps a record of what the app asks of its native views, and passes keyboard, selection and real
 * web view calls on to QtNativeViews.
 */
#include "tests/support/phone_views.h"

#include <QString>

namespace drawpulse {

RecordingWebView::RecordingWebView(Stage& stage, const Options& options)
    : WebView(stage, options),
      address_(options.address),
      file_(options.file),
      loadsOnce_(options.loadsOnce) {
    blockInput();
    // A page from a file has no address to tell, so it goes by the fixed name "local:page".
    reportRequest({.address = file_.empty() ? address_ : "local:page"});
}

void RecordingWebView::drawContent(Canvas& canvas) const {
    canvas.drawShape(area(), 0, kWhite, {});
}

WebView& PhoneViews::addWebView(Group& parent, const WebView::Options& options) {
    if (realWebViews_) {
        WebView::Options told = options;
        // The app's own listener is captured by value and may be empty, hence the check. The
        // wrapper also holds `this`, so these views must outlive the requests.
        told.onRequest = [this, onRequest = options.onRequest](const WebRequest& request) {
            webRequests_.push_back(request.address);
            if (onRequest) onRequest(request);
        };
        return QtNativeViews::addWebView(parent, told);
    }
    return parent.add<RecordingWebView>(options);
}

void PhoneViews::showKeyboard(bool shown) {
    keyboardRequests_.push_back(shown);
    QtNativeViews::showKeyboard(shown);
}

void PhoneViews::offerSelection(const QString& text) {
    offeredSelections_.push_back(text.toStdString());
    QtNativeViews::offerSelection(text);
}

}  // namespace drawpulse
