#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/network.h"

namespace drawpulse {

/// A GET request.
struct Request {
    std::string url;
    std::vector<std::pair<std::string, std::string>> query;

    /// The address with the query added, encoded so that no value can change the request.
    std::string address() const;
};

enum class Outcome { Arrived, Failed };

/// Requests whose completions come as events of their own, and only while their owner lasts.
class Downloads {
public:
    Downloads(Network& network, Files& files, Clock& clock);

    /// Saves the body under `name` in the caches folder, whole, just before the completion, and
    /// also when `owner` has ended. A failure leaves the earlier file, and so does a download that
    /// a later one into the same name has overtaken. A name that is not plain fails unasked.
    void fetch(const Request& request, const std::string& name, Lifetime owner = {},
               std::function<void(Outcome)> done = {});
    /// Hands the body over in memory.
    void request(const Request& request, Lifetime owner, Network::Completion done);
    /// Tells whether a TCP connection to the host opens.
    void probe(const std::string& host, int port, Lifetime owner, std::function<void(bool)> done);

private:
    template <class Answer>
    std::function<void(Answer)> asEvent(Lifetime owner, std::function<void(Answer)> done);
    bool save(const std::string& name, const std::string& body, std::uint64_t ticket);

    Network& network_;
    Files& files_;
    Clock& clock_;
    std::uint64_t lastTicket_ = 0;
    /// For each name, the ticket of the download whose body the file holds.
    std::map<std::string, std::uint64_t> saved_;
    LifetimeOwner life_;
};

}  // namespace drawpulse
