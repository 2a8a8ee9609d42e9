/*
 * Shows a fixed table of ways to share as a list in a panel. The index of a row in the list is
 * also its index in the table: drawing takes the label from there, and a touch takes the action. A
 * touch passes through `act`, which opens a mail or text message popup, hides the panel, or leaves
 * the social services to `share`.
 */
#include "shell/sharing_panel.h"

#include <array>

#include "platform/display/text.h"
#include "platform/widgets/list_view.h"

namespace drawpulse {
namespace {

// Decides what a touch does, and sets the heading apart in size and colour.
enum class RowKind { Category, Social, Mail, Sms, Cancel };

// `text` is the message to start with and is read for the social, mail and SMS rows; `service` is
// read for the social rows only.
struct ShareRow {
    const char* label;
    RowKind kind;
    const char* text = "";
    const char* service = "";
};

// The order here is the order on the screen. The size must match the entries: a missing one would
// be filled in as a Category row with a null label.
constexpr std::array<ShareRow, 6> kRows{{
    {"Share", RowKind::Category},
    {"Facebook", RowKind::Social, "Some text to post to facebook", "facebook"},
    {"Twitter", RowKind::Social, "Some text to post to twitter", "twitter"},
    {"Email", RowKind::Mail, "Some text to email"},
    {"Message", RowKind::Sms, "Some text to text"},
    {"Cancel", RowKind::Cancel},
}};

void drawRow(Row& row, const std::string& font) {
    const ShareRow& entry = kRows.at(row.index());
    const bool isCategory = entry.kind == RowKind::Category;
    row.add<Text>({.text = entry.label,
                   .at = {row.stage().width() / 2, row.size().height / 2},
                   .font = font,
                   .size = isCategory ? 14.0 : 18.0,
                   .color = isCategory ? grey(0.67) : Color{0.33, 0.5, 1}});
}

// Tries the popup first, so the simulator's message appears only where the service cannot be used.
// On a device the same failure is put down to the account, the network or a missing app.
void share(Platform& platform, const std::string& service, const std::string& message) {
    Dialogs& dialogs = platform.dialogs;
    if (dialogs.canShowSharePopup(service)) {
        dialogs.showSharePopup(service, message);
    } else if (platform.device.isSimulator) {
        dialogs.showAlert({.title = "Build for device",
                           .message =
                               "This plugin is not supported on the Tessaplex Simulator, "
                               "please build for an iOS/Android device or the Xcode simulator"});
    } else {
        dialogs.showAlert({.title = "Cannot send " + service + " message.",
                           .message = "Please setup your " + service +
                                      " account or check your network connection (on android this "
                                      "means that the package/app (ie Twitter) is not installed on "
                                      "the device)"});
    }
}

void act(Platform& platform, Panel& panel, const ShareRow& row) {
    // Without a default case, a compiler can warn when a new kind is not handled here.
    switch (row.kind) {
        case RowKind::Category:
            return;
        case RowKind::Social:
            return share(platform, row.service, row.text);
        case RowKind::Mail:
            return platform.dialogs.showMailPopup(row.text);
        case RowKind::Sms:
            return platform.dialogs.showSmsPopup(row.text);
        case RowKind::Cancel:
            return panel.hide();
    }
}

}  // namespace

Panel& newSharingPanel(App& app) {
    // Exactly the height of all rows at the default row height, so the panel grows with the table.
    constexpr double kHeight = kRows.size() * kDefaultRowHeight;
    constexpr double kSideMargin = 8;
    Platform& platform = app.platform;
    Panel& panel =
        newPanel(platform.stage, {.location = Panel::Location::Bottom, .height = kHeight});
    // The list leaves 8 free at each side: a stage 320 wide gives a list 304 wide. The font is
    // copied into its handler, while the touch handler holds references, so the platform and the
    // panel must outlive the list.
    auto& list = panel.add<ListView>(
        {.frame = Rect::around({}, {platform.stage.width() - 2 * kSideMargin, kHeight}),
         .background = grey(0.9),
         .onRowRender = [font = app.myApp.font](Row& row) { drawRow(row, font); },
         .onRowTouch = [&platform, &panel](std::size_t index,
                                           RowPhase) { act(platform, panel, kRows.at(index)); }});
    // One row for each entry. A further row would make `at` throw when it is drawn or touched.
    while (list.rowCount() < kRows.size()) {
        list.insertRow({.rowColor = {kWhite, kWhite}, .lineColor = kTransparent});
    }
    return panel;
}

}  // namespace drawpulse
