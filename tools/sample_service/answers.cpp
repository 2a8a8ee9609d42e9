/*
 * Answers a request by looking its path up in a fixed table of handlers. A handler reads the
 * query, finds the state or game in the catalogue and passes it to the function that builds the
 * document, then wraps the result with its status and content type. A path outside the table is
 * tried as a video picture, and what is still left gets a 404. No state is kept here between
 * calls, and the time comes in with the question rather than from a clock.
 */
#include "tools/sample_service/answers.h"

#include <string_view>

#include "tools/sample_service/draws.h"
#include "tools/sample_service/payouts.h"
#include "tools/sample_service/result_stories.h"
#include "tools/sample_service/state_list.h"
#include "tools/sample_service/tool_stories.h"
#include "tools/sample_service/video_feed.h"
#include "tools/sample_service/web_pages.h"

namespace drawpulse::sample_service {
namespace {

constexpr int kOk = 200;
constexpr int kNotFound = 404;

Answer notFound() {
    return {kNotFound, "text/plain; charset=utf-8", "Not found\n"};
}

Answer json(const nlohmann::json& document) {
    return {kOk, "application/json", document.dump()};
}

// The page function is a template argument, so each instance is a plain function that fits
// `Route::handler`.
template <auto page>
Answer html(const Question&) {
    return {kOk, "text/html; charset=utf-8", page()};
}

std::string queryValue(const Question& question, const std::string& key) {
    const auto entry = question.query.find(key);
    return entry == question.query.end() ? "" : entry->second;
}

Answer aboutState(const Question& question) {
    const std::string id = queryValue(question, "stateID");
    // Tested before the lookup, since no state has the id "All". A missing `stateID` reads as an
    // empty id, which finds no state and gets a 404.
    if (id == "All") return json(stateList(dayAt(question.now)));
    const State* state = findState(id);
    return state ? json(homeStories(*state, dayAt(question.now))) : notFound();
}

template <auto document>
Answer aboutGame(const Question& question) {
    const Game* game = findGame(queryValue(question, "gameId"));
    return game ? json(document(*game, question.now)) : notFound();
}

template <auto document>
Answer aboutDraw(const Question& question) {
    const Game* game = findGame(queryValue(question, "gameId"));
    const std::optional<Day> day = parseIsoDate(queryValue(question, "date"));
    // The first two checks guard the dereferences after them. Today's draw is refused too, because
    // it is still to come until the day is over.
    if (!game || !day || !isDrawDay(*game, *day) || *day >= dayAt(question.now)) return notFound();
    return json(document(*game, *day));
}

Answer videos(const Question& question) {
    return {kOk, "application/atom+xml", videoFeed(question.origin, dayAt(question.now))};
}

struct Route {
    std::string_view path;
    Answer (*handler)(const Question&);
};

constexpr Route kRoutes[] = {
    {"/lottery/2.5/statePage.php", aboutState},
    {"/lottery/2.5/gamepage.php", aboutGame<gameStories>},
    {"/lottery/gamepage.php", aboutGame<gameStories>},
    {"/lottery/2.5/numbersAnalysis.php", aboutGame<analysisStories>},
    {"/lottery/2.5/predictions.php", aboutGame<predictionStories>},
    {"/lottery/2.5/randomGenerator.php", aboutGame<randomPickStories>},
    {"/lottery/payouts.php", aboutDraw<payouts>},
    {"/lottery/getJackpotNew.php", aboutDraw<jackpot>},
    {"/privacypolicy.html", html<privacyPolicyPage>},
    {"/technologies/partner-sites", html<partnerSitesPage>},
    {"/videos.xml", videos},
};

}  // namespace

Answer answer(const Question& question) {
    for (const Route& route : kRoutes) {
        // The whole path must match, so a trailing slash misses.
        if (route.path == question.path) return route.handler(question);
    }
    if (const auto picture = videoPicture(question.path)) return {kOk, "image/png", *picture};
    return notFound();
}

}  // namespace drawpulse::sample_service
