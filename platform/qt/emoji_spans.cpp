#include "platform/qt/emoji_spans.h"

#include <algorithm>

#include <unicode/uchar.h>

namespace drawpulse {
namespace {

/// Asks that the character before be shown as text.
constexpr char32_t kTextStyle = 0xFE0E;
/// Joins two emoji into one, as a family of its members.
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kKeycap = 0x20E3;
/// What spells out a region's flag after a black flag.
constexpr char32_t kFirstTag = 0xE0020;
constexpr char32_t kLastTag = 0xE007F;
/// No character before it is shown as an emoji by itself, and the emoji style comes after it.
constexpr char16_t kFirstEmoji = 0x231A;

bool has(char32_t character, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), property) != 0;
}

/// Whether the character belongs to the emoji before it.
bool endsEmoji(char32_t character) {
    return character == kEmojiStyle || character == kKeycap ||
           has(character, UCHAR_EMOJI_MODIFIER) ||
           (character >= kFirstTag && character <= kLastTag);
}

}  // namespace

QList<std::pair<qsizetype, qsizetype>> emojiSpans(const QString& text) {
    // Most texts hold no emoji, and the emoji properties are loaded as they are first asked for.
    if (std::ranges::all_of(text, [](QChar unit) { return unit.unicode() < kFirstEmoji; })) {
        return {};
    }
    const QList<uint> characters = text.toUcs4();
    const auto at = [&](qsizetype index) -> char32_t {
        return index < characters.size() ? characters[index] : 0;
    };
    QList<std::pair<qsizetype, qsizetype>> spans;
    qsizetype unit = 0;
    qsizetype index = 0;
    const auto step = [&] { unit += QChar::requiresSurrogates(at(index++)) ? 2 : 1; };
    while (index < characters.size()) {
        const char32_t character = at(index);
        const char32_t next = at(index + 1);
        if (next != kEmojiStyle &&
            (next == kTextStyle || !has(character, UCHAR_EMOJI_PRESENTATION))) {
            step();
            continue;
        }
        const qsizetype start = unit;
        for (;;) {
            step();
            while (index < characters.size() && endsEmoji(at(index))) step();
            if (at(index) != kJoiner || !has(at(index + 1), UCHAR_EMOJI)) break;
            step();
        }
        // Flags are pairs of letters, each of which would be an emoji alone.
        if (!spans.isEmpty() && spans.last().first + spans.last().second == start) {
            spans.last().second = unit - spans.last().first;
        } else {
            spans.append({start, unit - start});
        }
    }
    return spans;
}

}  // namespace drawpulse
