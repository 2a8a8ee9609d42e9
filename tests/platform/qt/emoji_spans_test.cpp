#include "platform/qt/emoji_spans.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <unicode/uchar.h>

namespace drawpulse {
namespace {

using Spans = std::vector<std::pair<qsizetype, qsizetype>>;

TEST(EmojiSpans, FindsWhatIsDrawnAsEmojiInUtf16Units) {
    const std::pair<const char*, Spans> cases[] = {
        {"", {}},
        {"Pick 3 on Friday", {}},
        // Out of the basic plane, so two units each.
        {"😀", {{0, 2}}},
        {"No 😀", {{3, 2}}},
        {"a😀b👍🏽c", {{1, 2}, {4, 4}}},
        {"⌚", {{0, 1}}},
        {"😀\uFE0F", {{0, 3}}},
        {"😀\uFE0E", {}},
        // Symbols that have an emoji but are text unless asked.
        {"© 7 ✓ ❤ ☺ ™ #", {}},
        {"☺\uFE0F", {{0, 2}}},
        {"❤\uFE0F", {{0, 2}}},
        {"©\uFE0F", {{0, 2}}},
        {"Dial 1\uFE0F\u20E3 or #\uFE0F\u20E3", {{5, 3}, {12, 3}}},
        {"1\u20E3", {}},
        {"👍🏽", {{0, 4}}},
        {"👨\u200D👩\u200D👧", {{0, 8}}},
        {"👩🏽\u200D💻", {{0, 7}}},
        {"❤\uFE0F\u200D🔥", {{0, 5}}},
        {"🏳\uFE0F\u200D🌈", {{0, 6}}},
        // A joiner that joins nothing is text.
        {"😀\u200Da", {{0, 2}}},
        {"😀\u200D", {{0, 2}}},
        // Flags are pairs of regional letters; emoji side by side make one stretch.
        {"🇺🇸", {{0, 4}}},
        {"US 🇺🇸 and 🇫🇷", {{3, 4}, {12, 4}}},
        {"🇺🇸🇫🇷", {{0, 8}}},
        {"😀🍀", {{0, 4}}},
        // England's flag: a black flag, the tags g b e n g, and the tag that ends them.
        {"🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F", {{0, 14}}},
        {"🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F🇺🇸", {{0, 18}}},
    };
    for (const auto& [text, spans] : cases) {
        EXPECT_THAT(emojiSpans(QString::fromUtf8(text)), testing::ElementsAreArray(spans)) << text;
    }
}

TEST(EmojiSpans, ACharacterAloneIsAnEmojiWhereItIsShownAsOneByDefault) {
    for (char32_t character = 0; character <= 0xFFFF; ++character) {
        if (QChar::isSurrogate(character)) continue;
        const bool isEmoji =
            u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_EMOJI_PRESENTATION) != 0;
        const Spans expected = isEmoji ? Spans{{0, 1}} : Spans{};
        ASSERT_THAT(emojiSpans(QString(QChar(character))), testing::ElementsAreArray(expected))
            << std::hex << static_cast<unsigned>(character);
    }
}

}  // namespace
}  // namespace drawpulse
