#pragma once

#include <ctime>
#include <list>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/network.h"

namespace drawpulse {

/// A request as a service would read it.
struct SentRequest {
    std::string address;
    /// Scheme, host and port.
    std::string origin;
    std::string path;
    /// Decoded.
    std::map<std::string, std::string> query;
};

/// A network whose requests wait until the test answers them. A `part` stands for the oldest
/// waiting request whose address contains it; that there is none throws.
class FakeNetwork : public Network {
public:
    using Body = std::optional<std::string>;

    /// `afterAnswer` lets the app react to an answer that the test has given.
    FakeNetwork(std::function<std::time_t()> wallTime, std::function<void()> afterAnswer);

    void get(const std::string& address, Completion done) override;
    void probe(const std::string& host, int port, std::function<void(bool)> done) override;

    /// Those whose address contains `part`, answered or not, oldest first.
    std::vector<SentRequest> requests(std::string_view part = "") const;
    std::vector<SentRequest> pending(std::string_view part = "") const;
    /// Each as "host:port", answered or not.
    const std::vector<std::string>& probes() const { return probes_; }
    bool isProbeWaiting() const { return !waitingProbes_.empty(); }
    /// What `serve` has set, or else what the sample service answers.
    Body bodyFor(const SentRequest& request) const;

    /// Answers with `bodyFor` the request.
    void finish(std::string_view part);
    void finish(std::string_view part, Body body);
    void fail(std::string_view part) { finish(part, std::nullopt); }
    /// Lets the newest of the matching requests overtake the others.
    void finishNewest(std::string_view part, Body body);
    /// Answers the oldest waiting probe.
    void finishProbe(bool reachable);
    /// Finishes every probe and request, and those that they lead to.
    void finishAll();

    /// From now on, addresses that contain `part` hold `body`; without a body they fail. The
    /// latest that matches decides.
    void serve(std::string part, Body body);
    /// While it is on, new probes and requests finish without waiting.
    void setAutomatic(bool automatic) { automatic_ = automatic; }
    /// Forgets the probes and requests, and leaves those that wait unanswered.
    void clear();

private:
    struct Waiting {
        SentRequest request;
        Completion done;
    };
    using Place = std::list<Waiting>::iterator;

    std::vector<Place> waitingFor(std::string_view part);
    void complete(Place place, Body body);

    std::function<std::time_t()> wallTime_;
    std::function<void()> afterAnswer_;
    bool automatic_ = false;
    std::list<std::pair<std::string, Body>> served_;
    std::vector<SentRequest> requests_;
    std::list<Waiting> waiting_;
    std::vector<std::string> probes_;
    std::list<std::function<void(bool)>> waitingProbes_;
};

}  // namespace drawpulse
