/*
 * Walks the app along the way of a new user, from the choice of a state through the pages of one
 * game and back, over real network requests to a sample service that runs within the test. The
 * network is wrapped so that the test can wait until all requests are answered and see which
 * addresses were asked for. Each step acts on the phone, waits, and then compares both the
 * requests and the page. The steps build on each other, so their order matters.
 */
#include <utility>

#include <gmock/gmock.h>

#include "platform/qt/headless.h"
#include "platform/qt/qt_network.h"
#include "tests/support/app_driver.h"
#include "tools/sample_service/server.h"

namespace drawpulse {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// The real network, which tells when all has been answered and expects all to arrive.
class WatchedNetwork : public Network {
public:
    explicit WatchedNetwork(const std::string& service) : real_(makeQtNetwork(service)) {}

    void get(const std::string& address, Completion done) override {
        // Counted before the request is handed on, so that an answer given at once would not take
        // the count below zero.
        ++underWay_;
        real_->get(address, [this, address, done](std::optional<std::string> body) {
            // The count and the address are settled before `done` runs, because that may start
            // further requests. Those raise the count again, and wait() goes on.
            --underWay_;
            EXPECT_TRUE(body) << address;
            answered_.push_back(address);
            done(std::move(body));
        });
    }

    void probe(const std::string& host, int, std::function<void(bool)>) override {
        // Fails the test and leaves the callback uncalled.
        ADD_FAILURE() << "The main road probes " << host;
    }

    bool isBusy() const { return underWay_ > 0; }
    // Empties the record as it returns it, so each wait() tells only the addresses answered since
    // the one before.
    std::vector<std::string> takeAnswered() { return std::exchange(answered_, {}); }

private:
    int underWay_ = 0;
    std::vector<std::string> answered_;
    // Declared last and so destroyed first, while the members that its callbacks use still exist.
    std::unique_ptr<Network> real_;
};

class MainRoadTest : public testing::Test {
protected:
    /// Waits until nothing moves and nothing is under way; the network's own limits see to an end.
    /// Tells the addresses that were answered meanwhile.
    std::vector<std::string> wait() {
        // Settling comes before each look at the network, since it can start new requests; the
        // loop ends only when the phone has settled and none is open.
        for (phone.settle(); network.isBusy(); phone.settle()) Headless::processEvents(100ms);
        phone.paint();
        return network.takeAnswered();
    }

    // The order of the three members matters: the network needs the service's address and the
    // phone needs the network. They are destroyed in reverse, so the phone goes while both still
    // exist.
    const sample_service::Server service;
    WatchedNetwork network{service.url()};
    AppDriver phone{{.network = &network}};
};

TEST_F(MainRoadTest, LeadsANewUserThroughEveryResultsPageAndHome) {
    phone.config.serviceUrl = service.url();
    phone.launch();
    wait();
    ASSERT_TRUE(phone.shows("Select A State"));

    phone.tap("Colorado");
    // Contains and not ElementsAre, because the pick also fetches the state's games.
    EXPECT_THAT(wait(), Contains(EndsWith("statePage.php?stateID=CO")));
    ASSERT_EQ(phone.page(), "statePage");
    EXPECT_THAT(phone.texts(), testing::IsSupersetOf({"Colorado", "Starfall Millions"}));
    EXPECT_THAT(phone.texts(), Contains(StartsWith("Last Updated ")));
    EXPECT_TRUE(phone.findImage("images/whiteBall.png"));

    phone.tap("Comet Ball");
    ASSERT_TRUE(phone.shows("Please Wait."));
    // The waiting page stays until time passes on the phone's clock, which the test has to move on
    // itself.
    phone.advance(1000ms);
    wait();
    ASSERT_TRUE(phone.shows("Placeholder interstitial"));
    phone.tap("Close");
    EXPECT_THAT(wait(), testing::IsEmpty()) << "the pick of the state has fetched its games";
    ASSERT_EQ(phone.page(), "gamePage");
    EXPECT_THAT(phone.texts(), testing::IsSupersetOf({"Comet Ball", "Placeholder banner"}));

    phone.tapImage("images/whiteBall.png");
    EXPECT_THAT(wait(), ElementsAre(HasSubstr("payouts.php?gameId=101&date=")));
    EXPECT_THAT(phone.texts(), testing::IsSupersetOf({"Winners", "5 + Bonus", "$1 Million"}));
    phone.tapImage("images/close.png");
    EXPECT_FALSE(phone.shows("Winners"));

    // The page name is a std::string so that it can be joined with ".php" below; it is both the
    // scene's name and the script's.
    const std::tuple<const char*, std::string, const char*> tools[] = {
        {"Number Analysis", "numbersAnalysis", "Hot and Cold"},
        {"Predictions", "predictions", "Our Forecast"},
        {"Random Picks", "randomGenerator", "Luck of the Draw"},
    };
    for (const auto& [button, page, headline] : tools) {
        phone.tap(button);
        // Exactly one request per tool: a second one, or one for another game, would fail here.
        EXPECT_THAT(wait(), ElementsAre(EndsWith(page + ".php?gameId=101")));
        ASSERT_EQ(phone.page(), page);
        EXPECT_TRUE(phone.shows(headline));
        EXPECT_TRUE(phone.shows("Comet Ball"));
    }

    const std::pair<const char*, std::function<void()>> reloads[] = {
        {"icon", [this] { phone.tapImage("images/refresh.png"); }},
        {"pull",
         [this] {
             phone.drag({200, 300}, {200, 700});
         }},
        {"strip",
         [this] {
             phone.tap({200, 10});
         }},
        {"resume", [this] { phone.resume(); }},
    };
    for (const auto& [name, reload] : reloads) {
        SCOPED_TRACE(name);
        // The headline reads the same before and after a reload, so its text proves nothing. The
        // end of the old object's lifetime shows that the page was really built anew.
        const Lifetime oldHeadline = phone.findText("Luck of the Draw")->lifetime();
        reload();
        EXPECT_THAT(wait(), ElementsAre(EndsWith("randomGenerator.php?gameId=101")));
        EXPECT_TRUE(oldHeadline.hasEnded());
        ASSERT_TRUE(phone.shows("Luck of the Draw"));
    }

    phone.tapImage("images/back.png");
    EXPECT_THAT(wait(), ElementsAre(EndsWith("statePage.php?stateID=CO"))) << "after the resume";
    EXPECT_EQ(phone.page(), "statePage");
    EXPECT_THAT(phone.texts(), testing::IsSupersetOf({"Colorado", "Starfall Millions"}));
}

}  // namespace
}  // namespace drawpulse
