/*
 * Checks the sample service at two levels: most tests call answer in process with a fixed clock
 * and origin, and the last one sends real HTTP requests to a Server. The helpers turn a path, a
 * query and a time into a parsed body, so that tests can compare what one script says with what
 * another says about the same draw. The clock is an argument, which lets a test look at the same
 * draws from a later day.
 */
#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <regex>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "tools/sample_service/answers.h"
#include "tools/sample_service/server.h"

namespace drawpulse::sample_service {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::UnorderedElementsAre;
using Query = std::map<std::string, std::string>;

constexpr std::time_t kNow = 1'798'131'600;  // Thursday 24 December 2026, noon on the east coast.
constexpr std::time_t kOneDay = 86'400;
// Answers given in process build their picture links on this origin, and the video feed test
// strips it off again to ask for the path.
constexpr const char* kOrigin = "http://127.0.0.1:1234";

Answer ask(const std::string& path, const Query& query = {}, std::time_t now = kNow) {
    return answer({.path = path, .query = query, .origin = kOrigin, .now = now});
}

// A body that is not JSON makes parse throw, which fails the calling test.
json statePage(const std::string& id) {
    return json::parse(ask("/lottery/2.5/statePage.php", {{"stateID", id}}).body);
}

json gameScript(const std::string& name, const std::string& id, std::time_t now = kNow) {
    return json::parse(ask("/lottery/2.5/" + name + ".php", {{"gameId", id}}, now).body);
}

json drawScript(const std::string& name, const std::string& id, const std::string& date) {
    return json::parse(ask("/lottery/" + name + ".php", {{"gameId", id}, {"date", date}}).body);
}

/// The contents of the story's items of these types, one after the other.
std::string contents(const json& story, const std::set<std::string>& types) {
    // Members come in the order of their keys as text, so item 10 precedes item 2. The info member
    // is visited too; without a type it yields an empty string, which is in none of the sets asked
    // for.
    std::string text;
    for (const json& item : story) {
        if (types.contains(item.value("type", ""))) text += item.at("content").get<std::string>();
    }
    return text;
}

// Extra items are left out, so compare the result only with numbers that were gathered the same
// way.
std::string numbersOf(const json& story) {
    return contents(story, {"ball", "card"});
}

TEST(SampleService, ResourceListsNameTheServicesStatesInItsOrder) {
    json expected = statePage("All");
    EXPECT_EQ(expected.size(), 46);
    // The lists on disk hold the states without their games, so the games are emptied here;
    // comparing arrays checks the order as well.
    for (json& state : expected) state["game"] = json::array();
    for (const char* name : {"/startup.rss", "/states.rss"}) {
        EXPECT_EQ(json::parse(std::ifstream{std::string{DRAWPULSE_RESOURCES} + name}), expected)
            << name;
    }
}

TEST(SampleService, EveryStatesHomePageShowsItsListedGamesAndTheirLastDraws) {
    for (const json& state : statePage("All")) {
        const json home = statePage(state["@attributes"]["stateprov_id"]);
        // The loop below reads both lists by the same index, so unequal sizes have to end the test
        // here.
        ASSERT_EQ(home.size(), state["game"].size());
        ASSERT_GE(home.size(), 4);
        for (std::size_t row = 0; row < home.size(); ++row) {
            const json& game = state["game"][row];
            EXPECT_EQ(home[row]["info"]["gameID"], game["@attributes"]["game_id"]);
            EXPECT_EQ(home[row]["info"]["gameName"], game["@attributes"]["game_name"]);
            // Only the part before the first comma is compared; without a comma find gives npos
            // and substr keeps the whole text.
            const std::string listed = game["lastdraw_numbers"];
            EXPECT_THAT(numbersOf(home[row]), StartsWith(listed.substr(0, listed.find(','))));
        }
    }
}

TEST(SampleService, StoriesUseEveryItemTypeAndOpenWithTheWarning) {
    const json home = statePage("MD");
    std::vector<json> documents{home};
    for (const json& row : home) {
        for (const char* name : {"gamepage", "numbersAnalysis", "predictions", "randomGenerator"}) {
            documents.push_back(gameScript(name, row["info"]["gameID"]));
        }
    }
    std::set<std::string> types;
    for (const json& document : documents) {
        EXPECT_THAT(document.at(0).at("1").value("content", ""), StartsWith("Invented draws"));
        for (const json& story : document) {
            ASSERT_TRUE(story.contains("info"));
            // The info member takes one place, so a story of size 4 must hold the items 1, 2 and
            // 3; at throws if the numbering has a gap.
            for (std::size_t number = 1; number < story.size(); ++number) {
                types.insert(story.at(std::to_string(number)).value("type", ""));
            }
        }
    }
    // The match is exact: a type that is new, or that none of these pages uses any longer, fails
    // here.
    EXPECT_THAT(types, UnorderedElementsAre("textCustom", "text", "line", "space", "headline",
                                            "jackpot", "hot", "cold", "key", "due", "trending",
                                            "ball", "card", "extra", "1button", "2button"));
}

TEST(SampleService, TheGamePageAndEachToolLeadToTheOtherTools) {
    for (const std::string page :
         {"gamepage", "numbersAnalysis", "predictions", "randomGenerator"}) {
        const std::string buttons = contents(gameScript(page, "101")[0], {"1button", "2button"});
        for (const std::string tool : {"numbersAnalysis", "predictions", "randomGenerator"}) {
            // A tool must not lead to itself: predictions shows the other two names but not its
            // own, while gamepage, which is no tool, needs all three.
            EXPECT_EQ(buttons.find("-" + tool) != std::string::npos, tool != page) << page << tool;
        }
    }
}

TEST(SampleService, ADrawKeepsItsDayAndNumbersWhileRandomPicksChange) {
    const json draws = gameScript("gamepage", "101");
    // Seen from Thursday noon, the latest draws are those of Wednesday, Monday and Saturday.
    EXPECT_EQ(draws[0]["info"]["date"], "2026-12-23");
    EXPECT_EQ(draws[1]["info"]["date"], "2026-12-21");
    EXPECT_EQ(draws[2]["info"]["date"], "2026-12-19");
    // Five numbers with a dash each, then a sixth with a star, as in 3-14-25-36-47-8*. regex_match
    // covers the whole text, so a second set of balls would fail.
    EXPECT_TRUE(std::regex_match(numbersOf(draws[0]), std::regex{R"((\d+-){5}\d+\*)"}));
    EXPECT_NE(numbersOf(draws[0]), numbersOf(draws[1]));
    EXPECT_EQ(numbersOf(draws[0]), numbersOf(statePage("AZ")[0]));
    // A week later the draws of the 30th, 28th and 26th stand in front, which moves the one of the
    // 23rd from index 0 to index 3.
    EXPECT_EQ(numbersOf(draws[0]), numbersOf(gameScript("gamepage", "101", kNow + 7 * kOneDay)[3]));
    EXPECT_EQ(json::parse(ask("/lottery/gamepage.php", {{"gameId", "101"}}).body), draws);

    // Picks follow the time in seconds: the same second repeats them, the next one changes them.
    EXPECT_EQ(gameScript("randomGenerator", "101"), gameScript("randomGenerator", "101"));
    EXPECT_NE(gameScript("randomGenerator", "101"), gameScript("randomGenerator", "101", kNow + 1));
}

TEST(SampleService, PayoutsComeInEveryShapeAndAgreeWithTheJackpot) {
    const std::string date = "2026-12-23";
    const json jackpot = drawScript("getJackpotNew", "101", date);
    EXPECT_EQ(jackpot["gameID"], "101");
    EXPECT_EQ(jackpot["date"], date);

    const json tiers = drawScript("payouts", "101", date);
    EXPECT_GE(tiers.size(), 9);
    // Both scripts must quote the same amount for the same draw.
    EXPECT_THAT(tiers[0].value("prize", ""),
                StartsWith("Jackpot:" + jackpot.value("jackpot", "") + "/Cash:"));
    EXPECT_TRUE(
        std::ranges::any_of(tiers, [](const json& tier) { return tier.contains("category"); }));

    // The JSON library sorts the keys of an object, so the names expected below are alphabetical
    // whatever their order in the body. The row is copied out because items() only refers to it.
    const auto columns = [&](const char* game) {
        const json first = drawScript("payouts", game, date).at(0);
        std::vector<std::string> keys;
        for (const auto& member : first.items()) keys.push_back(member.key());
        return keys;
    };
    EXPECT_THAT(columns("MDC5"), ElementsAre("match", "num_winners", "prize"));
    EXPECT_THAT(columns("MDP3"), ElementsAre("match", "odds", "prize"));
    EXPECT_THAT(columns("MDCD"), ElementsAre("match", "prize"));
}

TEST(SampleService, WhatDoesNotExistIsNotFound) {
    // The byte ff never occurs in UTF-8, February has no 30th, and 99999999999 does not fit in 32
    // bits: malformed input must end in a 404 just like an unknown name.
    const std::pair<const char*, Query> cases[] = {
        {"/", {}},
        {"/videos/none.png", {}},
        {"/lottery/2.5/statePage.php", {{"stateID", "UT"}}},
        {"/lottery/2.5/gamepage.php", {}},
        {"/lottery/2.5/predictions.php", {{"gameId", "\xff"}}},
        {"/lottery/payouts.php", {{"gameId", "101"}, {"date", "2026-12-22"}}},  // No draw that day.
        {"/lottery/payouts.php", {{"gameId", "MDP3"}, {"date", "2026-12-24"}}},  // Not held yet.
        {"/lottery/payouts.php", {{"gameId", "MDP3"}, {"date", "2026-02-30"}}},
        {"/lottery/getJackpotNew.php", {{"gameId", "MDP3"}, {"date", "99999999999-1-1"}}},
        {"/lottery/getJackpotNew.php", {{"gameId", "MDP3"}}},
    };
    for (const auto& [path, query] : cases) {
        EXPECT_EQ(ask(path, query).status, 404) << path << testing::PrintToString(query);
    }
}

TEST(SampleService, TheVideoFeedHasEveryFormOfLinkAndItsPicturesAreServed) {
    pugi::xml_document document;
    // The parser copies the text, so the body may be a temporary.
    ASSERT_TRUE(document.load_string(ask("/videos.xml").body.c_str()));
    std::set<std::string> forms;
    for (const pugi::xml_node entry : document.child("feed").children("entry")) {
        const std::string id = entry.child_value("yt:videoId");
        const std::string link = entry.child("link").attribute("href").value();
        EXPECT_EQ(id.size(), 11);
        // What precedes the id is the form of the link. If the id were missing, rfind would give
        // npos and the whole link would show up as an unexpected form.
        forms.insert(link.substr(0, link.rfind(id)));

        const std::string picture = entry.child("enclosure").attribute("url").value();
        // Has to hold before the next line, where substr throws if the address is shorter than the
        // origin.
        ASSERT_THAT(picture, StartsWith(kOrigin));
        EXPECT_THAT(ask(picture.substr(std::strlen(kOrigin))).body, StartsWith("\x89PNG"));
    }
    EXPECT_THAT(forms, UnorderedElementsAre(
                           "http://www.youtube.com/watch?v=", "https://www.youtube.com/watch?v=",
                           "https://www.youtube.com/shorts/"));
}

TEST(SampleServer, AnswersOverHttpKeepsNoConnectionAndOwnsItsPort) {
    // Held in an optional so that the test can destroy the server midway and then try its port
    // again.
    std::optional<Server> server{std::in_place};
    const std::string url = server->url();
    httplib::Client client(url);
    client.set_keep_alive(true);

    // The escape %4D stands for M, so the state is found only if the server decodes the query to
    // MD.
    const auto home = client.Get("/lottery/2.5/statePage.php?stateID=%4DD");
    // A failed request gives an empty result, which must not be dereferenced.
    ASSERT_TRUE(home);
    EXPECT_EQ(home->status, 200);
    // The client asked to keep the connection, and the server must close it all the same.
    EXPECT_EQ(home->get_header_value("Connection"), "close");
    EXPECT_THAT(home->body, HasSubstr("MDCD"));
    EXPECT_THAT(client.Get("/videos.xml?cacheBust=1")->body, HasSubstr(url + "/videos/"));
    EXPECT_THAT(client.Get("/privacypolicy.html")->body, HasSubstr("sample page"));
    EXPECT_THAT(client.Get("/technologies/partner-sites")->body, HasSubstr("sample page"));
    EXPECT_EQ(client.Get("/nothing")->status, 404);

    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    // The first server still holds the port. The braces matter: with parentheses the statement
    // would declare a variable named port.
    EXPECT_THROW(Server{port}, std::runtime_error);
    // Destruction must free the port at once, since the next line binds it again.
    server.reset();
    EXPECT_EQ(Server{port}.url(), url);
}

}  // namespace
}  // namespace drawpulse::sample_service
