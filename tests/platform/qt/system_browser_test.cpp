/*
 * Runs SystemBrowser against a small shell script in a temporary folder instead of a real opener,
 * and compares what the script recorded with what was expected. The fixture writes the script, and
 * seenAfterOpening opens an address, waits for the script's record and returns it as lines, the
 * address first and the environment after it. The tests cover the environment handed on, the
 * trimming of mailto addresses, and the refusal of malformed ones.
 */
#include "platform/qt/system_browser.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "platform/qt/start_environment.h"
#include "tests/support/temporary_folder.h"

namespace drawpulse {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

/// An opener that writes down what it was given.
class SystemBrowserTest : public testing::Test {
protected:
    SystemBrowserTest() {
        // The script writes to a .part file and renames it only when finished, so a reader that
        // finds opener.seen finds it whole. The stream is a temporary, closed at the end of this
        // statement, since Linux refuses to run a file still open for writing.
        std::ofstream(opener)
            << "#!/bin/sh\n{ echo \"$1\"; env; } > \"$0.part\" && mv \"$0.part\" \"$0.seen\"\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }

    /// The address that the opener was given, then its environment, once the opener has written
    /// them whole.
    std::vector<std::string> seenAfterOpening(const SystemBrowser& browser,
                                              const std::string& address) {
        const auto seen = folder.path() / "opener.seen";
        // One test opens many addresses in turn, and a record left from the last one would end the
        // wait at once with the wrong lines.
        std::filesystem::remove(seen);
        EXPECT_TRUE(browser.open(address)) << address;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!std::filesystem::exists(seen) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // If the deadline passed, the file can't be opened and the result is empty, which callers
        // check before they use front().
        std::ifstream told(seen);
        std::vector<std::string> lines;
        for (std::string line; std::getline(told, line);) lines.push_back(line);
        return lines;
    }

    // Must stay declared before opener, whose initialiser reads its path.
    const TemporaryFolder folder;
    const std::filesystem::path opener = folder.path() / "opener";
};

TEST_F(SystemBrowserTest, GivesTheOpenerTheAddressAndTheEnvironmentThatTheProcessStartedWith) {
    const SystemBrowser browser(opener);
    // The space and the & would split this address if it went through a shell unquoted, so a match
    // shows it arrived as one argument.
    const std::string address = "http://127.0.0.1:1/a b?c=d&e";
    const auto lines = seenAfterOpening(browser, address);
    ASSERT_FALSE(lines.empty()) << "the opener did not start";
    EXPECT_EQ(lines.front(), address);

    // Those that the process sets for Qt and the web engine as it starts.
    const QProcessEnvironment original = originalEnvironment();
    for (const QString name :
         {"QT_XCB_GL_INTEGRATION", "QT_QUICK_BACKEND", "QTWEBENGINE_CHROMIUM_FLAGS",
          "XDG_DATA_HOME", "XDG_CONFIG_HOME", "TMPDIR", "PATH"}) {
        // With the equals sign, a longer variable name that begins the same way can't match.
        const std::string variable = name.toStdString() + "=";
        if (original.contains(name)) {
            EXPECT_THAT(lines, Contains(variable + original.value(name).toStdString()));
        } else {
            EXPECT_THAT(lines, Not(Contains(StartsWith(variable))));
        }
    }
    EXPECT_STREQ(std::getenv("QT_QUICK_BACKEND"), "software") << "the process's own";
}

TEST_F(SystemBrowserTest, HandsOnAMailAddressWithItsSubjectCopiesAndBodyAlone) {
    const SystemBrowser browser(opener);
    const struct {
        // In the first row attach, bcc, Attachment and the fragment go, while subject, cc and body
        // keep their order and their escapes.
        std::string tapped, handed;
    } cases[] = {
        {"mailto:a@b.example?subject=Hi%20there&attach=/etc/passwd&cc=c@d.example&body=Hello"
         "&bcc=e@f.example&Attachment=%2Fhome#top",
         "mailto:a@b.example?subject=Hi%20there&cc=c@d.example&body=Hello"},
        {"MAILTO:a@b.example?ATTACH=/etc/passwd&SUBJECT=Hi", "MAILTO:a@b.example?SUBJECT=Hi"},
        {"mailto:a@b.example?attach=/etc/passwd", "mailto:a@b.example"},
        {"mailto:a@b.example,c@d.example", "mailto:a@b.example,c@d.example"},
        {"mailto:%61@b.example", "mailto:a@b.example"},
        // A line break would start another field, in a mail program that takes it as it stands.
        {"mailto:a@b.example?subject=Hi%0ABcc:%20e@f.example&body=Hello",
         "mailto:a@b.example?body=Hello"},
        {"mailto:a@b.example?body=Hi%0D%0A&cc=c@d.example%0D%0Abcc:e@f.example",
         "mailto:a@b.example"},
        {"mailto:a@b.example?cc=%3Cc@d.example%3E&subject=Hi", "mailto:a@b.example?subject=Hi"},
        {"https://results.example/a?attach=b", "https://results.example/a?attach=b"},
    };
    for (const auto& each : cases) {
        const auto lines = seenAfterOpening(browser, each.tapped);
        ASSERT_FALSE(lines.empty()) << "the opener did not start";
        EXPECT_EQ(lines.front(), each.handed) << each.tapped;
    }
}

TEST_F(SystemBrowserTest, HandsOnNoMailAddressThatIsNoListOfAddresses) {
    const SystemBrowser browser(opener);
    // These call open directly, because seenAfterOpening expects success and would wait a minute
    // for each refused address.
    for (const char* tapped :
         {"mailto:a@b.example&attach=/etc/passwd", "mailto:a@b.example%3Fattach=/etc/passwd",
          "mailto:a@b.example%26attach=/etc/passwd", "mailto:a@b.example%0Abcc:e@f.example",
          "mailto:a@b.example,", "mailto:?subject=Hi", "mailto:", "mailto:a%20b@c.example",
          "mailto:%3Ca@b.example%3E", "mailto:a@b..example", "mailto:a@"}) {
        EXPECT_FALSE(browser.open(tapped)) << tapped;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "opener.seen"));
}

}  // namespace
}  // namespace drawpulse
