/*
 * Checks the buttons that an item of type "2button" puts in a row: which page their text asks for,
 * which game they open and when a press counts. The tests show such a row on a host page, press it
 * and read the page on show, along with the requests or the values that myApp keeps. The content
 * lists pairs of label and page, as in "Home-statePage,Go-predictions".
 */
#include <gmock/gmock.h>

#include "platform/widgets/button.h"
#include "tests/screens/results/results_fixture.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;

class RowButtonsTest : public ResultsFixture {
protected:
    /// Shows the buttons in the second row of the host page.
    void showButtons(const char* host, const char* content, const Json& info) {
        enterWith(host, Json{storyWith("text", "Top"), storyWith("2button", content, info)}.dump());
        network.clear();
    }

    // Id and name differ from the page's own G7 and Lucky Seven, so a result tells where each came
    // from.
    const Json wholeInfo{{"gameID", "R2"}, {"gameName", "Row's Game"}, {"date", "2026-01-02"}};
};

TEST_F(RowButtonsTest, TakeTheirGameFromTheRowOrFromThePage) {
    // The state page takes both from the row, the game pages keep both of their own, and the tools
    // mix them: the row's id with the page's name.
    const struct {
        const char* host;
        std::string gameID;
        const char* gameName;
    } cases[] = {
        {"statePage", "R2", "Row's Game"},    {"gamePage", "G7", "Lucky Seven"},
        {"gamePage2", "G7", "Lucky Seven"},   {"numbersAnalysis", "R2", "Lucky Seven"},
        {"predictions", "R2", "Lucky Seven"}, {"randomGenerator", "R2", "Lucky Seven"},
    };
    for (const auto& [host, gameID, gameName] : cases) {
        SCOPED_TRACE(host);
        showButtons(host, "Home-statePage,Go-predictions", wholeInfo);
        const long pageLoads = myApp().pageLoads;
        phone.tap("Go");

        EXPECT_EQ(phone.page(), "predictions");
        EXPECT_EQ(phone.overlay(), "");
        EXPECT_TRUE(phone.shows(gameName));
        EXPECT_THAT(requests(), ElementsAre("/lottery/2.5/predictions.php?gameId=" + gameID));
        EXPECT_EQ(myApp().pageLoads, pageLoads + 1);
        EXPECT_EQ(myApp().currentScene, "predictions");
        EXPECT_EQ(gatedParams().feedName, "predictions" + gameID + ".rss");
        // The number of the row, counted from one.
        EXPECT_EQ(gatedParams().stateNum, 2U);
    }
}

TEST_F(RowButtonsTest, OpenTheResultsPagesAndNoOther) {
    // The page is the part between the first and second hyphen, matched to the letter:
    // "Go-randomGenerator-more" opens randomGenerator, but "Go-on-predictions" asks for "on" and
    // opens nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"Go-statePage", "statePage"},
        {"Go-gamePage", "gamePage"},
        {"Go-gamePage2", "gamePage2"},
        {"Go-numbersAnalysis", "numbersAnalysis"},
        {"Go-randomGenerator-more", "randomGenerator"},
        {"-predictions", "predictions"},
        {"Go", nullptr},
        {"Go-", nullptr},
        {"Go-feed", nullptr},
        {"Go-payouts", nullptr},
        {"Go-Predictions", nullptr},
        {"Go- predictions", nullptr},
        {"Go-on-predictions", nullptr},
    };
    for (const auto& [content, page] : cases) {
        SCOPED_TRACE(content);
        showButtons(scene::kGamePage, content, wholeInfo);
        const long pageLoads = myApp().pageLoads;
        // Found by position, since the label may be empty.
        phone.tap(phone.placeOf(*phone.findAll<Button>().back()));
        EXPECT_EQ(phone.page(), page ? page : "gamePage");
        // The count also reveals a change from gamePage to gamePage, which the name can't show.
        EXPECT_EQ(myApp().pageLoads, pageLoads + (page ? 1 : 0));
        EXPECT_EQ(phone.overlay(), "") << "a press on a button is no tap on its row";
    }
}

TEST_F(RowButtonsTest, NeedAGameIdWhichOnlyTheGamePageHasOfItsOwn) {
    for (const std::string host : {"statePage", "numbersAnalysis", "gamePage"}) {
        showButtons(host.c_str(), "Go-predictions", {{"gameName", "No id"}});
        phone.tap("Go");
        EXPECT_EQ(phone.page(), host == "gamePage" ? "predictions" : host);
    }
    // One for the start and one for the round on gamePage; enter() adds none.
    EXPECT_EQ(myApp().pageLoads, 2);
}

TEST_F(RowButtonsTest, ActOnlyWhenLetGoInPlaceAndAToolsRowsNeverDo) {
    showButtons(scene::kNumbersAnalysis, "Go-predictions", wholeInfo);
    const Point button = phone.placeOf("Go");
    // On the row but beside the button.
    phone.tap({300, button.y});
    phone.drag(button, {button.x, button.y + 15});
    phone.settle();
    phone.press(button);
    phone.advance(500ms);
    EXPECT_EQ(phone.page(), "numbersAnalysis");
    EXPECT_EQ(phone.overlay(), "");
    phone.release();
    EXPECT_EQ(phone.page(), "predictions");
}

}  // namespace
}  // namespace drawpulse
