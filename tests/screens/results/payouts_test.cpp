/*
 * Opens the payout overlay from a row of a game page and checks its table, its looks and the ways
 * to close it. A tap on Draw uses the cached file G7-2026-01-02.rss or, without one, downloads the
 * table, which is then stored under that name for later openings. Tests choose the path by writing
 * the file beforehand or by answering the network. The page dims as the overlay opens and must be
 * bright again as soon as it closes.
 */
#include "tests/screens/results/results_fixture.h"
#include "tests/support/geometry_matchers.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kTitle = "Payouts: 2026-01-02";
constexpr const char* kMessage = "Payout information is not available at this time.";
// Left of the panel, whose backing begins at 160 - 145.8 = 14.2.
constexpr Point kBackdrop{5, 560};

/// On a game page, whose row "Draw" has payouts.
class PayoutsTest : public ResultsFixture {
protected:
    PayoutsTest() {
        const Json stories = {
            storyWith("text", "No info"),
            storyWith("text", "No date", {{"gameID", "G7"}}),
            storyWith("text", "Draw", {{"date", "2026-01-02"}}),
            storyWith("text", "Slashes", {{"date", "01/02/2026"}}),
        };
        enterWith(scene::kGamePage, stories.dump());
        network.clear();
    }

    static std::string tiers(std::size_t count) {
        // A count of 0 gives an empty list, for which the overlay shows its message as one row.
        return Json(count, {{"match", "5 of 5"}, {"prize", 250000}, {"num_winners", 3}}).dump();
    }

    void openWith(const std::string& document) {
        phone.putFile("G7-2026-01-02.rss", document, Folder::Caches);
        phone.tap("Draw");
        phone.settle();
    }

    /// How much of the list's white gets through beside the panel.
    double brightness() const { return phone.colorAt(kBackdrop).r; }
};

TEST_F(PayoutsTest, ADrawDimsThePageAndDownloadsItsTableOnce) {
    phone.press(phone.placeOf("Draw"));
    phone.advance(500ms);
    EXPECT_EQ(phone.overlay(), "");
    phone.release();
    EXPECT_EQ(phone.overlay(), "payouts");
    EXPECT_THAT(requests(), ElementsAre("/lottery/payouts.php?gameId=G7&date=2026-01-02"));
    // The page loses half its light evenly in 250 ms: a quarter is gone at 125.
    phone.advance(125ms);
    EXPECT_NEAR(brightness(), 0.75, 0.01);
    phone.advance(125ms);
    EXPECT_NEAR(brightness(), 0.5, 0.01);
    EXPECT_FALSE(phone.shows(kTitle));

    network.finish("", tiers(1));
    EXPECT_TRUE(phone.shows(kTitle));
    EXPECT_THAT(rowTexts(), ElementsAre("Match", "Prize", "Winners", "5 of 5", "$250,000", "3"));
    EXPECT_EQ(phone.file("G7-2026-01-02.rss", Folder::Caches), tiers(1));

    phone.tap(kBackdrop);
    phone.tap("Draw");
    EXPECT_TRUE(phone.shows("$250,000"));
    EXPECT_THAT(requests(), SizeIs(1));
}

TEST_F(PayoutsTest, ARowWithoutADateOpensNothing) {
    phone.tap("No info");
    phone.tap("No date");
    phone.settle();
    EXPECT_EQ(phone.overlay(), "");
    EXPECT_EQ(brightness(), 1);
}

TEST_F(PayoutsTest, WithTheMenuOutARowOnlyClosesItUnlessItIsHeldUntilThen) {
    const Point row{10, phone.placeOf("Draw").y};
    phone.openMenu();
    phone.tap(row);
    phone.settle();
    EXPECT_FALSE(phone.shows("Settings"));
    EXPECT_EQ(phone.overlay(), "");

    phone.openMenu();
    phone.press(row);
    // The menu closes within this time although the finger is still down, so the release then
    // opens the row as usual.
    phone.advance(500ms);
    EXPECT_FALSE(phone.shows("Settings"));
    phone.release();
    EXPECT_EQ(phone.overlay(), "payouts");
}

