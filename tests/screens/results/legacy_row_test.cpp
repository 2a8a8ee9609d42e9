/*
 * Feeds made-up game records through decodeLegacyDraws, lets onRowRenderOld draw them in a list,
 * and reads texts, images and requests off the simulated phone. show() replaces the previous list,
 * so one test can go through many records. A record with a jackpot sends a request when its row is
 * drawn, and the row keeps a placeholder until a fitting answer comes, which the tests give by
 * hand after show().
 */
#include "screens/results/legacy_row.h"

#include <gmock/gmock.h>

#include "platform/json.h"
#include "tests/support/app_driver.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class LegacyRows : public testing::Test {
protected:
    LegacyRows() {
        phone.startAtHome();
        phone.platform().scenes.clear();
        // Drops whatever starting the app has requested, so that the counts below hold a row's own
        // requests.
        phone.network().clear();
    }

    /// A list of two rows for a state whose only game has these fields.
    void show(const std::string& id, Json fields, const std::string& name = "Lotto") {
        fields["@attributes"] = {{"game_id", id}, {"game_name", name}};
        draws = decodeLegacyDraws(Json{{"game", Json::array({fields})}}.dump());
        Group& pages = phone.stage().layer(Layer::Pages);
        pages.removeChildren();
        list = &pages.add<ListView>(
            {.frame = phone.stage().screen().area(), .onRowRender = [this](Row& row) {
                 onRowRenderOld(row, draws, phone.app(), deriveColors("blue", "red"));
             }});
        list->insertRow({.height = 400});
        list->insertRow({.height = 400});
    }

    static Json withJackpot(const char* numbers) {
        return {{"lastdraw_date", "10/05/2016"},
                {"nextdraw_date", "10/08/2016"},
                {"lastdraw_numbers", numbers},
                {"jackpot", "1500000"}};
    }

    AppDriver phone{{.screen = {.size = {320, 800}}}};
    std::vector<LegacyDraw> draws;
    ListView* list = nullptr;
};

TEST_F(LegacyRows, ShowADrawAndAskForItsJackpot) {
    show("101", withJackpot("3-17-22-41-55,Bonus: 7,Boost: 2x"));

    EXPECT_THAT(phone.texts(), ElementsAre("Lotto", "3", "17", "22", "41", "55", "7", "Boost: 2x",
                                           "Next Draw Date: Saturday, October 08, 2016",
                                           "Next Jackpot: $1.5 Million", "Jackpot",
                                           "Wednesday, October 05, 2016"));
    // Six balls 44 apart are centred on 160: five gaps make 220, so the first is 110 to the left
    // and the red bonus ball 110 to the right.
    EXPECT_EQ(phone.placeOf("3"), (Point{160 - 110, 114}));
    EXPECT_EQ(phone.placeOf(*phone.findImage("images/redBall.png")), (Point{160 + 110, 114}));
    EXPECT_EQ(phone.network().pending("/lottery/gamepage.php?gameId=101").size(), 1U);
    EXPECT_FALSE(phone.findImage("images/jackpotIcon.png"));

    // The record's date 10/05/2016 is asked for as 2016-10-05, and the answer must repeat it. Its
    // gameID may be a number although the record's id is text.
    phone.network().finish("getJackpotNew.php?gameId=101&date=2016-10-05",
                           R"({"gameID": 101, "date": "2016-10-05", "jackpot": "250000"})");
    const Rect amount = phone.findText("$250,000")->bounds();
    EXPECT_NEAR(amount.center().x, 160, 1e-9);
    EXPECT_NEAR(amount.center().y, 75, 1e-9);
    EXPECT_NEAR(phone.findImage("images/jackpotIcon.png")->bounds().right(), amount.x, 1e-9);
}

