/*
 * Runs steps on a `LineEditor` and compares its text, caret and anchor with what is expected, all
 * three written as one marked string. `editorOf` turns such a string into an editor and `marked`
 * turns an editor back, while `expectEach` does both around the steps of each case. Tests that
 * need a length or a returned value build their editor directly. Positions count UTF-16 units, so
 * an emoji takes two or more.
 */
#include "platform/qt/line_editor.h"

#include <functional>

#include <gmock/gmock.h>

namespace drawpulse {
namespace {
using namespace Qt::StringLiterals;

using enum LineEditor::Move;

// A text is written with `|` at the caret and `^` at the anchor, where that is elsewhere.

LineEditor editorOf(const char* marked, bool isHidden = false) {
    QString text = QString::fromUtf8(marked);
    const auto caretMark = static_cast<int>(text.indexOf(u'|'));
    const auto anchorMark = static_cast<int>(text.indexOf(u'^'));
    // Each mark takes up a place in the string, so the later of the two is one too far along. In
    // `a^bc|d` the marks are at 1 and 4, which gives anchor 1 and caret 3. In `a|bc^d` they are
    // again at 1 and 4, which gives caret 1 and anchor 3.
    const int caret = anchorMark >= 0 && anchorMark < caretMark ? caretMark - 1 : caretMark;
    const int anchor = anchorMark < 0 ? caret : anchorMark - (caretMark < anchorMark ? 1 : 0);
    text.remove(u'|').remove(u'^');
    LineEditor editor(text, isHidden);
    // The anchor goes first: the caret is the end that moves, and swapping the two would turn each
    // selection round.
    editor.select(anchor, caret);
    return editor;
}

std::string marked(const LineEditor& editor) {
    QString text = editor.text();
    // The caret's mark goes in first and pushes on whatever lies after it, so an anchor beyond the
    // caret needs one more: with caret 1 and anchor 3, `abcd` becomes `a|bcd` and then `a|bc^d`.
    text.insert(editor.caret(), u'|');
    if (editor.hasSelection()) {
        text.insert(editor.anchor() + (editor.anchor() > editor.caret() ? 1 : 0), u'^');
    }
    return text.toStdString();
}

struct Case {
    const char* before;
    // Takes the editor by reference, so that what the steps change is there to compare afterwards.
    std::function<void(LineEditor&)> steps;
    const char* after;
};

void expectEach(const std::vector<Case>& cases, bool isHidden = false) {
    for (const auto& [before, steps, after] : cases) {
        SCOPED_TRACE(before);
        // A new editor for each case, so no undo history passes from one to the next.
        LineEditor editor = editorOf(before, isHidden);
        steps(editor);
        EXPECT_EQ(marked(editor), after);
    }
}

TEST(LineEditor, MovesAndSelectsByWholeCharactersAndWords) {
    expectEach({
        {"a👨\u200D👩\u200D👧|", [](auto& e) { e.move(PreviousCharacter, false); },
         "a|👨\u200D👩\u200D👧"},
        {"|e\u0301x", [](auto& e) { e.move(NextCharacter, false); }, "e\u0301|x"},
        {"|ab", [](auto& e) { e.move(NextCharacter, false); }, "a|b"},
        {"|ab", [](auto& e) { e.move(PreviousCharacter, false); }, "|ab"},
        {"ab|", [](auto& e) { e.move(PreviousCharacter, true); }, "a|b^"},
        // A selection gives way to a caret at the side that the key points to.
        {"a^bc|d", [](auto& e) { e.move(PreviousCharacter, false); }, "a|bcd"},
        {"a|bc^d", [](auto& e) { e.move(NextCharacter, false); }, "abc|d"},
        {"a^bc|d", [](auto& e) { e.move(Start, true); }, "|a^bcd"},
        // Words start after blanks; a sign is a word of its own.
        {"one, two  |three", [](auto& e) { e.move(PreviousWord, false); }, "one, |two  three"},
        {"one, |two", [](auto& e) { e.move(PreviousWord, false); }, "one|, two"},
        {"|one, two", [](auto& e) { e.move(NextWord, false); }, "one|, two"},
        {"one|, two", [](auto& e) { e.move(NextWord, false); }, "one, |two"},
        {"one |two", [](auto& e) { e.move(NextWord, true); }, "one ^two|"},
        {"彩|票 x", [](auto& e) { e.move(NextWord, false); }, "彩票 |x"},
        // A pair of regional indicators is one flag, whatever stands before it.
        {"Ann😀🇯🇵|", [](auto& e) { e.move(PreviousCharacter, false); }, "Ann😀|🇯🇵"},
        {"😀|🇯🇵🇰🇷", [](auto& e) { e.move(NextCharacter, false); }, "😀🇯🇵|🇰🇷"},
        {"😀🇯🇵🇰🇷|", [](auto& e) { e.move(PreviousCharacter, false); }, "😀🇯🇵|🇰🇷"},
        {"a🇯🇵🇰|", [](auto& e) { e.move(PreviousCharacter, false); }, "a🇯🇵|🇰"},
        // A caret put within a character goes to its start.
        {"|😀", [](auto& e) { e.placeCaret(1, false); }, "|😀"},
        {"|😀🇯🇵", [](auto& e) { e.placeCaret(4, false); }, "😀|🇯🇵"},
        {"a|b", [](auto& e) { e.placeCaret(9, true); }, "a^b|"},
        {"one two|", [](auto& e) { e.selectWordAt(5); }, "one ^two|"},
        {"one  two|", [](auto& e) { e.selectWordAt(3); }, "one^  |two"},
        {"one two|", [](auto& e) { e.selectWordAt(7); }, "one ^two|"},
        {"|", [](auto& e) { e.selectWordAt(0); }, "|"},
    });
}

TEST(LineEditor, AHiddenTextIsOneWordAndUndoClearsIt) {
    expectEach(
        {
            {"one tw|o", [](auto& e) { e.move(PreviousWord, false); }, "|one two"},
            {"o|ne two", [](auto& e) { e.move(NextWord, true); }, "o^ne two|"},
            {"one two|", [](auto& e) { e.selectWordAt(1); }, "^one two|"},
            {"one two|", [](auto& e) { e.erase(PreviousWord); }, "|"},
            // No earlier secret comes back, nor goes again.
            {"old|",
             [](auto& e) {
                 // The text goes from `ol|` to `|ol` to `n|ol`. The undo then empties the line
                 // instead of bringing back `ol` or `old`.
                 e.erase(PreviousCharacter);
                 e.move(Start, false);
                 e.type("n");
                 e.undo();
             },
             "|"},
            {"^old|",
             [](auto& e) {
                 // After the undo has cleared the line, redo finds nothing to put back, so `new`
                 // stays gone as well.
                 e.type("new");
                 e.undo();
                 e.redo();
             },
             "|"},
            {"o|ld", [](auto& e) { e.undo(); }, "o|ld"},
        },
        true);
}

// The numbers given to `commit` are where the replaced stretch starts, counted from the caret, and
// how long it is. For `helo|`, -4 and 4 cover the whole word. For `ab|`, a start of -9 is held at
// the beginning of the text, and one character is replaced from there. A selection is removed
// first, as `a^b|c` shows.
TEST(LineEditor, EditsReplaceTheSelection) {
    expectEach({
        {"a😀|", [](auto& e) { e.erase(PreviousCharacter); }, "a|"},
        {"Ann😀🇯🇵|", [](auto& e) { e.erase(PreviousCharacter); }, "Ann😀|"},
        {"|😀a", [](auto& e) { e.erase(NextCharacter); }, "|a"},
        {"ab|", [](auto& e) { e.erase(NextCharacter); }, "ab|"},
        {"a^bc|d", [](auto& e) { e.erase(PreviousCharacter); }, "a|d"},
        {"a|bc^d", [](auto& e) { e.erase(NextCharacter); }, "a|d"},
        {"one two|", [](auto& e) { e.erase(PreviousWord); }, "one |"},
        {"|one two", [](auto& e) { e.erase(NextWord); }, "|two"},
        {"a^bc|d", [](auto& e) { e.type("x"); }, "ax|d"},
        {"|", [](auto& e) { e.type("s"); }, "s|"},
        {"a^b|", [](auto& e) { e.paste(""); }, "a|"},
        // An input method gives its text in place of what lies around the caret.
        {"helo|", [](auto& e) { e.commit("hello", -4, 4); }, "hello|"},
        {"a|bc", [](auto& e) { e.commit("", 0, 2); }, "a|"},
        {"a^b|c", [](auto& e) { e.commit("x", 0, 0); }, "ax|c"},
        {"ab|", [](auto& e) { e.commit("x", -9, 1); }, "x|b"},
    });
}

TEST(LineEditor, CutsWhatWouldMakeTheLineTooLongAtACharactersEdge) {
    const int longest = LineEditor::kLongest;
    // Twice as many units as fit, in pairs of a letter and its accent. The case that pastes it
    // expects one unit less than the limit, because a cut at the limit would part a letter from
    // its accent; this holds only while `kLongest` is odd.
    const QString accented = u"e\u0301"_s.repeated(longest);
    const struct {
        const char* what;
        QString before;
        std::function<void(LineEditor&)> steps;
        // The expected size in UTF-16 units, and also where the caret must end up.
        int length;
    } cases[] = {
        {"given", QString(longest + 1, u'a'), [](auto&) {}, longest},
        {"pasted", {}, [&](auto& e) { e.paste(QString(40'000, u'a')); }, longest},
        {"pasted in pairs", {}, [&](auto& e) { e.paste(accented); }, longest - 1},
        {"typed", QString(longest - 1, u'a'), [](auto& e) { e.type(u"bc"_s); }, longest},
        {"an emoji without room", QString(longest - 1, u'a'), [](auto& e) { e.type(u"😀"_s); },
         longest - 1},
        {"in place of a selection", QString(longest, u'a'),
         [](auto& e) {
             // Selecting the last character frees one unit, so of `xyz` only the `x` fits and the
             // line is full again.
             e.move(PreviousCharacter, true);
             e.paste(u"xyz"_s);
         },
         longest},
        {"composed", QString(longest - 2, u'a'), [](auto& e) { e.commit(u"xyz"_s, 0, 0); },
         longest},
    };
    for (const auto& [what, before, steps, length] : cases) {
        SCOPED_TRACE(what);
        // The constructor cuts too: the first case gives one character too many and takes no
        // steps.
        LineEditor editor(before);
        editor.move(End, false);
        steps(editor);
        EXPECT_EQ(editor.text().size(), length);
        EXPECT_EQ(editor.caret(), length);
    }
}

TEST(LineEditor, UndoesAStepAtATime) {
    // Types one unit at a time, as keys do, so that the joining of separate calls into one step is
    // what gets tested. An emoji would be split in two here, so the texts keep to plain letters.
    const auto typeEach = [](LineEditor& editor, const char* text) {
        for (const QChar character : QString::fromUtf8(text)) editor.type(character);
    };
    expectEach({
        // Typing in a row is a step.
        {"x|",
         [&](auto& e) {
             typeEach(e, "abc");
             e.undo();
         },
         "x|"},
        {"|",
         [&](auto& e) {
             typeEach(e, "abc");
             e.undo();
             e.redo();
         },
         "abc|"},
        // A move of the caret ends it.
        {"|",
         [&](auto& e) {
             // The line is `b|a` before the undo, which takes back only the `b`, because the move
             // kept it apart from the `a`.
             e.type("a");
             e.move(Start, false);
             e.type("b");
             e.undo();
         },
         "|a"},
        {"|",
         [&](auto& e) {
             e.type("a");
             e.placeCaret(0, false);
             e.type("b");
             // Two undos are needed, one for each letter; had the two been one step, the second
             // would have nothing to do.
             e.undo();
             e.undo();
         },
         "|"},
        // So does erasing, which in a row is a step too.
        {"ab|",
         [&](auto& e) {
             // The line goes from `abc|` to `a|`, and one undo brings back both erased letters but
             // leaves the typed `c` alone.
             e.type("c");
             e.erase(PreviousCharacter);
             e.erase(PreviousCharacter);
             e.undo();
         },
         "abc|"},
        {"a^bc|",
         [&](auto& e) {
             // The undo restores the anchor as well as the text, so the selection is there again.
             e.erase(PreviousCharacter);
             e.undo();
         },
         "a^bc|"},
        // What is pasted, or given in place of a selection, is a step of its own.
        {"a|",
         [&](auto& e) {
             e.type("b");
             e.paste("xy");
             e.undo();
         },
         "ab|"},
        {"a^b|",
         [&](auto& e) {
             // The `x` replaces the selected `b` and the `y` joins that step, so a single undo
             // brings back the `b`, still selected.
             e.type("x");
             e.type("y");
             e.undo();
         },
         "a^b|"},
        {"helo|",
         [&](auto& e) {
             e.commit("hello", -4, 4);
             e.undo();
         },
         "helo|"},
        // A new edit drops what was taken back.
        {"|",
         [&](auto& e) {
             e.type("a");
             e.undo();
             e.type("b");
             // Typing `b` has dropped the undone `a`, so this redo changes nothing.
             e.redo();
         },
         "b|"},
    });

    LineEditor editor;
    // Both calls tell whether there was a step to take: a new editor has none, and one edit allows
    // exactly one undo and then one redo.
    EXPECT_FALSE(editor.undo());
    editor.type("a");
    EXPECT_TRUE(editor.undo());
    EXPECT_FALSE(editor.undo());
    EXPECT_TRUE(editor.redo());
    EXPECT_FALSE(editor.redo());
}

}  // namespace
}  // namespace drawpulse
