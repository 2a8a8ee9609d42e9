/*
 * Makes web views, text fields and maps as children of a given group, and decides which of the
 * first two gets the keyboard. The views ask for the focus through callbacks that hold `this`;
 * `takeKey` and `takeComposition` then pass events to whichever has it. `focused_` and
 * `focusedPage_` are never both set: `moveFocus` drops the page before it sets a field, and
 * `focusPage` drops the field before it sets a page.
 */
#include "platform/qt/qt_native_views.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>

#include "platform/desktop/grid_map.h"
#include "platform/qt/qt_text_field.h"
#include "platform/qt/qt_web_view.h"
#include "platform/qt/resource_folder.h"

namespace drawpulse {
namespace {

/// Empty when the file cannot be read.
std::string readPage(const std::filesystem::path& folder, const std::string& name) {
    const auto path = findResource(folder, name);
    if (!path) return {};
    QFile file(*path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
}

bool isHidden(const Node& node) {
    return !node.isVisible() || (node.parent() && isHidden(*node.parent()));
}

}  // namespace

QtNativeViews::QtNativeViews(const Device& device, std::filesystem::path temporaryFolder,
                             std::string service)
    : device_(device), temporaryFolder_(std::move(temporaryFolder)), service_(std::move(service)) {}

WebView& QtNativeViews::addWebView(Group& parent, const WebView::Options& options) {
    std::optional<std::string> localPage;
    // A file that cannot be read still gives an empty page; no value at all means that the options
    // name no file.
    if (!options.file.empty()) localPage = readPage(temporaryFolder_, options.file);
    return parent.add<QtWebView>(
        options, std::move(localPage),
        QtWebView::Surroundings{.temporaryFolder = temporaryFolder_, .service = service_},
        [this](QtWebView& page) { focusPage(page); });
}

TextField& QtNativeViews::addTextField(Group& parent, const TextField::Options& options) {
    return parent.add<QtTextField>(
        options, [this](QtTextField& field) { moveFocus(field); },
        [this](const QString& text) { offerSelection(text); });
}

MapView* QtNativeViews::addMapView(Group& parent, const Rect& area) {
    return device_.isSimulator ? nullptr : &parent.add<GridMap>(area);
}

// Ends only a field's editing: given no field, `moveFocus` leaves `focusedPage_` as it is.
void QtNativeViews::dismissKeyboard() {
    moveFocus({});
}

bool QtNativeViews::takeKey(QKeyEvent& event) {
    // A view that was hidden keeps the focus until the next key, and must lose it before that key
    // is assigned.
    if (focused_ && isHidden(*focused_)) dismissKeyboard();
    if (focusedPage_ && isHidden(*focusedPage_)) focusPage({});
    // A phone's back key never reaches a page: it leaves it.
    const bool toPage = focusedPage_ && event.key() != Qt::Key_Escape;
    // Read before the release erases it. Escape pressed in a field ends the editing, so its
    // release finds no focus, and only `held` keeps it from the app.
    const bool held = heldKeys_.contains(event.key());
    if (event.type() == QEvent::KeyRelease) {
        if (!event.isAutoRepeat()) heldKeys_.erase(event.key());
        if (toPage) focusedPage_->take(event);
        return held || focused_ || toPage;
    }
    if (!focused_ && !toPage) {
        // Its release may have gone to another window.
        if (!event.isAutoRepeat()) heldKeys_.erase(event.key());
        // Repeats of a key first pressed in a view are swallowed after the focus has gone, while a
        // fresh press goes to the app.
        return held && event.isAutoRepeat();
    }

    heldKeys_.insert(event.key());
    if (toPage) {
        focusedPage_->take(event);
    } else if (event.key() == Qt::Key_Escape) {
        dismissKeyboard();
    } else {
        focused_->take(event);
    }
    return true;
}

void QtNativeViews::takeComposition(QEvent& event) {
    if (focused_) {
        focused_->take(event);
    } else if (focusedPage_ && !isHidden(*focusedPage_)) {
        focusedPage_->take(event);
    }
}

void QtNativeViews::focusPage(Ref<QtWebView> page) {
    if (page.get() == focusedPage_.get()) return;
    moveFocus({});
    if (focusedPage_) focusedPage_->setFocused(false);
    focusedPage_ = std::move(page);
    if (focusedPage_) focusedPage_->setFocused(true);
    QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
}

void QtNativeViews::showKeyboard(bool shown) {
    if (shown) {
        QGuiApplication::inputMethod()->show();
    } else {
        QGuiApplication::inputMethod()->hide();
    }
}

void QtNativeViews::offerSelection(const QString& text) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    if (clipboard.supportsSelection()) clipboard.setText(text, QClipboard::Selection);
}

void QtNativeViews::moveFocus(Ref<QtTextField> field) {
    if (field && focusedPage_) {
        focusedPage_->setFocused(false);
        focusedPage_ = {};
    }
    // A touch in the field that has the focus brings back a keyboard that was put away.
    if (field.get() == focused_.get()) {
        if (focused_) showKeyboard(true);
        return;
    }
    // Must come before `focused_` changes: the old field ends its composition here, and the text
    // that the input method then sends through `takeComposition` has to find that field.
    if (focused_) focused_->setFocused(false);
    focused_ = std::move(field);
    if (focused_) focused_->setFocused(true);
    QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    showKeyboard(static_cast<bool>(focused_));
}

}  // namespace drawpulse
