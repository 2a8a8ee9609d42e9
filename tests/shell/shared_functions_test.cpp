/*
 * Checks the string and file helpers against small tables of input and expected output.
 */
#include "shell/shared_functions.h"

#include <gtest/gtest.h>

#include "tests/support/phone.h"

namespace drawpulse {
namespace {

// For "-a--b-" split drops the empty field at each end but keeps the one between the two inner
// dashes.
TEST(SharedFunctions, OnlySplitDropsAnEmptyFieldAtEitherEnd) {
    using Fields = std::vector<std::string>;
    const struct {
        const char* text;
        Fields some;
        Fields all;
    } cases[] = {{"", {}, {""}},
                 {"-", {}, {"", ""}},
                 {"--", {""}, {"", "", ""}},
                 {"---", {"", ""}, {"", "", "", ""}},
                 {"ab", {"ab"}, {"ab"}},
                 {"-a--b-", {"a", "", "b"}, {"", "a", "", "b", ""}}};
    for (const auto& [text, some, all] : cases) {
        EXPECT_EQ(split(text, '-'), some) << text;
        EXPECT_EQ(stringSplit(text, '-'), all) << text;
    }
}

// "abéc" has five bytes and é fills the third and fourth, so it stays. In "abcé" the limit falls
// inside é, which goes entirely. Bytes that only continue a character leave nothing but the dots.
TEST(SharedFunctions, ATitleIsCutByBytesButNeverInsideACharacter) {
    const std::pair<const char*, const char*> cases[] = {
        {"abcd", "abcd"},   {"abcde", "abcd..."}, {"abéc", "abé..."},
        {"abcé", "abc..."}, {"a🎲", "a..."},       {"\x80\x80\x80\x80\x80", "..."}};
    for (const auto& [title, cut] : cases) EXPECT_EQ(cutTitle(title, 4), cut);

    EXPECT_EQ(titleLength(320), 26U);
    EXPECT_EQ(titleLength(375), 31U);
    EXPECT_EQ(titleLength(20), 0U);
}

TEST(SharedFunctions, FileExistsLooksInOneFolder) {
    Phone phone;
    const Files& files = phone.platform().files;
    EXPECT_TRUE(fileExists(files, "states.rss"));
    EXPECT_FALSE(fileExists(files, "states.rss", Folder::Caches));
    // Asking for a missing file must not create it.
    EXPECT_TRUE(files.list(Folder::Caches).empty());
    EXPECT_THROW(fileExists(files, ""), std::invalid_argument);
}

}  // namespace
}  // namespace drawpulse
