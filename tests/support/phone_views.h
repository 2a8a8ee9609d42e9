#pragma once

#include "platform/qt/qt_native_views.h"

namespace drawpulse {

/// A web view that loads nothing. It shows white and takes the input that lands on it.
class RecordingWebView : public WebView {
public:
    RecordingWebView(Stage& stage, const Options& options);

    const std::string& address() const { return address_; }
    const std::string& file() const { return file_; }
    /// As when the page is asked to load an address. The app hears of it in the next frame.
    using WebView::reportRequest;

private:
    void drawContent(Canvas& canvas) const override;

    std::string address_;
    std::string file_;
};

/// The window's native views, except that the web views are real only on request.
class PhoneViews : public QtNativeViews {
public:
    PhoneViews(const Device& device, const std::filesystem::path& temporaryFolder,
               bool realWebViews)
        : QtNativeViews(device, temporaryFolder), realWebViews_(realWebViews) {}

    WebView& addWebView(Group& parent, const WebView::Options& options) override;

private:
    bool realWebViews_;
};

}  // namespace drawpulse
