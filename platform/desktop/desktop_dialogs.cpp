/*
 * Shows prompts one at a time on a card over the app, and a spinner while something is busy. `ask`
 * queues a prompt, and the front one is drawn when the cover goes up; a press leads to `answer`,
 * which removes it, brings up the next and then tells the asker. Alerts and the placeholder popups
 * take the same path, so they wait their turn too.
 */
#include "platform/desktop/desktop_dialogs.h"

#include <algorithm>

#include "platform/widgets/button.h"
#include "platform/widgets/scroll_view.h"

namespace drawpulse {
namespace {

constexpr double kCardWidth = 280;
constexpr double kPadding = 20;
constexpr double kButtonHeight = 46;
constexpr double kCornerRadius = 14;
constexpr Color kCardColor = grey(0.98);
constexpr Color kAccent{0.05, 0.43, 0.88};

/// Stacks the title and the message from y = 0, and tells how high they are with their padding.
double addWords(Group& group, const DesktopDialogs::Prompt& prompt) {
    constexpr double kGap = 8;
    double y = kPadding;
    const auto add = [&](const std::string& text, const char* font, double size, Color color) {
        // An empty text takes no room, not even its gap.
        if (text.empty()) return;
        const Text& added = group.add<Text>({.text = text,
                                             .at = {kCardWidth / 2, y},
                                             .font = font,
                                             .size = size,
                                             .color = color,
                                             .anchor = kTopEdge,
                                             .width = kCardWidth - 2 * kPadding,
                                             .align = TextAlign::Center});
        y += added.height() + kGap;
    };
    add(prompt.title, kSystemBoldFont, 17, grey(0.1));
    add(prompt.message, kSystemFont, 14, grey(0.25));
    // Takes back the gap after the last text. With a title 20 high and a message 34 high, `y` goes
    // from 20 to 48 to 90, and the result is 90 - 8 + 20 = 102.
    return y - kGap + kPadding;
}

}  // namespace

// The action given to the cover answers the front prompt with button 0, just as a press of its
// first button would.
DesktopDialogs::DesktopDialogs(Stage& stage, AppEvents& events, const Device& device)
    : device_(device),
      indicator_(stage.layer(Layer::Dialogs).add<Group>(stage.center())),
      cover_(stage, events, Layer::Dialogs, [this] { answer(0); }) {
    indicator_.add<Shape>({.size = {76, 76}, .fill = grey(0, 0.65), .cornerRadius = kCornerRadius});
    spinner_ = &indicator_.add<Spinner>({.side = 40, .color = kWhite});
    indicator_.setVisible(false);
    // The indicator is placed by its centre, which moves when the screen's size changes.
    events.resize.add(life_.lifetime(), [this, &stage] { indicator_.setPosition(stage.center()); });
}

void DesktopDialogs::ask(Prompt prompt) {
    prompts_.push_back(std::move(prompt));
    // With the cover up, the new prompt only waits; `answer` shows it when those before it are
    // done.
    if (!cover_.isUp()) showFirst();
}

void DesktopDialogs::showAlert(const Alert& alert) {
    ask({.title = alert.title, .message = alert.message, .buttons = {alert.button}});
}

void DesktopDialogs::setActivityIndicator(bool on) {
    indicator_.setVisible(on);
    if (on) {
        spinner_->start();
    } else {
        spinner_->stop();
    }
}

void DesktopDialogs::showRatingPopup(const std::string& iosAppId,
                                     const std::vector<std::string>& androidStores) {
    std::string stores;
    // The separator goes before every store but the first: "a" and "b" become "a, b".
    for (const std::string& store : androidStores) stores += (stores.empty() ? "" : ", ") + store;
    showPopup("Rating", device_.os == Os::Ios ? "App: " + iosAppId : "Stores: " + stores);
}

void DesktopDialogs::showMailPopup(const std::string& body) {
    showPopup("Mail", body);
}

void DesktopDialogs::showSmsPopup(const std::string& body) {
    showPopup("Message", body);
}

bool DesktopDialogs::canShowSharePopup(const std::string& service) const {
    // One service only, so that both outcomes can be seen at the desk.
    return !device_.isSimulator && service == "facebook";
}

void DesktopDialogs::showSharePopup(const std::string& service, const std::string& message) {
    showPopup("Share", "To " + service + ": " + message);
}

void DesktopDialogs::showPopup(const std::string& kind, const std::string& content) {
    showAlert({.title = kind + " popup (placeholder)", .message = content});
}

void DesktopDialogs::showFirst() {
    // The front is looked up when the drawing runs. Prompts asked meanwhile join at the back and
    // leave it in place.
    cover_.raise(grey(0, 0.45), [this](Group& view) { draw(view, prompts_.front()); });
}

void DesktopDialogs::draw(Group& view, const Prompt& prompt) {
    const Stage& stage = view.stage();
    Group& card = view.add<Group>();

    // The words are set once just to be measured: those that are too many for the screen scroll.
    const double wanted = addWords(card, prompt);
    // Without this the measured texts would stay on the card beside the copy that scrolls.
    card.removeChildren();
    const double buttonsHeight = kButtonHeight * static_cast<double>(prompt.buttons.size());
    const double margin = stage.screen().statusBarHeight + kPadding;
    // On a stage 844 high with a status bar of 47, the margin is 67; two buttons take 92, which
    // leaves 844 - 134 - 92 = 618 for the words. A text 700 high is cut to that and scrolls, while
    // one of 200 keeps its height.
    const double wordsHeight = std::min(wanted, stage.height() - 2 * margin - buttonsHeight);

    const Size size{kCardWidth, wordsHeight + buttonsHeight};
    // The card's origin is its top left corner, so everything below is placed from (0, 0).
    card.setPosition(Rect::around(stage.center(), size).topLeft());
    card.add<Shape>(
        {.size = size, .fill = kCardColor, .cornerRadius = kCornerRadius, .anchor = kTopLeft});
    // The words are locked in place when they fit, since there is then nothing to scroll to.
    const auto& words = card.add<ScrollView>({.frame = {0, 0, kCardWidth, wordsHeight},
                                              .background = kTransparent,
                                              .scrollHeight = wanted,
                                              .isLocked = wanted <= wordsHeight});
    addWords(words.content(), prompt);

    double y = wordsHeight;
    // Each button gets a row with a line along its top. With words 100 high, the first two centres
    // lie at 123 and 169, and each face is 272 by 38, which leaves 4 free on every side.
    for (std::size_t button = 0; button < prompt.buttons.size(); ++button, y += kButtonHeight) {
        card.add<Shape>(Rect{0, y, kCardWidth, 1}, grey(0.87));
        card.add<Button>(
            {.at = {kCardWidth / 2, y + kButtonHeight / 2},
             .size = Size{kCardWidth - 8, kButtonHeight - 8},
             .face = Button::RoundedFace{.cornerRadius = 10, .fill = {kCardColor, grey(0.9)}},
             .label = prompt.buttons[button],
             .font = kSystemBoldFont,
             .fontSize = 16,
             .labelColor = {kAccent, kAccent},
             .onEvent = inPhase(TouchPhase::Ended, [this, button] { answer(button); })});
    }
}

// Needs a prompt in the queue. The prompt is moved into a local first, so its callback outlives
// its place in the queue, and `showFirst` then finds the next one in front. The callback runs last
// because it may call `ask` itself: the new prompt then queues behind one already up, or shows at
// once if none is left.
void DesktopDialogs::answer(std::size_t button) {
    const Prompt answered = std::move(prompts_.front());
    prompts_.pop_front();
    cover_.lower();
    if (!prompts_.empty()) showFirst();
    if (answered.onAnswer) answered.onAnswer(button);
}

}  // namespace drawpulse
