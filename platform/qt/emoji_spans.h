#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace drawpulse {

/// Asks that the character before be shown as an emoji.
inline constexpr char32_t kEmojiStyle = 0xFE0F;

/// Where `text` holds what a phone draws as emoji, which a colour face draws as pictures: the start
/// and length of each stretch, in UTF-16 units. Those are the characters shown as emoji unless
/// asked to be text, and any asked to be emoji, with whatever joins or modifies them. Others that
/// have an emoji, such as © and digits, are drawn as text.
QList<std::pair<qsizetype, qsizetype>> emojiSpans(const QString& text);

}  // namespace drawpulse
