/*
 * Decodes JSON documents with decodeStories and checks which items and info each story keeps. A
 * document is an array of stories, and a story is an object whose numeric keys give the items
 * their order, with "info" beside them. Values of the wrong kind leave a field empty and do not
 * reject the document.
 */
#include "renderer/story.h"

#include <gmock/gmock.h>

#include "platform/json.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;
using Keys = std::vector<std::string>;

/// The keys of the items of a story whose members have these keys, in the order of drawing.
Keys drawnOf(const Keys& keys) {
    // Keeps the members in the order given, so that unsorted keys really reach the decoder
    // unsorted.
    nlohmann::ordered_json story;
    // The content repeats the key, which lets the result show which member each item came from.
    for (const std::string& key : keys) story[key] = {{"type", "text"}, {"content", key}};
    const std::vector<Story> stories = decodeStories("[" + story.dump() + "]");
    Keys drawn;
    for (const StoryItem& item : stories.at(0).items) drawn.push_back(item.content);
    return drawn;
}

TEST(Story, OrdersTheItemsWhoseNumbersDoNotExceedItsCountOfMembers) {
    // Every member counts towards the limit, also "info" and keys that are no numbers: {"1", "3"}
    // has two members and loses 3, while adding "info" makes three and keeps it. Keys are compared
    // as numbers, so 10 follows 9, and forms such as "0x5" or " 3 " are accepted. Zero, negative,
    // fractional and overflowing numbers are not.
    const std::pair<Keys, Keys> cases[] = {
        {{"2", "1", "info"}, {"1", "2"}},
        {{"1", "3", "info"}, {"1", "3"}},
        {{"1", "3"}, {"1"}},
        {{"1", "2", "4", "info"}, {"1", "2", "4"}},
        {{"1", "2", "4"}, {"1", "2"}},
        {{"5", "info"}, {}},
        {{"info"}, {}},
        {{"0", "1", "3"}, {"1", "3"}},
        {{"0", "-1", "1.5", "x", "", "1a", "one", "nan", "inf", "1e400", "0x"}, {}},
        {{"0x5", "4e0", " 3 ", "2.0", "01"}, {"01", "2.0", " 3 ", "4e0", "0x5"}},
        {{"10", "9", "2", "a", "b", "c", "d", "e", "f", "g"}, {"2", "9", "10"}},
    };
    for (const auto& [keys, drawn] : cases) {
        EXPECT_EQ(drawnOf(keys), drawn) << testing::PrintToString(keys);
    }
    // Both keys mean 1, so both items are kept and their order is left open.
    EXPECT_THAT(drawnOf({"2", "1", "01"}),
                testing::AnyOf(ElementsAre("1", "01", "2"), ElementsAre("01", "1", "2")));
}

TEST(Story, ReadsNumbersThatComeAsTextAndIdsThatComeAsNumbers) {
    // Numbers become text in their shortest form, so 7.50 reads "7.5". An array, null or true is
    // neither text nor number and leaves the id unset.
    const std::vector<Story> stories = decodeStories(R"([
        {"1": {"content": 7.50, "fontSize": " 24 ", "fontR": "0.5", "space": "-1e1"},
         "info": {"gameID": 101, "gameName": "Comet Ball", "date": 20260102}},
        {"info": {"gameID": ["101"], "gameName": null, "date": true}}])");
    ASSERT_EQ(stories.size(), 2U);
    const StoryItem& item = stories[0].items.at(0);
    EXPECT_EQ(item.content, "7.5");
    EXPECT_EQ(item.fontSize, 24);
    EXPECT_EQ(item.fontR, 0.5);
    EXPECT_EQ(item.space, -10);
    EXPECT_THAT(stories[0].info, testing::FieldsAre("101", "Comet Ball", "20260102"));
    EXPECT_THAT(stories[1].info, testing::FieldsAre(std::nullopt, std::nullopt, std::nullopt));
}

TEST(Story, TakesTheLastMemberOfAKeyAndNothingFromAValueOfTheWrongKind) {
    const auto firstOf = [](std::string_view document) { return decodeStories(document).at(0); };
    const auto contentOf = [&](std::string_view story) {
        return firstOf("[" + std::string(story) + "]").items.at(0).content;
    };
    EXPECT_EQ(contentOf(R"({"1": {"content": "a"}, "1": {"content": "b"}})"), "b");
    // The later member wins even when it is of no use: the item remains, but the earlier content
    // is not brought back.
    EXPECT_EQ(contentOf(R"({"1": {"content": "a"}, "1": 3})"), "");
    EXPECT_EQ(contentOf(R"({"1": {"content": "a", "content": {"content": "b"}}})"), "");
    EXPECT_EQ(contentOf(R"({"1": {"content": "a", "content": ["b"]}})"), "");
    // The second "info" replaces the first as a whole, so no gameID is left over from it.
    EXPECT_THAT(firstOf(R"([{"info": {"gameID": "1"}, "info": {"date": "2"}}])").info,
                testing::FieldsAre(std::nullopt, std::nullopt, "2"));

    // What a story that is no object holds is no member of it.
    const std::vector<Story> stories =
        decodeStories(R"([{"1": {}, "info": {}}, [{"content": "3"}, {"gameID": "2"}], 4])");
    ASSERT_EQ(stories.size(), 3U);
    // Both still take a place in the list, which keeps the indexes of stories in step with the
    // document.
    for (const Story& story : {stories[1], stories[2]}) {
        EXPECT_THAT(story.items, testing::IsEmpty());
        EXPECT_EQ(story.info.gameID, std::nullopt);
    }
    EXPECT_THAT(decodeStories(R"({"1": [{"1": {}}]})"), testing::IsEmpty());
}

TEST(Story, KeepsTheStartOfWhatIsAbsurdlyLong) {
    Json story;
    // All 2000 numbers are within the count of members, so only the cap of 500 can drop items.
    for (int number = 1; number <= 2000; ++number) story[std::to_string(number)] = Json::object();
    const std::string start(999, 'x');
    // The é takes bytes 1000 and 1001. A cut after 1000 bytes would split it, so the kept text
    // ends before it, at 999.
    story["1"]["content"] = start + "é and more";

    const std::vector<StoryItem> items = decodeStories(Json::array({story}).dump()).at(0).items;
    ASSERT_EQ(items.size(), 500U);
    EXPECT_EQ(items.back().number, 500U);
    EXPECT_EQ(items.front().content, start);
}

}  // namespace
}  // namespace drawpulse
