#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "platform/device.h"
#include "platform/native_views.h"

class QEvent;
class QKeyEvent;
class QString;

namespace drawpulse {

class QtTextField;
class QtWebView;

/// Real web views and text fields, and the stand-in for maps. It keeps the keyboard focus, which
/// a text field or a web view takes at a touch, and must outlive the views that it makes.
class QtNativeViews : public NativeViews {
public:
    /// The web views' pages reach this machine at `service` alone (`mayReach`).
    QtNativeViews(const Device& device, std::filesystem::path temporaryFolder, std::string service);

    WebView& addWebView(Group& parent, const WebView::Options& options) override;
    TextField& addTextField(Group& parent, const TextField::Options& options) override;
    MapView* addMapView(Group& parent, const Rect& area) override;
    void dismissKeyboard() override;

    // For the host.

    /// Tells whether the key belongs to a text field or a web view, and so must not reach the
    /// app. The back key ends a field's editing, and is the app's while a web view has the focus.
    bool takeKey(QKeyEvent& event);
    /// Brings an event of the input method to the text field or web view that has the focus.
    void takeComposition(QEvent& event);

protected:
    /// Asks the window system for its on-screen keyboard, or lets it go, as the focus comes to a
    /// field or leaves them all.
    virtual void showKeyboard(bool shown);
    /// Gives what a field has selected to the window system, where it keeps such a selection
    /// apart from the clipboard, as X11 does.
    virtual void offerSelection(const QString& text);

private:
    /// Takes the focus from the web view that has it, if any.
    void moveFocus(Ref<QtTextField> field);
    void focusPage(Ref<QtWebView> page);

    Device device_;
    std::filesystem::path temporaryFolder_;
    std::string service_;
    Ref<QtTextField> focused_;
    /// Where no field has the focus, the web view that has.
    Ref<QtWebView> focusedPage_;
    /// The keys that went down in a field or a page. They stay its own, even if the focus goes
    /// meanwhile.
    std::set<int> heldKeys_;
};

}  // namespace drawpulse
