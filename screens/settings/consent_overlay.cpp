/*
 * Draws the consent question with a YES and a NO bar between two links. onRowRender works from top
 * to bottom, and each item takes its place from the measured one above it, so a change of one text
 * or size moves all that follows. Both bars store a definite answer through the base class, while
 * the links only open an address.
 */
#include "screens/settings/consent_overlay.h"

#include "platform/json.h"
#include "platform/widgets/button.h"
#include "screens/settings/underline.h"

namespace drawpulse {
namespace {

constexpr double kRowHeight = 600;
// 0.07 * 600 makes each bar 42 high.
constexpr double kBarHeight = 0.07 * kRowHeight;

constexpr const char* kBody =
    "We care about your privacy and data security. We keep this app free by showing ads. We’ve "
    "partnered with Google and they use a unique identifier on your device to serve personalized "
    "ads.";

}  // namespace

ConsentOverlay::ConsentOverlay(const Setup& setup, App& app) : ConsentCard(setup, app) {
    app.console.print_r(Json::array({Json{{"prize2", ""}}}));
    addCard("Privacy Policy Consent Form", kRowHeight);
}

void ConsentOverlay::onRowRender(Row& row) {
    const Text& body = addBody(row, kBody, 0.075 * kRowHeight);
    const Text& learnMore =
        addLink(row, "Click Here To Learn More", body.bounds().bottom(), partnerSitesAddress());
    // The offset is a share of the link's y, so it grows with the distance from the top: y = 100
    // gives 107.5.
    underline(learnMore, 1.075 * learnMore.y());

    auto& question =
        row.add<Text>({.text = "Can we continue to use your data to tailor ads for you?",
                       .font = app().myApp.fontBold2,
                       .size = 20,
                       .color = kBlack,
                       .width = row.size().width,
                       .align = TextAlign::Center});
    // Placed only after it is created, because the position needs the height of the wrapped text.
    // A link at 100 with height 14 and a question 48 high give y = 162.
    question.setPosition(
        {row.size().width / 2, learnMore.y() + learnMore.height() + question.height()});

    // Continuing that example, YES lies at 162 + 72 = 234 and NO at 234 + 63 = 297. Bars 42 high
    // thus stand 21 apart, and the policy link starts at 339.
    const double yes = question.y() + 1.5 * question.height();
    const double no = yes + 1.5 * kBarHeight;
    addAnswer(row, yes, {true, "YES", "Continue To See Relevant Ads", firstColor(), kWhite});
    addAnswer(row, no,
              {false, "NO", "See Ads That Are Less Relevant", grey(0, 0.25), grey(0, 0.5)});

    const Text& policy = addLink(row, "Click Here To View Our Privacy Policy", no + kBarHeight,
                                 app().config.makerSite + kPrivacyPolicyPath);
    underline(policy, 1.025 * policy.y());
}

Text& ConsentOverlay::addLink(Row& row, const char* label, double top, const std::string& address) {
    auto& link = row.add<Text>({.text = label, .size = 12, .color = grey(0, 0.6)});
    place(row, link, top + link.height() / 2);
    // The address is captured by copy, since callers pass a temporary string that is gone by the
    // time of the touch.
    link.onTouch(touchInPhase(TouchPhase::Ended,
                              [this, address] { app().platform.system.openUrl(address); }));
    return link;
}

void ConsentOverlay::addAnswer(Row& row, double y, const Answer& answer) {
    auto& bar =
        row.add<Shape>({.size = {0.7 * row.size().width, kBarHeight}, .fill = answer.barColor});
    place(row, bar, y);
    // Only the bar gets the handler; the two texts placed over it have none of their own.
    makeAnswer(bar, answer.hasUserConsent);

    auto& label = row.add<Text>({.text = answer.label,
                                 .font = app().myApp.fontBold2,
                                 .size = 24,
                                 .color = answer.textColor});
    // The label sits slightly above the bar's middle to leave room for the smaller text, which is
    // placed from the label's y.
    place(row, label, y - label.height() / 4);
    auto& subText = row.add<Text>({.text = answer.subText, .size = 12, .color = answer.textColor});
    place(row, subText, label.y() + 1.25 * subText.height());
}

}  // namespace drawpulse
