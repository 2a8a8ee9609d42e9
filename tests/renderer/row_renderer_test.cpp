/*
 * Draws stories on a simulated phone and checks the fonts, colors and places of the resulting
 * nodes. Each test writes items as JSON, which storyOf numbers and decodes and draw hands to the
 * RowRenderer, and then searches the row's tree with drawn or text. Most places follow a cursor
 * that starts 25 below the top and moves down as items are drawn. Cards and captions have places
 * of their own. Expected text heights are measured from the fonts, so they hold for whatever the
 * font files contain.
 */
#include "renderer/row_renderer.h"

#include "platform/json.h"
#include "platform/widgets/button.h"
#include "tests/support/app_driver.h"
#include "tests/support/geometry_matchers.h"

namespace drawpulse {
namespace {

using testing::IsEmpty;

constexpr Color kFirst{0.1, 0.5, 0.6};
constexpr Color kSecond{0.7, 0.2, 0.1};
constexpr Color kGrey = grey(0.375);
constexpr const char* kRegular = "fonts/BebasNeueRegular.ttf";
constexpr const char* kBold = "fonts/PragatiNarrow-Bold.ttf";
constexpr const char* kBoldWord = "fonts/BebasNeueBold.ttf";
constexpr const char* kCardFont = "fonts/CARD.tff";

/// A row 320 wide at the top of the screen. Items are given as JSON, joined by commas.
class RowRendererTest : public testing::Test {
protected:
    // The renderer is built only after the launch, since it takes the phone's app; that is why it
    // is an optional filled in here.
    RowRendererTest() {
        phone.launch();
        phone.platform().dialogs.setActivityIndicator(false);
        renderer.emplace(phone.app(), ColorScheme{{"white", kFirst}, {"red", kSecond}});
    }

    // Numbers the items from 1 in the order given, including those that will not be drawn, and
    // passes them through decodeStories as a real document would be. The numbers never exceed the
    // count of members, so decoding drops none of them on that ground.
    static Story storyOf(const std::string& items) {
        Json story = Json::object();
        for (const Json& item : Json::parse("[" + items + "]")) {
            // Taken before the insertion below, which raises the size.
            const std::string key = std::to_string(story.size() + 1);
            story[key] = item;
        }
        return decodeStories(Json::array({story}).dump()).at(0);
    }

    void draw(const std::string& items) {
        // Clears the last drawing, so that indexes into drawn and text count from this one. Treat
        // nodes fetched earlier as gone.
        row.removeChildren();
        renderer->onRowRender(row, {storyOf(items)});
    }

    void draw(const std::string& type, const std::string& content) {
        draw(Json{{"type", type}, {"content", content}}.dump());
    }

    /// All that is drawn, in view or not, from back to front.
    template <class T>
    std::vector<const T*> drawn(const Group* group = nullptr) const {
        // Walks the tree depth first, listing a node before what it contains. The cast also
        // accepts classes derived from T, and a group that matches is still searched inside.
        // Without an argument the search starts at the row, which is not itself listed.
        std::vector<const T*> found;
        for (const auto& child : (group ? *group : row).children()) {
            if (const auto* node = dynamic_cast<const T*>(child.get())) found.push_back(node);
            if (const auto* inner = dynamic_cast<const Group*>(child.get())) {
                std::ranges::copy(drawn<T>(inner), std::back_inserter(found));
            }
        }
        return found;
    }

    // Uses at, so a missing text throws and fails the test instead of reading past the end.
    const Text& text(std::size_t index = 0) const { return *drawn<Text>().at(index); }
    static Point centerOf(const Node& node) { return node.stageBounds().center(); }

    double lineHeight(const char* font, double size) const {
        // Lays out a single letter, as the height of a line depends on font and size and is needed
        // without drawing anything.
        return phone.stage().graphics().layOut("X", {.font = font, .size = size})->size().height;
    }