TEST_F(PayoutsTest, ThePanelFitsUpToEightRowsAndScrollsBeyond) {
    const Color first{0.8, 0.2, 0.4};
    phone.app().stored.changeAdSettings({.first = NamedColor{"red", first}});
    const struct {
        std::size_t tiers;
        double height;
        bool scrolls;
    } cases[] = {{0, 38, false}, {1, 76, false}, {7, 304, false}, {8, 320, true}};
    // A row is 38 high and a header comes on top of the tiers: 7 tiers make 8 rows and 304, while
    // 8 would make 342 and are held at 320, so the list scrolls. No tiers still make one row, the
    // message.
    for (const auto& [count, height, scrolls] : cases) {
        SCOPED_TRACE(count);
        openWith(tiers(count));
        // The title strip is 32 high and sits on the list, which is centred at 284. At a height of
        // 76 its middle is 284 - 38 - 16 = 230.
        const double titleY = 284 - height / 2 - 16;
        EXPECT_THAT(list().stageBounds(), isAbout(Rect::around({160, 284}, {288, height})));
        EXPECT_THAT(phone.placeOf(kTitle), isAbout(Point{160, titleY}));
        EXPECT_TRUE(looksLike(phone.colorAt({20, titleY}), first));
        EXPECT_THAT(phone.findImage("images/close.png")->stageBounds(),
                    isAbout(Rect::around({289, titleY}, {30, 30})));
        const Node& backing = *list().parent()->children().front();
        EXPECT_THAT(backing.stageBounds(),
                    isAbout(Rect::around({160, 268}, {1.0125 * 288, 1.0125 * (height + 32)})));

        phone.drag({160, 290}, {160, 100});
        phone.settle();
        EXPECT_EQ(list().contentPosition() < 0, scrolls);
        phone.key(kBackKey);
    }
}

TEST_F(PayoutsTest, SetsTheTextsInColumnsWithNoneOverAnother) {
    openWith(R"([{"match": "5", "prize": 9, "num_winners": 3, "odds": "1:9"},
                 {"odds": "1:50", "category": 1}, {"prize": "Alone"}])");
    // The first tier has both winners and odds; the winners take the place, so its odds stay
    // hidden.
    EXPECT_FALSE(phone.shows("1:9"));

    constexpr Color kPlain = grey(0, 0.6);
    const struct {
        const char* text;
        int row;
        double left;
        std::optional<double> width;
        Color color;
    } cells[] = {
        {"Match", 0, 10, 288 / 2.7, kBlack},
        {"5", 1, 10, 288 / 2.7, kPlain},
        {"$9", 1, 128, 96, kPlain},
        {"3", 1, 320 * 2 / 3.0, 72, kPlain},
        {"1:50", 2, 320 * 2 / 3.0, std::nullopt, kBlack},
        {"Alone", 3, 0, std::nullopt, kPlain},
    };
    const Rect table = list().stageBounds();
    // Offsets count from the list's left edge. The match column ends at 10 + 106.7, before the
    // prize at 128. The category row of 1:50 is black and has no fixed width, and a row with
    // nothing but a prize starts at 0.
    for (const auto& [text, row, left, width, color] : cells) {
        SCOPED_TRACE(text);
        const Text* cell = phone.findText(text);
        ASSERT_TRUE(cell);
        EXPECT_THAT(cell->stageBounds().x - table.x, isAbout(left));
        EXPECT_THAT(cell->stageBounds().center().y - table.y, isAbout(38 * row + 19));
        EXPECT_EQ(cell->style().width, width);
        EXPECT_EQ(cell->color(), color);
    }
}

TEST_F(PayoutsTest, OnlyAPlainRowShowsAPress) {
    openWith(tiers(1));
    // Grey 220 at nine tenths over white: 198 + 25.5 = 223.5. The header keeps it under a finger,
    // while a plain row goes from 250 to 240.
    const double band = 0.9 * 220 + 0.1 * 255;
    const std::tuple<const char*, double, double> rows[] = {{"Match", band, band},
                                                            {"5 of 5", 250, 240}};
    for (const auto& [text, normal, pressed] : rows) {
        const Point spot{300, phone.placeOf(text).y};
        EXPECT_TRUE(looksLike(phone.colorAt(spot), grey(normal / 255))) << text;
        phone.press(spot);
        phone.advance(200ms);
        EXPECT_TRUE(looksLike(phone.colorAt(spot), grey(pressed / 255))) << text;
        phone.release();
    }
}

