#include "bench/typing_figures.h"

#include "bench/timing.h"
#include "tests/support/phone.h"

namespace drawpulse::bench {
namespace {

constexpr int kCharacters = 10'000;
constexpr Point kOnField{195, 100};

/// `kCharacters` characters: letters alone, or with an emoji after each sixth, as a long message
/// might have.
std::string longText(bool withEmoji) {
    constexpr int kEmojiEvery = 6;
    std::string text;
    for (int count = 0; count < kCharacters; ++count) {
        text += withEmoji && count % kEmojiEvery == kEmojiEvery - 1 ? "😀" : "a";
    }
    return text;
}

/// A field of that text with the caret at its end, as typing leaves it.
class FieldDriver {
public:
    explicit FieldDriver(bool withEmoji) : phone_({.screen = {.scale = 3}}) {
        phone_.platform().views.addTextField(
            page_, {.at = kOnField, .size = {300, 30}, .text = longText(withEmoji)});
        phone_.tap(kOnField);
        phone_.typeKeys("End");
        phone_.paint();
    }

    /// A letter typed and erased again, each painted as the window paints it.
    Duration timeOfAKey() {
        return steadyTimeOf([&] {
                   phone_.type("a");
                   phone_.paint();
                   phone_.typeKeys("Backspace");
                   phone_.paint();
               }) /
               2;
    }

private:
    Phone phone_;
    Group& page_ = phone_.stage().layer(Layer::Pages).add<Group>();
};

}  // namespace

Figures measureTyping() {
    const Duration letters = FieldDriver(false).timeOfAKey();
    const Duration emoji = FieldDriver(true).timeOfAKey();
    return {compare("a key in a field of 10,000 letters", letters, {Phone::kFrameTime, "one frame"},
                    "ratio 0.25"),
            compare("  of 10,000 characters, 1,666 of them emoji", emoji,
                    {letters, "10,000 letters"}, "ratio 4")};
}

}  // namespace drawpulse::bench
