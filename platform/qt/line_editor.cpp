/*
 * Edits one line of text as a caret, an anchor and two stacks of states. Each edit calls begin
 * before it changes anything, so that the state to return to is saved, and then replaceWith, which
 * keeps the text within its limit. The kind of the latest edit decides whether the next one joins
 * its step; moving the caret or selecting resets it. Positions come from CharacterEdges or Qt's
 * word boundaries, so that a caret move does not split a visible character.
 */
#include "platform/qt/line_editor.h"

#include <utility>

namespace drawpulse {
namespace {

// An indicator takes two units, a surrogate pair, so the callers step by two. A position outside
// the text gives false, which ends their walk at the start.
bool isRegionalIndicator(const QString& text, int at) {
    constexpr char32_t kFirst = 0x1F1E6;
    constexpr char32_t kLast = 0x1F1FF;
    if (at < 0 || at + 1 >= text.size() || !text.at(at).isHighSurrogate()) return false;
    const char32_t character = QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
    return character >= kFirst && character <= kLast;
}

/// As much of the start of `text` as fits in `room` units, up to a character's edge.
QString fitting(QString text, qsizetype room) {
    // With room for 3 units, two emoji of 2 units each are cut to the first, as 3 falls inside the
    // second.
    if (text.size() > room) text.truncate(CharacterEdges(text).atOrBefore(static_cast<int>(room)));
    return text;
}

}  // namespace

// Only a reference to the text is kept, so the text must outlive this object and stay unchanged
// while it is used.
CharacterEdges::CharacterEdges(const QString& text)
    : text_(text), graphemes_(QTextBoundaryFinder::Grapheme, text) {}

bool CharacterEdges::isEdge(int position) const {
    if (position <= 0 || position >= text_.size()) return true;
    // Qt pairs regional indicators afresh after some characters, such as an emoji, and so splits
    // a flag that follows one. They pair from the first of their run.
    if (isRegionalIndicator(text_, position) && isRegionalIndicator(text_, position - 2)) {
        // Counts the indicators before the position; an even number means that they all form whole
        // flags. In two flags in a row, position 4 has two before it and is an edge, while
        // position 2 has one and is not.
        int before = 0;
        for (int at = position - 2; isRegionalIndicator(text_, at); at -= 2) ++before;
        return before % 2 == 0;
    }
    graphemes_.setPosition(position);
    return graphemes_.isAtBoundary();
}

int CharacterEdges::previous(int from) const {
    // Starting from the text's length at most, a position past the end still leads to the last
    // character's start.
    int position = std::min(from, static_cast<int>(text_.size())) - 1;
    while (position > 0 && !isEdge(position)) --position;
    return std::max(position, 0);
}

int CharacterEdges::next(int from) const {
    const int end = static_cast<int>(text_.size());
    int position = std::max(from, 0) + 1;
    while (position < end && !isEdge(position)) ++position;
    return std::min(position, end);
}

int CharacterEdges::atOrBefore(int position) const {
    return isEdge(position) ? position : previous(position);
}

LineEditor::LineEditor(QString text, bool isHidden)
    : text_(fitting(std::move(text), kLongest)), isHidden_(isHidden) {}

QString LineEditor::selectedText() const {
    return text_.mid(selectionStart(), selectionEnd() - selectionStart());
}

void LineEditor::move(Move move, bool select) {
    run_ = Run::None;
    const bool byCharacter = move == Move::PreviousCharacter || move == Move::NextCharacter;
    // The caret goes to the selection's edge without a further step: with 2 to 5 selected, left
    // gives 2 and right gives 5. Moves by word or to an end start from the caret instead.
    if (!select && hasSelection() && byCharacter) {
        caret_ = anchor_ = move == Move::PreviousCharacter ? selectionStart() : selectionEnd();
        return;
    }
    caret_ = target(move);
    if (!select) anchor_ = caret_;
}

void LineEditor::placeCaret(int position, bool select) {
    run_ = Run::None;
    caret_ =
        CharacterEdges(text_).atOrBefore(std::clamp(position, 0, static_cast<int>(text_.size())));
    if (!select) anchor_ = caret_;
}

void LineEditor::selectWordAt(int position) {
    run_ = Run::None;
    // Choosing all of a hidden text keeps its word boundaries from showing.
    if (text_.isEmpty() || isHidden_) {
        selectAll();
        return;
    }
    // A position at or past the end counts as the last unit, so that there is a word to find.
    position = std::clamp(position, 0, static_cast<int>(text_.size()) - 1);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text_);
    words.setPosition(position);
    anchor_ = words.isAtBoundary() ? position : static_cast<int>(words.toPreviousBoundary());
    // The search backwards may have moved the finder, so it is set again. In "one two", position 5
    // gives 4 to 7.
    words.setPosition(position);
    caret_ = static_cast<int>(words.toNextBoundary());
}

void LineEditor::selectAll() {
    run_ = Run::None;
    anchor_ = 0;
    caret_ = static_cast<int>(text_.size());
}

void LineEditor::select(int anchor, int caret) {
    run_ = Run::None;
    const int end = static_cast<int>(text_.size());
    anchor_ = std::clamp(anchor, 0, end);
    caret_ = std::clamp(caret, 0, end);
}

