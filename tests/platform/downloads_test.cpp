/*
 * Checks downloads that end up as files in the caches folder, against a fake network whose
 * requests are finished or failed by hand in whatever order a test needs. Unless told otherwise,
 * fetch() saves under one shared name, so that several downloads compete for the same file. The
 * outcomes are listed in the order they are reported, not the order of the requests.
 */
#include <gmock/gmock.h>

#include "tests/support/phone.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum Outcome;

class DownloadsTest : public testing::Test {
protected:
    void fetch(const std::string& path, const std::string& name = "file") {
        downloads.fetch({"https://service.test" + path}, name, life.lifetime(),
                        [this](Outcome outcome) { outcomes.push_back(outcome); });
    }

    std::optional<std::string> saved() const { return files.read("file", Folder::Caches); }

    Phone phone;
    FakeNetwork& network = phone.network();
    Downloads& downloads = phone.platform().downloads;
    Files& files = phone.platform().files;
    LifetimeOwner life;
    std::vector<Outcome> outcomes;
};

TEST_F(DownloadsTest, TheServiceReceivesEachQueryValueAsItIs) {
    // The value mixes characters that have a meaning in a URL, text that looks like an escape and
    // a letter of two bytes. It must arrive neither cut short nor decoded once too often.
    const std::string value = "a b&c=d#e%41+/?\xc3\xa9";
    downloads.fetch({"https://service.test/path?fixed=1", {{"id", value}}}, "file");
    EXPECT_THAT(network.requests().at(0).query, ElementsAre(Pair("fixed", "1"), Pair("id", value)));
}

TEST_F(DownloadsTest, AFailureLeavesTheEarlierFile) {
    fetch("/lottery/2.5/statePage.php?stateID=All");
    fetch("/unknown");
    network.finishAll();
    EXPECT_THAT(outcomes, ElementsAre(Arrived, Failed));
    EXPECT_THAT(saved().value_or(""), testing::HasSubstr("Maryland"));
}

TEST_F(DownloadsTest, AnEarlierDownloadNeverReplacesALaterOnesFile) {
    for (const char* path : {"/1", "/2", "/3", "/4"}) fetch(path);
    // The latest download fails and so has no claim on the file, which leaves it to the third. The
    // first finishes after that and still reports Arrived, but the newer content stays.
    network.fail("/4");
    network.finish("/3", "third");
    network.finish("/1", "first");
    EXPECT_EQ(saved(), "third");

    // With that file gone there is nothing to protect, and to arrive means to be there.
    files.remove("file", Folder::Caches);
    network.finish("/2", "second");
    EXPECT_EQ(saved(), "second");
    EXPECT_THAT(outcomes, ElementsAre(Failed, Arrived, Arrived, Arrived));
}

TEST_F(DownloadsTest, ABadNameOrAFileThatCannotBeWrittenFailsLater) {
    // This name would lead out of the folder, so no request is sent. The failure is still reported
    // later and not from within the call.
    fetch("/escape", "../file");
    downloads.fetch({"https://service.test/unheard"}, "", life.lifetime());
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_THAT(network.requests(), IsEmpty());

    // A name this long gets as far as a request, and the failure comes when the body is to be
    // saved.
    fetch("/long", std::string(1000, 'x'));
    network.finish("/long", "body");
    EXPECT_THAT(outcomes, ElementsAre(Failed, Failed));
}

TEST_F(DownloadsTest, AnOwnerThatHasGoneHearsNothingButTheFileIsSaved) {
    network.setAutomatic(true);
    network.serve("", "body");
    // The probe's answer ends the owner that the request and the fetch below share, so their
    // callbacks stay silent. Saving the file does not depend on the owner.
    downloads.probe("service.test", 443, life.lifetime(), [this](bool) { life.end(); });
    downloads.request({"https://service.test/"}, life.lifetime(), [](auto) { ADD_FAILURE(); });
    fetch("/path");
    phone.frame();
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_EQ(saved(), "body");
}

}  // namespace
}  // namespace drawpulse
