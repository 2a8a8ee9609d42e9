/*
 * Records each request and probe, then answers it within the call while automatic, or else queues
 * it with its callback. The finish methods take an entry out of its queue, run the callback and
 * then afterAnswer_, in that order, because a callback may well send the next request. Bodies come
 * from the test, from what serve() has set, or from the sample service, and an absent body stands
 * for a failure.
 */
#include "tests/support/fake_network.h"

#include <QUrl>
#include <QUrlQuery>
#include <stdexcept>

#include "tools/sample_service/answers.h"

namespace drawpulse {
namespace {

SentRequest decode(const std::string& address) {
    const QUrl url(QString::fromStdString(address));
    SentRequest request{.address = address,
                        .origin = (url.scheme() + "://" + url.authority()).toStdString(),
                        .path = url.path().toStdString()};
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        // A key that appears twice keeps its last value.
        request.query[key.toStdString()] = value.toStdString();
    }
    return request;
}

bool matches(const SentRequest& request, std::string_view part) {
    return request.address.find(part) != std::string::npos;
}

}  // namespace

FakeNetwork::FakeNetwork(std::function<std::time_t()> wallTime, std::function<void()> afterAnswer)
    : wallTime_(std::move(wallTime)), afterAnswer_(std::move(afterAnswer)) {}

void FakeNetwork::get(const std::string& address, Completion done) {
    const SentRequest request = requests_.emplace_back(decode(address));
    // The callback runs before get() returns, and afterAnswer_ is not called.
    if (automatic_) return done(bodyFor(request));
    waiting_.push_back({request, std::move(done)});
}

void FakeNetwork::probe(const std::string& host, int port, std::function<void(bool)> done) {
    probes_.push_back(host + ':' + std::to_string(port));
    if (automatic_) return done(true);
    waitingProbes_.push_back(std::move(done));
}

std::vector<SentRequest> FakeNetwork::requests(std::string_view part) const {
    std::vector<SentRequest> found;
    for (const SentRequest& request : requests_) {
        if (matches(request, part)) found.push_back(request);
    }
    return found;
}

std::vector<SentRequest> FakeNetwork::pending(std::string_view part) const {
    std::vector<SentRequest> found;
    for (const Waiting& waiting : waiting_) {
        if (matches(waiting.request, part)) found.push_back(waiting.request);
    }
    return found;
}

void FakeNetwork::finish(std::string_view part) {
    const Place place = waitingFor(part).front();
    // The body is worked out first, as complete() erases the entry that holds the request.
    complete(place, bodyFor(place->request));
}

void FakeNetwork::finish(std::string_view part, Body body) {
    complete(waitingFor(part).front(), std::move(body));
}

void FakeNetwork::finishNewest(std::string_view part, Body body) {
    complete(waitingFor(part).back(), std::move(body));
}

void FakeNetwork::finishProbe(bool reachable) {
    if (waitingProbes_.empty()) throw std::runtime_error("No probe is waiting.");
    // Taken out of the queue before it runs, so a callback that probes again finds the queue in
    // order.
    const auto done = std::move(waitingProbes_.front());
    waitingProbes_.pop_front();
    done(reachable);
    afterAnswer_();
}

void FakeNetwork::finishAll() {
    // Callbacks that keep asking would otherwise loop for ever. The round that finds both queues
    // empty counts too, so at most 999 answers get through.
    constexpr int kMost = 1000;
    for (int count = 0; count < kMost; ++count) {
        if (!waitingProbes_.empty()) {
            finishProbe(true);
        } else if (!waiting_.empty()) {
            // Every address contains the empty text, so this answers the oldest request.
            finish("");
        } else {
            return;
        }
    }
    throw std::runtime_error("The requests have no end.");
}

void FakeNetwork::serve(std::string part, Body body) {
    // bodyFor() takes the first match, so the newest goes to the front.
    served_.emplace_front(std::move(part), std::move(body));
}

// What serve() has set and the automatic mode both stay.
void FakeNetwork::clear() {
    requests_.clear();
    waiting_.clear();
    probes_.clear();
    waitingProbes_.clear();
}

// Returns list iterators, oldest first. They stay valid while other entries come and go, and the
// result is never empty, so callers may use front() and back() unchecked.
std::vector<FakeNetwork::Place> FakeNetwork::waitingFor(std::string_view part) {
    std::vector<Place> places;
    std::string others;
    for (auto place = waiting_.begin(); place != waiting_.end(); ++place) {
        if (matches(place->request, part)) places.push_back(place);
        // Gathers all waiting addresses, so that the error shows what the test could have meant.
        others += "\n  " + place->request.address;
    }
    if (places.empty()) {
        throw std::runtime_error("No request for \"" + std::string(part) +
                                 "\" is waiting. These are:" + others);
    }
    return places;
}

FakeNetwork::Body FakeNetwork::bodyFor(const SentRequest& request) const {
    for (const auto& [part, body] : served_) {
        if (matches(request, part)) return body;
    }
    sample_service::Answer answer =
        sample_service::answer({request.path, request.query, request.origin, wallTime_()});
    // Whole-number division keeps the first digit: 204 gives 2 and passes, 404 gives 4 and becomes
    // a failure.
    if (answer.status / 100 != 2) return std::nullopt;
    return std::move(answer.body);
}

void FakeNetwork::complete(Place place, Body body) {
    // The callback is moved out and its entry erased before it runs, since it may send requests or
    // clear the queue.
    const Completion done = std::move(place->done);
    waiting_.erase(place);
    done(std::move(body));
    afterAnswer_();
}

}  // namespace drawpulse
