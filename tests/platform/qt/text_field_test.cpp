#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>

#include <gmock/gmock.h>

#include "platform/display/text.h"
#include "platform/qt/headless.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_text_field.h"
#include "tests/support/phone.h"
#include "tests/support/phone_views.h"
#include "tests/support/pixels.h"

namespace drawpulse {
namespace {
using namespace Qt::StringLiterals;

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using enum InputEvent::Phase;

constexpr int kFieldHeight = 30;
/// As wide as the corners of a field's frame.
constexpr int kFrame = 4;

int colouredIn(const QImage& field) {
    return survey(field, isColoured).second;
}

/// Where the ink of the text ends, inside the field's frame, which is lighter.
int inkEnd(const QImage& field) {
    int end = 0;
    for (int y = kFrame; y < field.height() - kFrame; ++y) {
        for (int x = kFrame; x < field.width() - kFrame; ++x) {
            if (qGray(field.pixel(x, y)) < 128) end = std::max(end, x + 1);
        }
    }
    return end;
}

/// The left edge of the caret, a bar of the accent's blue.
int caretIn(const QImage& field) {
    const QColor accent = QColor::fromRgbF(0.05f, 0.43f, 0.88f);
    const auto isAccent = [&](QRgb pixel) {
        return std::max({std::abs(qRed(pixel) - accent.red()),
                         std::abs(qGreen(pixel) - accent.green()),
                         std::abs(qBlue(pixel) - accent.blue())}) < 40;
    };
    for (int x = kFrame; x < field.width() - kFrame; ++x) {
        if (isAccent(field.pixel(x, field.height() / 2))) return x;
    }
    return -1;
}

class TextFieldTest : public testing::Test {
protected:
    TextFieldTest() {
        phone.platform().events.key.add(page.lifetime(), [this](const KeyEvent& event) {
            appKeys.push_back(event.name);
            return true;
        });
    }

    /// Its left edge is at x = 0.
    TextField& addField(double y, TextField::Options options = {}) {
        options.at = {150, y};
        options.size = {300, 30};
        options.onInput = [this](const InputEvent& event) {
            inputs.push_back(event);
            phases.push_back(event.phase);
            if (event.phase == Submitted) phone.platform().views.dismissKeyboard();
        };
        return phone.platform().views.addTextField(page, options);
    }

    /// As it is on the screen now.
    QImage fieldAt(int y) {
        Headless::processEvents(0ms);
        phone.paint();
        const QImage screen = dynamic_cast<const QtPicture&>(*phone.stage().snapshot()).image();
        return screen.copy(0, y - kFieldHeight / 2, 300, kFieldHeight);
    }

