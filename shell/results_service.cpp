/*
 * Builds each request from the base address given at construction and the caller's ids; nothing is
 * fetched here.
 */
#include "shell/results_service.h"

namespace drawpulse {

// Trailing slashes are dropped because each path below begins with its own: a base ending in "//"
// loses both. An empty address ends the loop at once and stays empty.
ResultsService::ResultsService(std::string url) : url_(std::move(url)) {
    while (url_.ends_with('/')) url_.pop_back();
}

Request ResultsService::statePage(const std::string& stateID) const {
    return {url_ + "/lottery/2.5/statePage.php", {{"stateID", stateID}}};
}

Request ResultsService::gameDocument(const std::string& script, const std::string& gameId) const {
    return {url_ + "/lottery/2.5/" + script + ".php", {{"gameId", gameId}}};
}

Request ResultsService::legacyGamePage(const std::string& gameId) const {
    return {url_ + "/lottery/gamepage.php", {{"gameId", gameId}}};
}

Request ResultsService::payouts(const std::string& gameId, const std::string& date) const {
    return {url_ + "/lottery/payouts.php", {{"gameId", gameId}, {"date", date}}};
}

Request ResultsService::jackpot(const std::string& gameId, const std::string& date) const {
    return {url_ + "/lottery/getJackpotNew.php", {{"gameId", gameId}, {"date", date}}};
}

}  // namespace drawpulse
