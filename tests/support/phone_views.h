#pragma once

#include <string>
#include <vector>

#include "platform/qt/qt_native_views.h"

namespace drawpulse {

/// A web view that loads nothing. It shows white and takes the input that lands on it.
class RecordingWebView : public WebView {
public:
    RecordingWebView(Stage& stage, const Options& options);

    const std::string& address() const { return address_; }
    const std::string& file() const { return file_; }
    bool loadsOnce() const { return loadsOnce_; }
    /// As when the page is asked to load an address. The app hears of it in the next frame.
    using WebView::reportRequest;

private:
    void drawContent(Canvas& canvas) const override;

    std::string address_;
    std::string file_;
    bool loadsOnce_;
};

/// The window's native views, except that the web views are real only on request.
class PhoneViews : public QtNativeViews {
public:
    PhoneViews(const Device& device, const std::filesystem::path& temporaryFolder,
               const std::string& service, bool realWebViews)
        : QtNativeViews(device, temporaryFolder, service), realWebViews_(realWebViews) {}

    WebView& addWebView(Group& parent, const WebView::Options& options) override;

    /// Each address that a real web view has told of, in turn: the first, and each that it or one
    /// of its frames was asked for since, whether it went there or not.
    const std::vector<std::string>& webRequests() const { return webRequests_; }
    /// Each time the keyboard was asked for (true) or let go, in turn.
    const std::vector<bool>& keyboardRequests() const { return keyboardRequests_; }
    /// Each selection that a field offered the window system, in turn.
    const std::vector<std::string>& offeredSelections() const { return offeredSelections_; }

protected:
    void showKeyboard(bool shown) override;
    void offerSelection(const QString& text) override;

private:
    bool realWebViews_;
    std::vector<std::string> webRequests_;
    std::vector<bool> keyboardRequests_;
    std::vector<std::string> offeredSelections_;
};

}  // namespace drawpulse