    // The order of these members matters: the row is added to the phone's stage while the fixture
    // is being built, and the renderer, which is given the phone's app, is destroyed before the
    // phone.
    AppDriver phone{{.screen = {.size = {320, 568}}}};
    std::optional<RowRenderer> renderer;
    Group& row = phone.stage().layer(Layer::Floating).add<Group>();
};

TEST_F(RowRendererTest, MeasuresTheCursorAfterEachItem) {
    const double line = lineHeight(kRegular, 18);
    const double title = lineHeight(kRegular, 30);
    // From the top of a card, or of a rank that reaches above it, to the card's bottom.
    const double cards = 118.5 - std::min(61.5, 75 + 1.0 / 3 - lineHeight(kCardFont, 24) / 2);
    // Keeps the bold case below meaningful: it could not tell the fonts apart if their lines were
    // equally high.
    ASSERT_NE(line, lineHeight(kBold, 18));

    // The heights are cursor positions after each item, not sizes. From 25, a line or a space
    // moves it 25 by default, a button 40, and a run of balls 44 even when empty. "Line", an item
    // without a type and the bare 7 get no entry at all, whereas "extra" gets one without moving
    // the cursor. Only "space" heeds the space attribute, and it may be zero or negative. A card
    // item with no content adds nothing.
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"", {}},
        {R"({"type": "Text"}, {"content": "X"}, 7)", {}},
        {R"({"type": "line"}, {"type": "Line"}, {"type": "line"})", {50, 75}},
        {R"({"type": "space"}, {"type": "1button", "content": "A-b"})", {50, 90}},
        {R"({"type": "space", "space": 10}, {"type": "line", "space": 10})", {35, 60}},
        {R"({"type": "space", "space": 0}, {"type": "space", "space": -5})", {25, 20}},
        {R"({"type": "extra", "content": "X"})", {25}},
        {R"({"type": "text", "content": "X"}, {"type": "line"})", {25 + line, 50 + line}},
        {R"({"type": "text"})", {25 + line}},
        {R"({"type": "textCustom", "content": ""})", {25 + line}},
        {R"({"type": "textCustom", "content": "{b}X", "fontFace": "bold", "fontSize": 40})",
         {25 + lineHeight(kBold, 40)}},
        {R"({"type": "headline", "content": "X"})", {25 + title / 1.5}},
        {R"({"type": "hot", "content": "X"})", {25 + title}},
        {R"({"type": "ball", "content": "1-2"}, {"type": "ball", "content": ""})", {69, 113}},
        {R"({"type": "card", "content": "AS"}, {"type": "card", "content": ""})",
         {25 + cards, 25 + cards}},
        {R"({"type": "2button", "content": "A-b,C-d"}, {"type": "2button"})", {65, 105}},
    };
    for (const auto& [items, heights] : cases) {
        SCOPED_TRACE(items);
        EXPECT_THAT(renderer->rowHeights(storyOf(items)),
                    testing::Pointwise(testing::DoubleNear(1e-6), heights));

        // A rule at the end shows where drawing has left the cursor.
        draw(items + std::string(*items ? "," : "") + R"({"type": "line"})");
        // The added line is drawn last and centered on the cursor, so its y must equal the last
        // measured height, or the starting 25 if no item counted. This ties rowHeights to what
        // onRowRender does.
        EXPECT_THAT(centerOf(*drawn<Line>().back()).y,
                    isAbout(heights.empty() ? 25 : heights.back()));
    }
}

TEST_F(RowRendererTest, LeavesNothingOfAMeasuringOnTheScreen) {
    // Counts nodes on the whole phone, not just in the row, so leftovers in another layer would
    // show too.
    const std::size_t before = phone.findAll<Node>().size();
    renderer->rowHeights(storyOf(R"({"type": "hot", "content": "X"}, {"type": "1button"})"));
    EXPECT_EQ(phone.findAll<Node>().size(), before);
}

