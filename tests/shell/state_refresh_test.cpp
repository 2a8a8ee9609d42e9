/*
 * Checks what a launch with a stored state makes of the downloaded list of all states: the
 * matching entry replaces the record and its games are fetched, or the file stays exactly as it
 * was. The tests call launch() and not start(), so that they can choose the answer and its moment
 * themselves.
 */
#include "tests/shell/shell_driver.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(StateRefresh, StoresTheLastEntryOfTheTrimmedNameAndPrefetchesItsGames) {
    ShellDriver phone;
    phone.putFile("settings.json", R"({"stateName": " Ohio\t", "stateID": "O", "stateNum": 9})");
    phone.launch();
    // Both Ohio entries match once the names are trimmed, and the later one is stored with its
    // name untrimmed. Entries that are no states still count: O1, 5, the empty object and then O2
    // make its number 4.
    phone.network().finish(
        kAllStates,
        stateList({listedState("Ohio", "O1", {{"1", "One"}}), 5, Json::object(),
                   listedState("Ohio ", "O2", {{"a&b", "Two"}, {"../up", "Three"}, {"4", "Four"}}),
                   listedState("Iowa", "IA")}));

    EXPECT_EQ(phone.record("settings.json"), Json::parse(R"({
        "stateName": "Ohio ", "stateID": "O2", "stateNum": 4,
        "menuInfo": [{"gameId": "a&b", "gamename": "Two"}, {"gameId": "../up", "gamename": "Three"},
                     {"gameId": "4", "gamename": "Four"}]})"));
    // The id with a path stays in the stored menu but is not fetched.
    EXPECT_THAT(phone.asked("gameId"), ElementsAre("/lottery/gamepage.php?gameId=a%26b",
                                                   "/lottery/gamepage.php?gameId=4"));
    phone.network().fail("gameId=a");
    phone.network().finish("gameId=4", "[4]");
    EXPECT_EQ(phone.file("4.rss", Folder::Caches), "[4]");
    EXPECT_FALSE(phone.shows(kDownloadFailed));
}

TEST(StateRefresh, ChangesNothingWithoutAListThatNamesTheState) {
    const std::string stored = R"({"stateName": "Ohio", "stateID": "OH"})";
    // The name must match in case even where the id agrees. The last body is a good list with five
    // more bytes; the explicit length keeps the leading NUL from ending the string.
    const FakeNetwork::Body answers[] = {
        std::nullopt,
        "<html>",
        R"({"Ohio": 1})",
        "[]",
        stateList({listedState("OHIO", "OH", {{"1", "One"}})}),
        stateList({listedState("Ohio", "OH", {{"1", "One"}})}) + std::string("\0junk", 5)};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.value_or("a failure"));
        ShellDriver phone;
        phone.putFile("settings.json", stored);
        phone.launch();
        phone.network().finish(kAllStates, answer);
        EXPECT_EQ(phone.file("settings.json"), stored);
        EXPECT_THAT(phone.asked("gameId"), IsEmpty());
    }
}

TEST(StateRefresh, LeavesAPickThatWasMadeMeanwhile) {
    ShellDriver phone;
    phone.launch();
    // Answering the newest request first brings up the rows while an older one waits. finishAll()
    // answers that one after the pick, which has to stand.
    phone.network().finishNewest(kAllStates, ShellDriver::threeStates());
    phone.settle();
    phone.tap("Arizona");
    phone.finishAll();
    EXPECT_EQ(phone.record("settings.json")["stateID"], "AZ");
}

}  // namespace
}  // namespace drawpulse
