/*
 * Draws the shorter consent card, with a bar that stores consent and a text that closes the card
 * without changing the stored consent. Both go through makeAnswer, so either one counts as a
 * choice made.
 */
#include "screens/settings/earlier_consent_overlay.h"

#include "screens/settings/underline.h"

namespace drawpulse {
namespace {

constexpr double kRowHeight = 200;
constexpr Size kConsentBarSize{150, 30};

constexpr const char* kBody =
    "We care about your privacy and data security. We keep this app free by showing ads. We’ll "
    "partner with Google and use a unique identifier on your device to serve only non-personalized "
    "ads. \n\nFor information about how Google uses your mobile identifier please visit: ";

}  // namespace

EarlierConsentOverlay::EarlierConsentOverlay(const Setup& setup, App& app)
    : ConsentCard(setup, app) {
    addCard("Privacy Policy", kRowHeight);
}

void EarlierConsentOverlay::onRowRender(Row& row) {
    // The joined string is a temporary, which is fine because addBody copies it into the text
    // node.
    const Text& body = addBody(row, kBody + partnerSitesAddress(), 0.3 * kRowHeight);

    auto& bar = row.add<Shape>({.size = kConsentBarSize, .fill = firstColor()});
    // The body's middle is at 60. If it is 90 high, the bar lies at 120 and its upper edge meets
    // the body's lower edge at 105; "No Thanks" follows at 150.
    place(row, bar, body.y() + body.height() * 2 / 3);
    makeAnswer(bar, true);

    auto& noThanks = row.add<Text>({.text = "No Thanks", .size = 12, .color = kBlack});
    place(row, noThanks, bar.y() + kConsentBarSize.height);
    makeAnswer(noThanks, std::nullopt);
    underline(noThanks, 1.05 * noThanks.y());
}

}  // namespace drawpulse
