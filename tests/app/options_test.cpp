/*
 * Checks how parseCommandLine sorts its words: good ones give a CommandLine, while help, version
 * and faulty ones give an EarlyExit with a status and a text. Each test takes the alternative it
 * expects with std::get, so the other one throws and fails that test.
 */
#include "app/options.h"

#include <gmock/gmock.h>

namespace drawpulse {
namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

CommandLine parsed(Words words) {
    return std::get<CommandLine>(parseCommandLine(std::move(words)));
}

TEST(Options, DefaultToAnAndroidPhone) {
    const CommandLine line = parsed({});
    EXPECT_EQ(line.host.size, (Size{390, 844}));
    EXPECT_EQ(line.host.device.os, Os::Android);
    EXPECT_TRUE(line.host.device.apiLevel);
    EXPECT_FALSE(line.host.device.isSimulator);
    EXPECT_FALSE(line.host.scale || line.host.dataDir || line.service || line.scene);
}

TEST(Options, AreAllTaken) {
    // Covers both spellings, a value as the next word or after an equals sign. The service loses
    // its trailing slash, and of two scales the later wins, so 3 gives way to 1.5.
    const CommandLine line = parsed({"--service", "https://example.com/a/", "--data-dir=my data",
                                     "--size", "320x568", "--scale", "3", "--scale=1.5",
                                     "--platform", "ios", "--simulator", "--scene", "a b"});
    EXPECT_EQ(line.service, "https://example.com/a");
    EXPECT_EQ(line.host.dataDir, "my data");
    EXPECT_EQ(line.host.size, (Size{320, 568}));
    EXPECT_EQ(line.host.scale, 1.5);
    EXPECT_EQ(line.host.device.os, Os::Ios);
    EXPECT_FALSE(line.host.device.apiLevel);
    EXPECT_TRUE(line.host.device.isSimulator);
    EXPECT_EQ(line.scene, "a b");
}

TEST(Options, AllowPlainHttpOnLoopback) {
    for (const char* url : {"http://localhost:80", "http://127.0.0.2:8000", "http://[::1]:8000"}) {
        EXPECT_EQ(parsed({"--service", url}).service, url);
    }
}

TEST(Options, GiveHelpAndVersion) {
    for (const auto& [word, text] : {std::pair{"--help", "--data-dir DIR"}, {"--version", "2.5"}}) {
        const auto exit = std::get<EarlyExit>(parseCommandLine({word}));
        EXPECT_EQ(exit.status, 0);
        EXPECT_THAT(exit.text, HasSubstr(text));
    }
}

TEST(Options, NameTheBadOneInOneLine) {
    const Words cases[] = {
        {"--service", "http://example.com"},
        {"--service", "http://127.0.0.1.example.com"},
        {"--service", "http://localhost@example.com"},
        {"--service", "ftp://localhost"},
        {"--service", "example.com"},
        {"--service", "https://"},
        {"--service", "https://example.com/?a=b"},
        {"--service"},
        {"--data-dir", ""},
        {"--size", "390"},
        {"--size", "390x"},
        {"--size", "0x844"},
        {"--size", "390x1e9"},
        {"--scale", "nan"},
        {"--scale", "-1"},
        {"--platform", "two\nlines"},
        {"--simulator=yes"},
        {"--colour", "red"},
        {"-xyz"},
        {"stray", "--simulator"},
    };
    for (const Words& words : cases) {
        SCOPED_TRACE(testing::PrintToString(words));
        const auto exit = std::get<EarlyExit>(parseCommandLine(words));
        EXPECT_EQ(exit.status, 2);
        EXPECT_THAT(exit.text, HasSubstr(words.front()));
        // The first line break must be the last character, so the one inside the bad platform
        // value must not reach the text as it is.
        EXPECT_EQ(exit.text.find('\n'), exit.text.size() - 1);
    }
}

}  // namespace
}  // namespace drawpulse