    Phone phone;
    Group& page = phone.stage().layer(Layer::Pages).add<Group>();
    std::vector<InputEvent> inputs;
    std::vector<InputEvent::Phase> phases;
    std::vector<std::string> appKeys;
};

TEST_F(TextFieldTest, ReportsEachStepOfTheEditing) {
    TextField& field = addField(100, {.text = "😀a"});
    phone.tap({290, 100});
    phone.type("aÉ");
    phone.typeKeys("Left, Backspace, Return");

    EXPECT_EQ(field.text(), "😀aÉ");
    ASSERT_THAT(phases, ElementsAre(Began, Editing, Editing, Editing, Submitted, Ended));
    EXPECT_THAT(inputs[1], FieldsAre(Editing, &field, "😀aa", "😀a", 3, 0, "a"));
    EXPECT_THAT(inputs[3], FieldsAre(Editing, &field, "😀aÉ", "😀aaÉ", 3, 1, ""));
    EXPECT_EQ(inputs[5].text, "😀aÉ");
}

TEST_F(TextFieldTest, SelectsByDragDoubleTapAndKeysAndPastes) {
    TextField& first = addField(100, {.text = "one two"});
    TextField& second = addField(200);
    addField(300, {.text = "secret", .isSecure = true});

    phone.tap({12, 100});
    phone.tap({12, 100});
    phone.typeKeys("Ctrl+X, End, Shift+Left, Delete");
    EXPECT_EQ(first.text(), " tw");

    phone.tap({100, 300});
    phone.typeKeys("Ctrl+A, Ctrl+C");
    phone.tap({100, 200});
    phone.typeKeys("Ctrl+V, Ctrl+V");
    EXPECT_EQ(second.text(), "oneone");

    phone.drag({250, 200}, {1, 200});
    phone.type("x");
    EXPECT_EQ(second.text(), "x");
}

TEST_F(TextFieldTest, KeepsKeysFromTheAppOnlyWhileItHasTheFocus) {
    const std::function<void(TextField&)> endings[]{
        [&](TextField&) { phone.key(kBackKey); },
        [&](TextField&) { phone.typeKeys("Return"); },
        [&](TextField& field) { field.setVisible(false); },
        [&](TextField& field) { field.remove(); },
    };
    for (const auto& end : endings) {
        TextField& field = addField(100);
        phone.tap({100, 100});
        phone.type("s");
        EXPECT_EQ(field.text(), "s");
        end(field);
        EXPECT_THAT(appKeys, IsEmpty());

        phone.key("s");
        phone.key(kBackKey);
        EXPECT_THAT(std::exchange(appKeys, {}), ElementsAre("s", "s", kBackKey, kBackKey));
    }
}

TEST_F(TextFieldTest, PaintsItsCaretAndSelectionAndNothingWhileItRests) {
    addField(100, {.text = "    "});
    const auto repaints = [&] {
        Headless::processEvents(0ms);
        return phone.paint();
    };
    const auto markedWidth = [&] {
        int width = 0;
        for (double x = 3; x < 25; ++x) width += !looksLike(phone.colorAt({x, 100}), kWhite);
        return width;
    };
    repaints();
    EXPECT_EQ(markedWidth(), 0);

    phone.tap({100, 100});
    EXPECT_TRUE(repaints());
    EXPECT_THAT(markedWidth(), AnyOf(1, 2));
    EXPECT_FALSE(repaints());

    phone.typeKeys("Ctrl+A");
    EXPECT_TRUE(repaints());
    EXPECT_GT(markedWidth(), 10);
}

TEST_F(TextFieldTest, AsksForTheKeyboardWhileAFieldHasTheFocus) {
    TextField& first = addField(100);
    addField(200);
    const auto& requests = dynamic_cast<PhoneViews&>(phone.platform().views).keyboardRequests();
    phone.tap({100, 100});
    EXPECT_THAT(requests, ElementsAre(true));
    phone.tap({100, 200});
    phone.typeKeys("Escape");
    EXPECT_THAT(requests, ElementsAre(true, true, false));
    // One put away comes back at a touch in the field.
    phone.tap({100, 100});
    phone.tap({100, 100});
    first.setVisible(false);
    phone.key("s");
    EXPECT_THAT(requests, ElementsAre(true, true, false, true, true, false));
}

// The caret stays at the moving end of a selection, and the window system is given what is
// selected, as the primary selection of X11, except from a secure field.
TEST_F(TextFieldTest, ShowsTheCaretInASelectionAndOffersWhatItSelects) {
    addField(100, {.text = "one two"});
    addField(150, {.text = "secret", .isSecure = true});
    const auto& offered = dynamic_cast<PhoneViews&>(phone.platform().views).offeredSelections();
    phone.tap({290, 100});
    phone.typeKeys("Left, Left");
    const int moved = caretIn(fieldAt(100));
    phone.typeKeys("End, Shift+Left, Shift+Left");
    EXPECT_NEAR(caretIn(fieldAt(100)), moved, 1);
    phone.typeKeys("Shift+Home");
    EXPECT_LT(caretIn(fieldAt(100)), 10);

    phone.drag({290, 100}, {100, 100});
    phone.tap({12, 100});
    phone.tap({12, 100});
    phone.tap({290, 150});
    phone.typeKeys("Ctrl+A");
    EXPECT_THAT(offered, ElementsAre("o", "wo", "one two", AnyOf("two", " two", "o two"), "one"));
}

// A field shapes its text itself, so one that needs the system's faces before any other text did
// must draw from them as a field made later does.
TEST_F(TextFieldTest, DrawsFromTheSystemsFacesWhenItIsTheFirstTextToNeedThem) {
    constexpr const char* kText = "彩票 한국어";
    addField(100, {.text = kText});
    // No face has this character, so it shows what a missing glyph looks like.
    addField(150, {.text = "\U0010FFFD\U0010FFFD \U0010FFFD\U0010FFFD\U0010FFFD"});
    phone.paint();
    page.add<Text>(Text::Options{.text = "ภาษาไทย", .at = {150, 200}});
    phone.paint();
    addField(250, {.text = kText});
    phone.paint();

    const QImage screen = dynamic_cast<const QtPicture&>(*phone.stage().snapshot()).image();
    const auto fieldAt = [&](int y) { return screen.copy(0, y - 10, 300, 20); };
    EXPECT_TRUE(fieldAt(100) == fieldAt(250));
    EXPECT_TRUE(fieldAt(100) != fieldAt(150));
}

// As in a headline, an emoji is a picture in the system's colour face, and symbols that have an
// emoji stay text. Nothing else in the field moves for it.
TEST_F(TextFieldTest, DrawsEmojiInColourAndLeavesTheRestAsItWas) {
    addField(100, {.text = "Pick 3"});
    addField(150, {.text = "Pick 3 ❤ ☺ ✓ ©"});
    addField(200, {.text = "Pick 3 😀", .isSecure = true});
    TextField& typed = addField(250, {.text = "Pick 3"});
    addField(300, {.text = "Pick 3 or Pick 4, twice"});
    phone.tap({290, 250});
    phone.type(" 😀 👨\u200D👩\u200D👧 ❤\uFE0F");
    phone.typeKeys("Return");
    ASSERT_EQ(typed.text(), "Pick 3 😀 👨\u200D👩\u200D👧 ❤\uFE0F");

    EXPECT_GT(colouredIn(fieldAt(250)), 100);
    EXPECT_EQ(colouredIn(fieldAt(150)), 0);
    EXPECT_EQ(colouredIn(fieldAt(200)), 0);
    // Up to the space after "Pick 3".
    const QImage plain = fieldAt(100);
    const int end = inkEnd(plain) + 2;
    EXPECT_TRUE(fieldAt(150).copy(0, 0, end, kFieldHeight) == plain.copy(0, 0, end, kFieldHeight));
    EXPECT_TRUE(fieldAt(250).copy(0, 0, end, kFieldHeight) == plain.copy(0, 0, end, kFieldHeight));

    phone.tap({290, 250});
    phone.typeKeys("Ctrl+A, Backspace");
    phone.type("Pick 3 or Pick 4, twice");
    phone.typeKeys("Return");
    EXPECT_TRUE(fieldAt(250) == fieldAt(300));
}

// What an input method has composed but not yet given stays in view beside an emoji, which is in
// colour again once the composition ends.
TEST_F(TextFieldTest, LeavesAnInputMethodItsCompositionBesideAnEmoji) {
    addField(100, {.text = "😀"});
    phone.tap({290, 100});
    const auto compose = [&](const char* given, const char* composed) {
        QInputMethodEvent event(QString::fromUtf8(composed), {});
        event.setCommitString(QString::fromUtf8(given));
        dynamic_cast<QtNativeViews&>(phone.platform().views).takeComposition(event);
        return caretIn(fieldAt(100));
    };
    const int start = compose("", "");
    EXPECT_GT(compose("", "か"), start);
    const int composing = compose("か", "き");
    EXPECT_EQ(compose("き", ""), composing);
    phone.typeKeys("Return");
    EXPECT_GT(colouredIn(fieldAt(100)), 100);
}

// Each emoji's picture is decoded wherever its glyph is measured or drawn, so a key lays out and
// draws only what it changed and what is in view, however much of a long text lies out of it.
TEST_F(TextFieldTest, LaysOutAndDrawsForAKeyOnlyWhatIsAroundTheCaret) {
    constexpr qsizetype kAround = 300;
    std::string text;
    for (int count = 0; count < 10'000; ++count) text += count % 6 == 5 ? "😀" : "a";
    auto& field = dynamic_cast<QtTextField&>(addField(100, {.text = text}));
    phone.tap({290, 100});
    const auto costOf = [&](const std::function<void()>& steps) {
        const PiecedLine::Cost before = field.cost();
        steps();
        fieldAt(100);
        return std::pair{field.cost().laidOut - before.laidOut, field.cost().drawn - before.drawn};
    };
    const auto compose = [&](const char* given, const char* composed) {
        QInputMethodEvent event(QString::fromUtf8(composed), {});
        event.setCommitString(QString::fromUtf8(given));
        dynamic_cast<QtNativeViews&>(phone.platform().views).takeComposition(event);
    };
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"a move", [&] { phone.typeKeys("End"); }},
        {"a letter", [&] { phone.type("b"); }},
        {"an emoji", [&] { phone.type("😀"); }},
        {"a composition", [&] { compose("", "か"); }},
        {"its end", [&] { compose("か", ""); }},
        {"a move home", [&] { phone.typeKeys("Home"); }},
        {"a letter there", [&] { phone.type("b"); }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        const auto [laidOut, drawn] = costOf(step);
        EXPECT_LT(laidOut, kAround);
        EXPECT_LT(drawn, kAround);
    }
}

TEST_F(TextFieldTest, UndoesAndRedoesByEitherKeyAndReportsEach) {
    const char* const redoKeys[] = {"Ctrl+Shift+Z", "Ctrl+Y"};
    for (int index = 0; index < std::ssize(redoKeys); ++index) {
        SCOPED_TRACE(redoKeys[index]);
        const double y = 100 + 50 * index;
        TextField& field = addField(y, {.text = "Pick"});
        phone.tap({290, y});
        phone.type(" 3");
        phone.typeKeys("Ctrl+Z");
        EXPECT_EQ(field.text(), "Pick");
        EXPECT_THAT(inputs.back(), FieldsAre(Editing, &field, "Pick", "Pick 3", 5, 2, ""));

        phone.typeKeys(redoKeys[index]);
        EXPECT_EQ(field.text(), "Pick 3");
        EXPECT_THAT(inputs.back(), FieldsAre(Editing, &field, "Pick 3", "Pick", 5, 0, " 3"));
    }
}

// The text moves as little as keeps the caret in view, and comes back whole to where it started.
TEST_F(TextFieldTest, ScrollsSidewaysToKeepTheCaretInView) {
    constexpr const char* kLong = "Pick 3, Pick 4, Cash 5, Powerball and Mega Millions";
    TextField& field = addField(100, {.text = kLong});
    addField(150, {.text = kLong});
    phone.tap({150, 100});
    phone.typeKeys("End");
    const int atEnd = caretIn(fieldAt(100));
    EXPECT_GT(atEnd, 280);
    phone.type("!");
    EXPECT_NEAR(caretIn(fieldAt(100)), atEnd, 1);
    phone.typeKeys("Left");
    EXPECT_LT(caretIn(fieldAt(100)), atEnd - 2);
    phone.typeKeys("Home");
    EXPECT_LT(caretIn(fieldAt(100)), 10);

    phone.typeKeys("Return");
    ASSERT_EQ(field.text(), std::string(kLong) + "!");
    EXPECT_TRUE(fieldAt(100) == fieldAt(150));
}

// A text that reads from the right starts at the right, as its own first letter says.
TEST_F(TextFieldTest, LaysTextOutInItsOwnDirection) {
    const struct {
        const char* text;
        bool fromTheRight;
    } cases[] = {{"שלום 123", true}, {"مرحبا 45", true}, {"Pick 3 שלום", false}};
    for (const auto& [text, fromTheRight] : cases) {
        SCOPED_TRACE(text);
        TextField& field = addField(100, {.text = text});
        phone.tap({150, 100});
        phone.typeKeys("Home");
        const int start = caretIn(fieldAt(100));
        phone.typeKeys("End");
        const int end = caretIn(fieldAt(100));
        EXPECT_EQ(start > end, fromTheRight);
        EXPECT_EQ(start > 250 || end > 250, fromTheRight);
        field.remove();
    }
}

TEST_F(TextFieldTest, AnswersTheInputMethod) {
    addField(100, {.text = "one two", .inputType = TextField::InputType::Email});
    addField(150, {.text = "secret", .isSecure = true});
    const auto asked = [&](Qt::InputMethodQuery query) {
        QInputMethodQueryEvent event(query);
        dynamic_cast<QtNativeViews&>(phone.platform().views).takeComposition(event);
        return event.value(query);
    };
    phone.tap({290, 100});
    phone.typeKeys("Left, Shift+Left");
    EXPECT_TRUE(asked(Qt::ImEnabled).toBool());
    EXPECT_EQ(asked(Qt::ImHints).toInt(), Qt::ImhEmailCharactersOnly);
    EXPECT_EQ(asked(Qt::ImSurroundingText).toString(), "one two");
    EXPECT_EQ(asked(Qt::ImCursorPosition).toInt(), 5);
    EXPECT_EQ(asked(Qt::ImAnchorPosition).toInt(), 6);
    EXPECT_EQ(asked(Qt::ImCurrentSelection).toString(), "w");

    phone.typeKeys("Left");
    const QRectF caret = asked(Qt::ImCursorRectangle).toRectF();
    EXPECT_NEAR(caret.center().x(), caretIn(fieldAt(100)) + 0.5, 1.5);
    EXPECT_NEAR(caret.center().y(), 100, 1);

    // A secure field's text is for no one.
    phone.tap({290, 150});
    phone.typeKeys("Ctrl+A");
    EXPECT_TRUE(asked(Qt::ImHints).toInt() & Qt::ImhHiddenText);
    EXPECT_EQ(asked(Qt::ImSurroundingText).toString(), "");
    EXPECT_EQ(asked(Qt::ImCurrentSelection).toString(), "");
}

// A secure field shows what a person sees as one character as one dot, and lets nothing go.
TEST_F(TextFieldTest, GivesNothingOfASecureFieldAwayAndPastesLinesAsOne) {
    TextField& secure = addField(100, {.text = "👨‍👩‍👧é", .isSecure = true});
    addField(150, {.text = "ab", .isSecure = true});
    TextField& plain = addField(200);
    addField(250, {.text = "😀🇯🇵", .isSecure = true});
    EXPECT_TRUE(fieldAt(100) == fieldAt(150));
    EXPECT_TRUE(fieldAt(250) == fieldAt(150));

    QGuiApplication::clipboard()->setText("1 2\n3\r\n4");
    phone.tap({100, 100});
    phone.typeKeys("Ctrl+A, Ctrl+X");
    EXPECT_EQ(secure.text(), "👨‍👩‍👧é");
    phone.tap({100, 200});
    phone.typeKeys("Ctrl+V");
    EXPECT_EQ(plain.text(), "1 2 3 4");
}

// Whatever ends a composition but the input method itself, the field keeps what it showed.
TEST_F(TextFieldTest, KeepsWhatTheInputMethodComposedWhenSomethingElseEndsIt) {
    const std::function<void()> endings[]{
        [&] {
            phone.tap({10, 100});
        },
        [&] {
            phone.platform().views.dismissKeyboard();
            phone.frame();
        },
        [&] { phone.typeKeys("Home"); },
    };
    for (const auto& end : endings) {
        inputs.clear();
        TextField& field = addField(100, {.text = "Pick "});
        phone.tap({290, 100});
        QInputMethodEvent event(u"3"_s, {});
        dynamic_cast<QtNativeViews&>(phone.platform().views).takeComposition(event);
        EXPECT_EQ(field.text(), "Pick ");
        end();
        EXPECT_EQ(field.text(), "Pick 3");
        EXPECT_THAT(inputs, Contains(FieldsAre(Editing, &field, "Pick 3", "Pick ", 6, 0, "3")));
        field.remove();
    }
}

}  // namespace
}  // namespace drawpulse