TEST_F(LegacyRows, KeepThePlaceholderWithoutAFittingAnswer) {
    // In order: a failure, no JSON, another game, another date, an empty amount, and a fitting
    // answer with a zero byte behind it. That byte needs the explicit length 1, or the string
    // would be empty.
    const FakeNetwork::Body answers[] = {
        std::nullopt,
        "<html>",
        R"({"gameID": "113", "date": "2016-10-05", "jackpot": 5})",
        R"({"gameID": "101", "date": "2016-10-06", "jackpot": 5})",
        R"({"gameID": "101", "date": "2016-10-05", "jackpot": ""})",
        R"({"gameID": "101", "date": "2016-10-05", "jackpot": 5})" + std::string("\0", 1),
    };
    for (const auto& answer : answers) {
        show("101", withJackpot("1-2"));
        phone.network().finish("getJackpotNew", answer);
        EXPECT_TRUE(phone.shows("Jackpot")) << answer.value_or("a failure");
    }

    show("101", withJackpot("1-2"));
    // The answer below would fit, but its row is gone by the time it comes.
    list->deleteAllRows();
    phone.network().finish("getJackpotNew",
                           R"({"gameID": 101, "date": "2016-10-05", "jackpot": 5})");
    EXPECT_THAT(phone.texts(), IsEmpty());
}

TEST_F(LegacyRows, BreakManyBallsIntoRows) {
    const struct {
        int count;
        Point lastBall;
    } cases[] = {
        {7, {160 + 132, 84}},   {8, {160 + 66, 128}},  {10, {160 + 88, 128}},
        {12, {160 + 110, 128}}, {20, {160 + 88, 216}}, {22, {160 + 22, 260}},
    };
    // The last ball tells the rows: 8 balls end at 160 + 66, which is 1.5 gaps of 44 and so a last
    // row of four, 44 below the first. 22 balls end with a row of two, four rows down. The dash
    // after the last number adds no ball.
    for (const auto& [count, lastBall] : cases) {
        std::string numbers;
        for (int number = 1; number <= count; ++number) numbers += std::to_string(number) + "-";
        show("X", {{"lastdraw_numbers", numbers}});
        EXPECT_EQ(phone.placeOf(*phone.findImage("images/blueBall.png")), lastBall) << count;
    }
    EXPECT_THAT(phone.network().requests("getJackpotNew"), IsEmpty());
}

TEST_F(LegacyRows, KnowTheSpecialGames) {
    // Some games are known by their id, others by the look of their numbers: 10H-AS-3 loses its
    // suit letters, while 10H-3 keeps them. An extra number is a line of text for X but a ball for
    // 113. A jackpot that is no number ends as 0.
    const struct {
        const char* id;
        Json fields;
        std::vector<std::string> texts;
        std::size_t images;
    } cases[] = {
        {"OR4", {{"lastdraw_numbers", "12-34-FREE"}}, {"12", "34"}, 2},
        {"NE2", {{"lastdraw_numbers", "1-2-3"}}, {"Month / Day / Year"}, 3},
        {"CA3",
         {{"lastdraw_numbers", "1st Ace-2nd Bo,1:42.07"}},
         {"1st Ace", "2nd Bo", "1:42.07"},
         0},
        {"X", {{"lastdraw_numbers", "10H-AS-3"}}, {"10", "A"}, 3},
        {"X", {{"lastdraw_numbers", "10H-3"}}, {"10H", "3"}, 2},
        {"X",
         {{"lastdraw_numbers", "1"}, {"extraName", "Fire"}, {"extraNumbers", 9}},
         {" Fire: 9"},
         1},
        {"113", {{"lastdraw_numbers", "1"}, {"extraName", "Star"}, {"extraNumbers", 9}}, {"9"}, 2},
        // Malformed records.
        {"113", {{"lastdraw_numbers", "1,8"}}, {"1", "8"}, 2},
        {"113", {{"lastdraw_numbers", "1,Star:"}}, {"1"}, 2},
        {"X",
         {{"lastdraw_numbers", true}, {"lastdraw_date", "a/b/c"}, {"jackpot", "much"}},
         {"Next Jackpot: 0"},
         0},
    };
    for (const auto& game : cases) {
        SCOPED_TRACE(game.fields.dump());
        show(game.id, game.fields);
        EXPECT_THAT(phone.texts(), IsSupersetOf(game.texts));
        EXPECT_EQ(phone.findAll<Image>().size(), game.images + 1) << "with the arrow";
    }
}

TEST_F(LegacyRows, CutTheTitleAndKeepTheIdHarmless) {
    show("../a&b", withJackpot("1"), std::string(25, 'x') + "é");
    EXPECT_TRUE(phone.shows(std::string(25, 'x') + "..."));
    const auto requests = phone.network().requests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].path, "/lottery/getJackpotNew.php");
    // The id stays one query value; unescaped, its ampersand would start another parameter.
    EXPECT_EQ(requests[0].query.at("gameId"), "../a&b");
}

}  // namespace
}  // namespace drawpulse
