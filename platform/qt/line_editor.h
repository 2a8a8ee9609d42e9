#pragma once

#include <QString>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace drawpulse {

/// Where the characters that a person sees start and end in a text: its grapheme clusters, with
/// each pair of regional indicators one flag, counted from the first of a run wherever it stands.
class CharacterEdges {
public:
    explicit CharacterEdges(const QString& text);

    /// Both ends of the text are edges.
    bool isEdge(int position) const;
    /// The nearest edge before `from`, or 0.
    int previous(int from) const;
    /// The nearest edge after `from`, or the end.
    int next(int from) const;
    /// The last edge at or before `position`.
    int atOrBefore(int position) const;

private:
    const QString& text_;
    /// Asked often, so made once.
    mutable QTextBoundaryFinder graphemes_;
};

/// The text of a one-line field as it is edited: the caret, the selection that runs from the anchor
/// to the caret, and the steps that undo takes back. Positions are in UTF-16 units, and always lie
/// between the characters that a person sees, unless an input method puts them elsewhere.
class LineEditor {
public:
    /// The most units that a line holds, as many as Qt's own line edit takes. What would make it
    /// longer is cut at the last character's edge that fits, and each key stays cheap.
    static constexpr int kLongest = 32'767;

    /// Where a key takes the caret from where it is.
    enum class Move { PreviousCharacter, NextCharacter, PreviousWord, NextWord, Start, End };

    /// A text that is hidden shows no words, so it is one word to the keys.
    explicit LineEditor(QString text = {}, bool isHidden = false);

    const QString& text() const { return text_; }
    int caret() const { return caret_; }
    int anchor() const { return anchor_; }
    bool hasSelection() const { return caret_ != anchor_; }
    int selectionStart() const { return std::min(caret_, anchor_); }
    int selectionEnd() const { return std::max(caret_, anchor_); }
    QString selectedText() const;

    // The caret. Moving it ends the step that undo would take back.

    /// `select` keeps the anchor where it is. Without it, a selection gives way to the caret at
    /// its start or end, when the move is by a character.
    void move(Move move, bool select);
    /// To the start of the character that `position` falls in.
    void placeCaret(int position, bool select);
    /// The word, or the run of blanks or the sign, that holds the character at `position`.
    void selectWordAt(int position);
    void selectAll();
    /// As an input method asks, each position kept within the text.
    void select(int anchor, int caret);

    // Editing. Each replaces the selection where there is one.

    /// Typing in a row is taken back in one step.
    void type(const QString& typed);
    /// A step of its own.
    void paste(const QString& pasted);
    /// The selection, or else what lies between the caret and where `move` would take it. Erasing
    /// in a row the same way is taken back in one step.
    void erase(Move move);
    /// What an input method gives: `committed` in place of the `replacedLength` units that start
    /// `replacedFrom` units after the caret. Without a replacement, it is typed.
    void commit(const QString& committed, int replacedFrom, int replacedLength);

    /// Each tells whether there was a step to take back, or to do again. A hidden text is cleared
    /// by undo, once edited, and has nothing to do again.
    bool undo();
    bool redo();

private:
    /// Empty for a hidden text, whose steps are only counted.
    struct State {
        QString text;
        int caret = 0;
        int anchor = 0;
    };
    /// What kind of edit may go on in the same step.
    enum class Run { None, Typing, ErasingBack, ErasingOn };

    int target(Move move) const;
    int wordStart(int from, int direction) const;
    /// Remembers the state before an edit, unless the edit continues the step that went before.
    void begin(Run run, bool startsStep);
    /// Replaces `from` to `to` and puts the caret after what came.
    void replaceWith(int from, int to, const QString& replacement);
    /// Takes the latest state of `from` back, and keeps the present one in `to`. Tells whether
    /// `from` had one.
    bool stepBack(std::vector<State>& from, std::vector<State>& to);

    QString text_;
    bool isHidden_;
    int caret_ = 0;
    int anchor_ = 0;
    Run run_ = Run::None;
    /// Each the state before a step, the latest last.
    std::vector<State> undoable_;
    /// Each the state after a step taken back, the latest last.
    std::vector<State> redoable_;
};

}  // namespace drawpulse