TEST_F(RowRendererTest, ChoosesFontSizeAndColorByTypeAndAttributes) {
    // Text types start from regular, 18 and grey; titles from regular, 30 and the first color.
    // Names match by exact case, so "Bold" and "First" change nothing, and "red" is no color name
    // here although the scheme contains it. The channel attributes count only with "custom", and a
    // missing or unreadable one keeps the type's own color: a headline with just fontB 1 becomes
    // {0.1, 0.5, 1}. Balls, cards and captions ignore these attributes altogether.
    const struct {
        std::vector<const char*> types;
        const char* attributes;
        const char* font;
        double size;
        Color color;
    } cases[] = {
        {{"text", "textCustom"}, "{}", kRegular, 18, kGrey},
        {{"text", "textCustom"},
         R"({"fontFace": "bold", "fontSize": 50, "fontColor": "first"})",
         kBold,
         50,
         kFirst},
        {{"text", "textCustom"},
         R"({"fontFace": "Bold", "fontSize": "big", "fontColor": "First", "fontR": 1})",
         kRegular,
         18,
         kGrey},
        {{"text", "textCustom", "headline", "key"},
         R"({"fontSize": "20", "fontColor": "custom", "fontR": 1, "fontG": "0.5", "fontB": 0})",
         kRegular,
         20,
         {1, 0.5, 0}},
        {{"text"},
         R"({"fontColor": "custom", "fontR": 1, "fontG": "x"})",
         kRegular,
         18,
         {1, 0.375, 0.375}},
        {{"headline", "due"}, R"({"fontFace": "bold", "fontColor": "red"})", kRegular, 30, kFirst},
        {{"headline", "due"}, R"({"fontColor": "second"})", kRegular, 30, kSecond},
        {{"headline"}, R"({"fontColor": "custom", "fontB": 1})", kRegular, 30, {0.1, 0.5, 1}},
        {{"ball"}, R"({"fontSize": 50, "fontColor": "second"})", kBold, 18, kFirst},
        {{"card"}, R"({"fontSize": 50, "fontColor": "second"})", kCardFont, 24, grey(0.2)},
        {{"extra"},
         R"({"fontFace": "bold", "fontSize": 50, "fontColor": "first"})",
         kRegular,
         20,
         kGrey},
        {{"1button", "2button"},
         R"({"fontFace": "bold", "fontColor": "first"})",
         kRegular,
         18,
         kWhite},
    };
    for (const auto& [types, attributes, font, size, color] : cases) {
        for (const char* type : types) {
            Json item = Json::parse(attributes);
            // "AS" suits every type listed: as a card it is the ace of spades, whose rank is the
            // text checked, and elsewhere it is ordinary text.
            item.update({{"type", type}, {"content", "AS"}});
            SCOPED_TRACE(item.dump());
            draw(item.dump());
            EXPECT_EQ(text().style().font, font);
            EXPECT_EQ(text().style().size, size);
            EXPECT_EQ(text().color(), color);
        }
    }
}

TEST_F(RowRendererTest, CentersATextAsTypedOnOneLineHoweverWide) {
    // The tags must come out as typed, since these types do not read markup, and a hundred letters
    // make the line wider than the screen to show that it neither wraps nor shifts.
    const std::string content = "{b}Tags{/b} stay " + std::string(100, 'X');
    for (const char* type : {"text", "headline", "hot", "extra"}) {
        SCOPED_TRACE(type);
        draw(type, content);
        EXPECT_EQ(text().text(), content);
        EXPECT_GT(text().width(), 320);
        EXPECT_THAT(centerOf(text()), isAbout(Point{160, 25}));
    }
}

TEST_F(RowRendererTest, SetsMarkedUpWordsThreeApartOnACenteredLine) {
    draw("textCustom", "Latest {b}Winning{/b}  {color/second}Numbers{/color}");
    const Rect latest = phone.findText("Latest")->stageBounds();
    const Rect winning = phone.findText("Winning")->stageBounds();
    const Rect numbers = phone.findText("Numbers")->stageBounds();
    EXPECT_THAT(winning.x - latest.right(), isAbout(3));
    // The doubled blank leaves an empty word of no width between the two, so two gaps of 3 add up.
    EXPECT_THAT(numbers.x - winning.right(), isAbout(6));
    // Equal margins on both sides mean that the line as a whole is centered, not any one word.
    EXPECT_THAT(latest.x, isAbout(320 - numbers.right()));
    for (const Rect& word : {latest, winning, numbers}) EXPECT_THAT(word.center().y, isAbout(25));
    EXPECT_EQ(phone.findText("Winning")->style().font, kBoldWord);
    EXPECT_EQ(phone.findText("Numbers")->style().font, kRegular);
    EXPECT_EQ(phone.findText("Numbers")->color(), kSecond);

    // An empty word's gap counts towards the line's width.
    draw("textCustom", "  Last");
    // One leading blank is dropped and the other leaves an empty word. The line is 3 + w wide and
    // starts at 160 - (3 + w) / 2, which puts the middle of a word of width w at 161.5.
    EXPECT_THAT(phone.placeOf("Last"), isAbout(Point{161.5, 25}));
}