TEST_F(PayoutsTest, ThePanelItselfKeepsATap) {
    openWith(tiers(1));
    const Rect table = list().stageBounds();
    // The last spot is 1 left of the list, at 15, and still on the backing, which starts at 14.2.
    for (const Point spot : {phone.placeOf(kTitle), phone.placeOf("Prize"), phone.placeOf("3"),
                             Point{table.x - 1, table.y}}) {
        phone.tap(spot);
        EXPECT_EQ(phone.overlay(), "payouts");
    }
}

TEST_F(PayoutsTest, ClosesByIconBackdropAndKeyAndLeavesThePageBrightHoweverSoon) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"icon", [this] { phone.tapImage("images/close.png"); }},
        {"backdrop over a row",
         [this] {
             phone.tap({5, phone.placeOf("Draw").y});
         }},
        {"backdrop over the back button", [this] { phone.tapImage("images/back.png"); }},
        {"backdrop over the strip",
         [this] {
             phone.tap({160, 10});
         }},
        {"key", [this] { phone.key(kBackKey); }},
    };
    phone.putFile("G7-2026-01-02.rss", tiers(1), Folder::Caches);
    for (const auto& [name, close] : ways) {
        // The dimming runs for 250 ms, so 100 ms closes in the middle of it. If it were left
        // running, it would darken the page during the wait that follows.
        for (const Duration after : {100ms, 300ms}) {
            SCOPED_TRACE(name);
            phone.tap("Draw");
            phone.advance(after);
            close();
            EXPECT_EQ(phone.overlay(), "");
            EXPECT_EQ(brightness(), 1);
            phone.advance(300ms);
            EXPECT_EQ(brightness(), 1);
            // The tap must end at the backdrop; passed on, it could leave the page through the
            // back button.
            ASSERT_EQ(phone.page(), "gamePage");
        }
    }
    EXPECT_THAT(requests(), IsEmpty());
    EXPECT_EQ(myApp().pageLoads, 1);
}

TEST_F(PayoutsTest, AFailureAlertsAndIsTriedAgainAtTheNextOpening) {
    phone.tap("Draw");
    network.fail("");
    phone.settle();
    EXPECT_TRUE(showsAlert());
    EXPECT_TRUE(phone.shows("Feed temporarily unavailable."));
    dismissAlert();
    EXPECT_THAT(rowTexts(), ElementsAre(kMessage));

    phone.tap(kBackdrop);
    phone.tap("Draw");
    // The failure stored no table, so the second opening has a new request waiting here. An
    // unreadable document gives the same message but no alert.
    network.finish("", "<html>");
    phone.settle();
    EXPECT_THAT(rowTexts(), ElementsAre(kMessage));
    EXPECT_FALSE(showsAlert());
}

TEST_F(PayoutsTest, ADateThatCannotNameAFileGivesTheMessageUnasked) {
    phone.tap("Slashes");
    phone.settle();
    EXPECT_TRUE(phone.shows("Payouts: 01/02/2026"));
    EXPECT_THAT(rowTexts(), ElementsAre(kMessage));
    // With slashes in the date there is no file name to store the table under, so nothing is
    // requested and no failure is reported.
    EXPECT_THAT(requests(), IsEmpty());
    EXPECT_FALSE(showsAlert());
}

TEST_F(PayoutsTest, ADownloadServesOnlyTheOpeningThatStartedIt) {
    // Two openings leave two requests, answered oldest first. The failure below takes the first.
    // The second gets tiers(1), which is stored but not shown, because the overlay open by then
    // waits for a third.
    for (int opening = 0; opening < 2; ++opening) {
        phone.tap("Draw");
        phone.tap(kBackdrop);
    }
    network.fail("");
    dismissAlert();
    EXPECT_FALSE(phone.shows(kTitle));

    phone.tap("Draw");
    network.finish("", tiers(1));
    EXPECT_FALSE(phone.shows(kTitle));
    phone.tap(kBackdrop);
    phone.tap("Draw");
    EXPECT_TRUE(phone.shows("$250,000"));

    // The third answer belongs to an opening already closed. The table keeps its header and one
    // tier, where tiers(2) would make three rows.
    network.finish("", tiers(2));
    EXPECT_EQ(list().rowCount(), 2U);
    EXPECT_THAT(requests(), SizeIs(3));
}

}  // namespace
}  // namespace drawpulse
