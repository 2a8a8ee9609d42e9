#include "platform/downloads.h"

#include "platform/url.h"

namespace drawpulse {

std::string Request::address() const {
    std::string address = url;
    for (const auto& [key, value] : query) {
        address += address.find('?') == std::string::npos ? '?' : '&';
        address += percentEncode(key) + '=' + percentEncode(value);
    }
    return address;
}

Downloads::Downloads(Network& network, Files& files, Clock& clock)
    : network_(network), files_(files), clock_(clock) {}

template <class Answer>
std::function<void(Answer)> Downloads::asEvent(Lifetime owner, std::function<void(Answer)> done) {
    return [this, self = life_.lifetime(), owner = std::move(owner),
            done = std::move(done)](Answer answer) {
        if (self.hasEnded()) return;
        clock_.post(owner,
                    [done, answer = std::move(answer)]() mutable { done(std::move(answer)); });
    };
}

void Downloads::fetch(const Request& request, const std::string& name, Lifetime owner,
                      std::function<void(Outcome)> done) {
    if (!done) owner = {};
    if (!isPlainFileName(name)) {
        clock_.post(std::move(owner), [done = std::move(done)] { done(Outcome::Failed); });
        return;
    }
    this->request(request, life_.lifetime(),
                  [this, name, ticket = ++lastTicket_, owner = std::move(owner),
                   done = std::move(done)](const std::optional<std::string>& body) {
                      const bool arrived = body && save(name, *body, ticket);
                      if (!owner.hasEnded()) done(arrived ? Outcome::Arrived : Outcome::Failed);
                  });
}

void Downloads::request(const Request& request, Lifetime owner, Network::Completion done) {
    network_.get(request.address(), asEvent(std::move(owner), std::move(done)));
}

void Downloads::probe(const std::string& host, int port, Lifetime owner,
                      std::function<void(bool)> done) {
    network_.probe(host, port, asEvent(std::move(owner), std::move(done)));
}

bool Downloads::save(const std::string& name, const std::string& body, std::uint64_t ticket) {
    std::uint64_t& saved = saved_[name];
    if (saved > ticket && files_.canOpen(name, Folder::Caches)) return true;
    if (!files_.write(name, Folder::Caches, body)) return false;
    saved = ticket;
    return true;
}

}  // namespace drawpulse
