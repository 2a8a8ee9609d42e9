#include "platform/qt/start_environment.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <fontconfig/fontconfig.h>
#include <gmock/gmock.h>

#include "tests/support/face_files.h"
#include "tests/support/loopback_only.h"
#include "tests/support/temporary_folder.h"

namespace drawpulse {
namespace {

namespace fs = std::filesystem;

TEST(StartEnvironment, LeavesTheSystemsFontSetUpTheUsersOwnFacesAndSettings) {
    // The user's folders move into the web engine's as the process starts.
    const TemporaryFolder home;
    DRAWPULSE_ON_LOOPBACK_ONLY({{"HOME", home.path()},
                                {"XDG_DATA_HOME", std::nullopt},
                                {"XDG_CONFIG_HOME", std::nullopt}});
    const fs::path started = originalEnvironment().value("HOME").toStdString();
    ASSERT_NE(std::getenv("XDG_DATA_HOME"), nullptr);

    // A face in the user's own fonts folder, and one in a folder that the user's settings name.
    const fs::path fonts = fs::path(DRAWPULSE_RESOURCES) / "fonts";
    const fs::path own = started / ".local/share/fonts/BebasNeueBold.ttf";
    const fs::path named = started / "more/BebasNeueRegular.ttf";
    fs::create_directories(own.parent_path());
    fs::create_directories(named.parent_path());
    fs::create_directories(started / ".config/fontconfig");
    fs::copy_file(fonts / own.filename(), own);
    fs::copy_file(fonts / named.filename(), named);
    std::ofstream(started / ".config/fontconfig/fonts.conf")
        << "<fontconfig><dir>" << named.parent_path().string() << "</dir></fontconfig>";

    FcConfig* system = FcInitLoadConfigAndFonts();
    ASSERT_NE(system, nullptr);
    EXPECT_THAT(faceFiles(system), testing::IsSupersetOf({own.string(), named.string()}));
    FcConfigDestroy(system);
}

}  // namespace
}  // namespace drawpulse