void LineEditor::type(const QString& typed) {
    if (typed.isEmpty()) return;
    begin(Run::Typing, hasSelection());
    replaceWith(selectionStart(), selectionEnd(), typed);
}

void LineEditor::paste(const QString& pasted) {
    if (pasted.isEmpty() && !hasSelection()) return;
    // The step stands alone: it saves the state at once, and the kind None keeps later typing from
    // joining it.
    begin(Run::None, true);
    replaceWith(selectionStart(), selectionEnd(), pasted);
}

void LineEditor::erase(Move move) {
    const bool back =
        move == Move::PreviousCharacter || move == Move::PreviousWord || move == Move::Start;
    const Run run = back ? Run::ErasingBack : Run::ErasingOn;
    if (hasSelection()) {
        // The direction does not matter to what is removed here, but is remembered, so that
        // further erasing the same way joins this step.
        begin(run, true);
        replaceWith(selectionStart(), selectionEnd(), {});
        return;
    }
    const int to = target(move);
    // At an end of the text nothing is erased, and returning before begin keeps the redo steps.
    if (to == caret_) return;
    begin(run, false);
    replaceWith(std::min(caret_, to), std::max(caret_, to), {});
}

void LineEditor::commit(const QString& committed, int replacedFrom, int replacedLength) {
    replacedLength = std::max(replacedLength, 0);
    if (committed.isEmpty() && replacedLength == 0 && !hasSelection()) return;
    begin(replacedLength == 0 ? Run::Typing : Run::None, hasSelection() || replacedLength > 0);
    // What is selected gives way first, as when a key is typed.
    replaceWith(selectionStart(), selectionEnd(), {});
    const int end = static_cast<int>(text_.size());
    // The offset counts from the caret after the selection is gone. With the caret at the end of
    // "hello", -2 and a length of 2 replace units 3 to 5.
    const int from = std::clamp(caret_ + replacedFrom, 0, end);
    replaceWith(from, std::min(from + replacedLength, end), committed);
}

bool LineEditor::undo() {
    // A hidden text keeps no earlier secret to bring back: undo clears it, and there is no redo.
    if (isHidden_) {
        if (undoable_.empty()) return false;
        undoable_.clear();
        replaceWith(0, static_cast<int>(text_.size()), {});
        run_ = Run::None;
        return true;
    }
    return stepBack(undoable_, redoable_);
}

bool LineEditor::redo() {
    return stepBack(redoable_, undoable_);
}

int LineEditor::target(Move move) const {
    const int end = static_cast<int>(text_.size());
    switch (move) {
        case Move::PreviousCharacter:
            return CharacterEdges(text_).previous(caret_);
        case Move::NextCharacter:
            return CharacterEdges(text_).next(caret_);
        case Move::PreviousWord:
            // Going straight to an end gives away no blanks in a hidden text.
            return isHidden_ ? 0 : wordStart(caret_, -1);
        case Move::NextWord:
            return isHidden_ ? end : wordStart(caret_, 1);
        case Move::Start:
            return 0;
        case Move::End:
            return end;
    }
    return caret_;
}

/// The nearest boundary of words in that direction that a blank does not follow: the start of a
/// word, of a sign, or of an ideograph, which has no words around it.
int LineEditor::wordStart(int from, int direction) const {
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text_);
    words.setPosition(from);
    for (;;) {
        const qsizetype found = direction < 0 ? words.toPreviousBoundary() : words.toNextBoundary();
        if (found < 0) return from;
        // In "one two", going back from 4 skips the boundary at 3, where the blank is, and stops
        // at 0.
        if (found == 0 || found == text_.size() || !text_.at(found).isSpace()) {
            return static_cast<int>(found);
        }
    }
}

void LineEditor::begin(Run run, bool startsStep) {
    // Typing two letters saves one state, from before the first; erasing afterwards saves another.
    if (startsStep || run == Run::None || run != run_) {
        undoable_.push_back(isHidden_ ? State{} : State{text_, caret_, anchor_});
    }
    run_ = run;
    // The states ahead no longer follow from the text once it is edited.
    redoable_.clear();
}

void LineEditor::replaceWith(int from, int to, const QString& replacement) {
    // The room is the limit less what remains after the removal. With one unit left, an emoji of
    // two is dropped whole.
    const QString kept = fitting(replacement, kLongest - (text_.size() - (to - from)));
    text_.replace(from, to - from, kept);
    caret_ = anchor_ = from + static_cast<int>(kept.size());
}

bool LineEditor::stepBack(std::vector<State>& from, std::vector<State>& to) {
    if (from.empty()) return false;
    // The present state goes to the other stack, which is how undo and redo reverse each other.
    to.push_back({text_, caret_, anchor_});
    State& state = from.back();
    text_ = std::move(state.text);
    caret_ = state.caret;
    anchor_ = state.anchor;
    // An edit after this must save its own state, even if it is of the same kind as the one
    // before.
    run_ = Run::None;
    from.pop_back();
    return true;
}

}  // namespace drawpulse
