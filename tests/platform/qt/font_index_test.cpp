#include "platform/qt/font_index.h"

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/face_files.h"
#include "tests/support/temporary_folder.h"

namespace drawpulse {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class FontIndex : public testing::Test {
protected:
    FontIndex() {
        fs::create_directory(fonts_);
        for (const char* name : {"BebasNeueBold.ttf", "System.ttf"}) add(name);
    }

    void add(const char* name) {
        fs::copy_file(fs::path(DRAWPULSE_RESOURCES) / "fonts" / name, fonts_ / name);
        changed();
    }
    /// As the folder is when a later moment changes it; the clock that stamps it moves in steps.
    void changed() { fs::last_write_time(fonts_, fs::last_write_time(fonts_) + 1s); }

    /// Whether a fresh set-up takes the index, and what faces it was given.
    std::pair<bool, std::set<std::string>> taken(const fs::path& fonts, const fs::path& index) {
        FcConfig* config = FcConfigCreate();
        const bool took = takeFontIndex(config, fonts, index);
        std::pair result{took, faceFiles(config)};
        FcConfigDestroy(config);
        return result;
    }

    std::set<std::string> filesOf(std::initializer_list<const char*> names) const {
        std::set<std::string> files;
        for (const char* name : names) files.insert((fonts_ / name).string());
        return files;
    }

    const TemporaryFolder folder_;
    const fs::path fonts_ = folder_.path() / "fonts";
    /// Its name must be written as XML.
    const fs::path index_ = folder_.path() / "index <&>";
};

TEST_F(FontIndex, GivesTheFacesOfTheFolderAsItWasWhenItWasWritten) {
    ASSERT_TRUE(writeFontIndex(fonts_, index_));
    const std::pair<bool, std::set<std::string>> none{false, {}};
    EXPECT_EQ(taken(fonts_, index_), std::pair(true, filesOf({"BebasNeueBold.ttf", "System.ttf"})));
    // The folder by another name of the same path.
    EXPECT_TRUE(taken(folder_.path() / "fonts/../fonts/", index_).first);
    EXPECT_EQ(taken(fonts_, folder_.path() / "elsewhere"), none);

    add("SystemBold.ttf");
    EXPECT_EQ(taken(fonts_, index_), none);
    ASSERT_TRUE(writeFontIndex(fonts_, index_));
    EXPECT_EQ(taken(fonts_, index_).second,
              filesOf({"BebasNeueBold.ttf", "System.ttf", "SystemBold.ttf"}));

    fs::remove(fonts_ / "System.ttf");
    changed();
    EXPECT_EQ(taken(fonts_, index_), none);
}

TEST_F(FontIndex, IsNotWrittenWhereItsFolderCannotBe) {
    const fs::path blocked = folder_.path() / "file";
    fs::copy_file(fonts_ / "System.ttf", blocked);
    EXPECT_FALSE(writeFontIndex(fonts_, blocked / "index"));
    EXPECT_FALSE(writeFontIndex(folder_.path() / "missing", index_));
}

}  // namespace
}  // namespace drawpulse
