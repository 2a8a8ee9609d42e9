/*
 * Loads the prize table of one draw and lays it on a card over the page below. The constructor
 * calls displayFeed, which hands buildPanel the cached document at once or the downloaded one
 * later. buildPanel stores the decoded rows before it inserts list rows, because onRowRender looks
 * each one up by its index. A tap on the screen-wide hit area or on the close image ends in
 * closeOverlay.
 */
#include "screens/results/payouts.h"

#include "screens/results/game_page.h"
#include "shell/overlay_card.h"
#include "shell/shared_functions.h"

namespace drawpulse {
namespace {

constexpr double kRowHeight = 38;
constexpr Color kDefaultLabelColor = grey(0, 0.6);
constexpr Color kCatLabelColor = kBlack;

}  // namespace

Payouts::Payouts(const Setup& setup, App& app) : Scene(setup), app_(app) {
    view().add<HitArea>(app.platform.stage.screen().area()).onTap([this] {
        return closeOverlay();
    });
    displayFeed();
}

// The game page resumes as soon as hiding begins. With a parent of another kind, the cast gives
// null and nothing happens.
void Payouts::hide(Phase phase) {
    if (auto* page = parent<GamePage>(); page && phase == Phase::Will) page->resumeGame();
}

void Payouts::displayFeed() {
    const auto draw = params<Params>();
    // Both the game and the date go into the name, so that draws of one game are cached apart.
    const std::string feedName = cacheFileOf(draw.gameID + "-" + draw.date);
    // A name that fails this test is used neither to read a cache file nor to store a download.
    if (!isPlainFileName(feedName)) return buildPanel("");
    if (fileExists(app_.platform.files, feedName, Folder::Caches)) {
        return buildPanel(app_.readCached(feedName).value_or(""));
    }

    // A failure is told also when the overlay has been closed in the meantime.
    app_.platform.downloads.fetch(
        app_.service.payouts(draw.gameID, draw.date), feedName, app_.lifetime(),
        [&app = app_, overlay = Ref(*this), feedName](Outcome outcome) {
            // The handler runs on the app's lifetime and may outlive the overlay. It therefore
            // uses its own reference to the app and tests the overlay reference before building
            // the panel. A failure still builds one, so the user gets a card to close.
            const bool failed = outcome == Outcome::Failed;
            if (failed) {
                app.platform.dialogs.showAlert({"TessaplexSDK", "Feed temporarily unavailable."});
            }
            if (overlay) overlay->buildPanel(failed ? "" : app.readCached(feedName).value_or(""));
        });
}

void Payouts::buildPanel(std::string_view document) {
    // The card's height follows from the row count: five rows make 5 * 38 = 190.
    rows_ = payoutRows(document);
    auto& card = view().add<OverlayCard>({.title = params<Params>().pageTitle,
                                          .color = app_.stored.adSettings().colors.first.value,
                                          .rowsHeight = kRowHeight * rows_.size(),
                                          .onRowRender = [this](Row& row) { onRowRender(row); },
                                          // Rows show a press, and that is all.
                                          .onRowTouch = [](std::size_t, RowPhase) {}});
    card.add<Image>({.file = "images/close.png",
                     .at = {card.titleBar().right(), card.titleBar().center().y},
                     .size = Size{30, 30},
                     .anchor = kRightEdge})
        .onTap([this] { return closeOverlay(); });

    for (const PayoutTier& tier : rows_) {
        card.list().insertRow(
            {.height = kRowHeight,
             .rowColor = tier.isCategory ? OverlayCard::kCatColor : OverlayCard::kRowColor,
             .lineColor = OverlayCard::kLineColor});
    }
}

void Payouts::onRowRender(Row& row) const {
    const PayoutTier& tier = rows_[row.index()];
    const auto column = [&](const std::optional<std::string>& text, double left,
                            std::optional<double> width) {
        if (!text) return;
        row.add<Text>({.text = *text,
                       .at = {left, kRowHeight / 2},
                       .size = 12,
                       .color = tier.isCategory ? kCatLabelColor : kDefaultLabelColor,
                       .anchor = kLeftEdge,
                       .width = width});
    };
    // A row with a prize alone, such as the message for missing payouts, starts at the left edge
    // and has no width limit.
    if (!tier.match && !tier.numWinners && !tier.odds) return column(tier.prize, 0, std::nullopt);

    const double rowWidth = row.size().width;
    const double contentWidth = app_.platform.stage.width();
    column(tier.match, 10, rowWidth / 2.7);
    column(tier.prize, 0.4 * contentWidth, rowWidth / 3);
    // Winners and odds are drawn at the same place, which works because payoutRows leaves at most
    // one of them in a row. On a stage 300 wide, the prize starts at 120 and this column at 200.
    column(tier.numWinners, contentWidth * 2 / 3, rowWidth / 4);
    column(tier.odds, contentWidth * 2 / 3, std::nullopt);
}

bool Payouts::closeOverlay() {
    app_.platform.scenes.removeHidden();
    app_.platform.scenes.remove(name());
    return true;
}

}  // namespace drawpulse