TEST_F(RowRendererTest, RulesTheMiddleThreeFifths) {
    draw("line", "");
    const Line& rule = *drawn<Line>().at(0);
    EXPECT_THAT(centerOf(rule), isAbout(Point{160, 25}));
    // Three fifths of 320 is 192.
    EXPECT_NEAR(rule.width(), 192, 1);
    EXPECT_EQ(rule.color(), grey(0.1, 0.1));
}

TEST_F(RowRendererTest, HangsAnIconAsTallAsTheTitleToItsLeft) {
    double size = 20;
    for (const std::string type : {"jackpot", "hot", "cold", "key", "due", "trending"}) {
        SCOPED_TRACE(type);
        // Each round raises the size by 8, from 28 to 68, so an icon of fixed size could not pass.
        draw(Json{{"type", type}, {"content", "Title"}, {"fontSize", size += 8}}.dump());
        const Image& icon = *drawn<Image>().at(0);
        const Rect title = text().stageBounds();
        // The icon takes the title's height and keeps the proportions of its image. The gap to the
        // title is a sixth of the icon's width: a square icon beside a title 30 high is 30 wide
        // and starts 35 to the left of the title.
        const double width = title.height * icon.source().width / icon.source().height;
        EXPECT_EQ(icon.file(), "images/" + type + "Icon.png");
        EXPECT_THAT(icon.stageBounds(),
                    isAbout(Rect{title.x - width / 6 - width, title.y, width, title.height}));
    }
    draw("headline", "Title");
    EXPECT_THAT(drawn<Image>(), IsEmpty());
}

TEST_F(RowRendererTest, CentersARunOfBallsOnTheCursor) {
    struct Ball {
        const char* number;
        bool isSecond = false;
    };
    // Centers are 44 apart, so n balls start at 160 - 22 * (n - 1): 72 for five, and -38 for ten,
    // which run off the screen instead of wrapping. A star anywhere in a part selects the second
    // color and is removed from the number. Dashes at the ends add no ball, but an empty part
    // between two dashes does.
    const struct {
        const char* content;
        double firstX;
        std::vector<Ball> balls;
    } cases[] = {
        {"3-14-27-35-42", 72, {{"3"}, {"14"}, {"27"}, {"35"}, {"42"}}},
        {"7*-*8-1*2*-*-9", 72, {{"7", true}, {"8", true}, {"12", true}, {"", true}, {"9"}}},
        {"-3-14-", 138, {{"3"}, {"14"}}},
        {"3--14", 116, {{"3"}, {""}, {"14"}}},
        {"0-1-2-3-4-5-6-7-8-9",
         -38,
         {{"0"}, {"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8"}, {"9"}}},
        {"", 0, {}},
    };
    for (const auto& [content, firstX, balls] : cases) {
        SCOPED_TRACE(content);
        draw("ball", content);
        const auto images = drawn<Image>();
        ASSERT_EQ(images.size(), balls.size());
        for (std::size_t index = 0; index < balls.size(); ++index) {
            const auto [number, isSecond] = balls[index];
            const Point center{firstX + 44 * index, 25};
            EXPECT_EQ(images[index]->file(),
                      isSecond ? "images/redBall.png" : "images/whiteBall.png");
            EXPECT_THAT(images[index]->stageBounds(), isAbout(Rect::around(center, {44, 44})));
            EXPECT_EQ(text(index).text(), number);
            EXPECT_EQ(text(index).color(), isSecond ? kSecond : kFirst);
            EXPECT_THAT(centerOf(text(index)), isAbout(center));
        }
    }
}

