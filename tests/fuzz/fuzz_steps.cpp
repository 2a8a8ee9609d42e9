/*
 * Makes seeds by asking the sample service directly, and holds the steps that the fuzzers share
 * around each document.
 */
#include <map>

#include "renderer/story.h"
#include "tests/fuzz/fuzz_target.h"
#include "tools/sample_service/answers.h"
#include "tools/sample_service/catalogue.h"

namespace drawpulse {

std::vector<std::string> sampleDocuments(const std::string& path) {
    using namespace sample_service;
    std::map<Kind, Question> questions;
    for (const State& state : states()) {
        for (const Game& game : state.games) {
            // A later game of the same kind replaces the earlier one, which leaves one question
            // for each kind.
            questions[game.kind] = {"/lottery/2.5/gamepage.php",
                                    {{"stateID", state.id}, {"gameId", game.id}},
                                    AppDriver::kService,
                                    Phone::kFirstWallTime};
        }
    }
    std::vector<std::string> documents;
    for (auto& [kind, question] : questions) {
        // The game page is asked first, to learn the date of a draw; the same question, date
        // included, then goes to the wanted path.
        for (const Story& story : decodeStories(answer(question).body)) {
            if (story.info.date) question.query.emplace("date", *story.info.date);
        }
        question.path = path;
        documents.push_back(answer(question).body);
    }
    return documents;
}

void startOnHome(AppDriver& driver) {
    driver.config.debugMode = false;
    driver.startAtHome();
}

// One driver serves document after document, so the network is cleared last, to keep one's
// requests from the next.
void tryOnce(AppDriver& driver, const std::string& document) {
    tryDocument(driver, document);
    driver.frame();
    driver.network().clear();
}

}  // namespace drawpulse
