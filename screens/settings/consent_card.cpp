/*
 * Supplies the card, the text placing and the answer handling that the consent overlays share. A
 * derived constructor calls addCard, whose single row is drawn through onRowRender, and the
 * drawing code attaches makeAnswer to the nodes that close the overlay. The first colour is read
 * once, at construction.
 */
#include "screens/settings/consent_card.h"

#include "platform/numbers.h"
#include "platform/widgets/button.h"
#include "shell/overlay_card.h"

namespace drawpulse {

ConsentCard::ConsentCard(const Setup& setup, App& app)
    : Scene(setup), app_(app), firstColor_(app.stored.adSettings().colors.first.value) {}

// Must be called from a derived constructor or later. During this class's own constructor, drawing
// a row would reach a pure virtual onRowRender.
void ConsentCard::addCard(const std::string& title, double rowHeight) {
    // Added first, so that the shade lies beneath the card.
    view().add<Shape>(app_.platform.stage.screen().area(), grey(0, 0.7));
    const auto drawRow = [this](Row& row) {
        app_.console.print("PRIVACYPOLICY: " + numberText(row.size().width));
        onRowRender(row);
    };
    auto& card = view().add<OverlayCard>({.title = title,
                                          .color = firstColor_,
                                          .rowsHeight = rowHeight,
                                          .isLocked = true,
                                          .onRowRender = drawRow});
    card.list().insertRow({.height = rowHeight,
                           .rowColor = OverlayCard::kCatColor,
                           .lineColor = OverlayCard::kLineColor});
}

Text& ConsentCard::addBody(Row& row, std::string_view text, double y) {
    return row.add<Text>({.text = std::string(text),
                          .at = {0, y},
                          .size = 12,
                          .color = kBlack,
                          .anchor = kLeftEdge,
                          .width = row.size().width,
                          .align = TextAlign::Center});
}

void ConsentCard::place(const Row& row, Node& node, double y) {
    // In a row 300 wide, a node 100 wide gets x = 150 - 25 = 125.
    node.setPosition({row.size().width / 2 - node.width() / 4, y});
}

void ConsentCard::makeAnswer(Node& node, std::optional<bool> hasUserConsent) {
    node.onTouch(touchInPhase(TouchPhase::Ended, [this, hasUserConsent] {
        // The answer is stored before the scene is removed, and an empty consent still records
        // that a choice was made.
        app_.stored.changeAdSettings({.madeChoice = true, .hasUserConsent = hasUserConsent});
        app_.platform.scenes.removeHidden();
        app_.platform.scenes.remove(name());
    }));
}

std::string ConsentCard::partnerSitesAddress() const {
    return app_.config.adNetworkSite + "/technologies/partner-sites";
}

void ConsentCard::hide(Phase phase) {
    if (phase == Phase::Will) app_.console.print("exit scene");
}

}  // namespace drawpulse