TEST_F(RowRendererTest, DealsCardsAtTheirFixedPlaceWhereverTheCursorIs) {
    constexpr Color kRed{215 / 255.0, 82 / 255.0, 65 / 255.0};
    // A last character other than a capital H, S or D gives a club, as in "Qh" and in the empty
    // part. It is cut from the rank as a whole character, even the three-byte heart sign of "J♥".
    // What is left is the rank, which may be empty or, as in "10", longer than one character.
    const struct {
        const char* image;
        const char* rank;
        Color color;
    } cards[] = {
        {"images/heart.png", "10", kRed},   {"images/spade.png", "A", grey(0.2)},
        {"images/diamond.png", "3", kRed},  {"images/club.png", "K", grey(0.2)},
        {"images/heart.png", "", kRed},     {"images/club.png", "Q", grey(0.2)},
        {"images/club.png", "", grey(0.2)}, {"images/club.png", "J", grey(0.2)},
    };
    // The space moves the cursor to 300, far below the place where the cards are expected.
    draw(
        R"({"type": "space", "space": 275}, {"type": "card", "content": "10H-AS-3D-KC-H-Qh--J♥"})");
    const auto images = drawn<Image>();
    ASSERT_EQ(images.size(), std::size(cards));
    for (std::size_t index = 0; index < images.size(); ++index) {
        SCOPED_TRACE(index);
        // With eight cards the first center is 160 - 176 + 29 1/3 = 13 1/3, and each further one
        // lies 44 to the right.
        const double x = 160 - 22 * 8 + 44 * static_cast<double>(index) + 44 / 1.5;
        EXPECT_EQ(images[index]->file(), cards[index].image);
        EXPECT_THAT(images[index]->stageBounds(), isAbout(Rect{x - 22, 61.5, 44, 57}));
        EXPECT_EQ(text(index).text(), cards[index].rank);
        EXPECT_EQ(text(index).color(), cards[index].color);
        EXPECT_THAT(centerOf(text(index)), isAbout(Point{x, 75 + 1.0 / 3}));
    }
}

TEST_F(RowRendererTest, PlacesACaptionByItsNumberWhichSkippedItemsRaiseToo) {
    // The caption is the fifth item, so it stands at 5 * 25 = 125. The three empty items draw
    // nothing but still use up numbers, and the cursor at 300 has no effect.
    draw(R"({"type": "space", "space": 275}, {}, {}, {}, {"type": "extra", "content": "Boost"})");
    EXPECT_THAT(centerOf(text()), isAbout(Point{160, 125}));
}

TEST_F(RowRendererTest, HangsButtonsBelowTheCursor) {
    // Buttons have their top at the cursor. A single one is 128 wide in the middle of the screen;
    // a pair meets at x = 160, each 133 1/3 wide.
    const Rect single{96, 25, 128, 40};
    const Rect left = Rect::around({93 + 1.0 / 3, 45}, {133 + 1.0 / 3, 40});
    const Rect right = Rect::around({226 + 2.0 / 3, 45}, {133 + 1.0 / 3, 40});
    // The label ends at the first dash. Commas separate buttons only for "2button", which draws no
    // more than two and leaves a lone one on the left.
    const struct {
        const char* type;
        const char* content;
        std::vector<std::pair<const char*, Rect>> buttons;
    } cases[] = {
        {"1button", "One, two-page-more", {{"One, two", single}}},
        {"1button", "No page", {{"No page", single}}},
        {"2button", "Left-a,Right-b,Third-c", {{"Left", left}, {"Right", right}}},
        {"2button", "Alone-a", {{"Alone", left}}},
    };
    for (const auto& [type, content, buttons] : cases) {
        SCOPED_TRACE(content);
        draw(type, content);
        ASSERT_EQ(drawn<Button>().size(), buttons.size());
        for (std::size_t index = 0; index < buttons.size(); ++index) {
            EXPECT_EQ(text(index).text(), buttons[index].first);
            EXPECT_THAT(drawn<Button>()[index]->stageBounds(), isAbout(buttons[index].second));
        }
    }

    // The row still holds the "Alone" button of the last case, which fills the left place. Nothing
    // is drawn after this, so the reference stays usable while the press changes the fill.
    const Shape& face = *drawn<Shape>().at(0);
    EXPECT_EQ(face.fill(), Fill(kFirst));
    phone.press(left.center());
    EXPECT_EQ(face.fill(), Fill(grey(1, 0.4)));
    EXPECT_EQ(text().color(), grey(0, 0.5));
}

}  // namespace
}  // namespace drawpulse
