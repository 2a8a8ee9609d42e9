/*
 * Puts damaged, foreign or incomplete contents where the app keeps its records and caches, runs
 * the app over them, and compares what it shows with what it writes back. Most contents are placed
 * before the launch, as that is when they are first read. diskWaits() counts the process's calls
 * of fsync, so the tests take differences of it and not its value.
 */
#include <algorithm>

#include "tests/shell/shell_driver.h"
#include "tests/support/disk_waits.h"
#include "tests/support/stand_ins.h"

namespace drawpulse {
namespace {

using testing::Contains;
using testing::FieldsAre;
using testing::HasSubstr;

TEST(StoredFiles, AFileThatIsNoRecordCountsAsMissing) {
    const Json created = Json::parse(R"({
        "firstColor": [0, 0.38, 0.62], "firstR": 0, "firstG": 0.38, "firstB": 0.62,
        "secondColor": [0, 0.38, 0.62], "secondR": 0, "secondG": 0.38, "secondB": 0.62,
        "firstColorName": "white", "secondColorName": "blue", "colorSetting": "default",
        "madeChoice": false, "hasUserConsent": false})");
    // Nothing at all, a text cut short, and three that are valid JSON but no object.
    for (const char* text : {"", R"({"stateName": "Oh)", "[1]", "7", "null"}) {
        SCOPED_TRACE(text);
        ShellDriver phone;
        phone.putFile("settings.json", text);
        phone.putFile("adSettings.json", text);
        // A banner that loads would add its height to the record, which the expected one does not
        // hold.
        phone.ads().failLoads(AdType::Banner);
        phone.launch();

        Json adSettings = phone.record("adSettings.json");
        // erase() returns how many keys it removed, so this checks that the key is there and also
        // leaves its value out of the comparison. The small h sets it apart from the navBarHeight
        // of later writes.
        EXPECT_EQ(adSettings.erase("navBarheight"), 1U);
        EXPECT_EQ(adSettings, created);
        phone.finishAll();
        EXPECT_EQ(phone.page(), "feed");
    }
}

TEST(StoredFiles, ABadValueTakesItsDefaultAndTheOthersStand) {
    ShellDriver phone;
    // The number is out of range and becomes 0. Of the menu, the one entry with a usable id is
    // kept, and its 101 is read as the text "101".
    phone.putFile("settings.json", R"({"stateName": "Atlantis", "stateID": "MD", "stateNum": -1e99,
        "menuInfo": [null, {"gameId": {}}, {"gameId": 101, "gamename": "Kept"}, "text"]})");
    phone.putFile("adSettings.json", R"({"firstColor": [0.5, "x"], "firstR": null, "firstG": 77,
        "firstB": 0.25, "firstColorName": 3, "secondColor": {}, "colorSetting": 1,
        "madeChoice": "yes", "hasUserConsent": 1, "bannerHeight": 1e300})");
    phone.ads().failLoads(AdType::Banner);
    phone.startAtHome();

    // Each part falls back by itself: red is the array's 0.5 because firstR is null, green is the
    // default 0.38 because "x" and 77 are both unusable, and blue is firstB.
    const Color first{0.5, 0.38, 0.25};
    EXPECT_TRUE(looksLike(phone.colorAt({100, 30}), first));
    EXPECT_THAT(phone.app().stored.adSettings(),
                FieldsAre(ColorScheme{{"white", first}, {"blue", kAppBlue}}, "default", false,
                          false, std::nullopt));
    EXPECT_EQ(phone.app().stored.settings(), (Settings{"Atlantis", "MD", 0, {{"101", "Kept"}}}));
    phone.chooseFromMenu("Kept");
    EXPECT_EQ(phone.page(), "gamePage");
}

TEST(StoredFiles, EveryWriterSetsOnlyItsOwnKeys) {
    ShellDriver phone;
    phone.launch();
    // Replaced while the app runs, so a writer that saved a copy from the launch would lose
    // "custom" and the unknown key.
    phone.putFile("adSettings.json", R"({"colorSetting": "custom", "unknown": [1]})");
    phone.finishAll();
    // The height has to be set before the event, which makes the app store it.
    phone.ads().setBannerHeight(90);
    phone.ads().inject({AdEvent::Phase::Loaded, AdType::Banner});
    EXPECT_EQ(phone.record("adSettings.json"), Json::parse(R"({
        "colorSetting": "custom", "unknown": [1], "navBarHeight": 70, "bannerHeight": 90})"));
}

TEST(StoredFiles, WaitsForTheDiskOnlyWhereAPowerCutWouldTakeWhatTheUserChose) {
    ShellDriver phone;
    // Changes one setting and tells how many waits that alone has cost.
    const auto waitsOf = [&phone](const AdSettingsChange& change) {
        const int before = diskWaits();
        phone.app().stored.changeAdSettings(change);
        return diskWaits() - before;
    };
    const int waits = diskWaits();
    phone.launch();
    // The launch creates the ad settings, but these are defaults that could be made again.
    EXPECT_EQ(diskWaits() - waits, 0);
    phone.finishAll();
    ASSERT_EQ(phone.page(), "feed");
    const Json stored = phone.record("adSettings.json");
    EXPECT_TRUE(stored.contains("navBarHeight") && stored.contains("bannerHeight")) << stored;
    // Only the state, which the refresh stores.
    EXPECT_EQ(diskWaits() - waits, 1);

    // The heights follow from the screen and the banner, so losing them costs nothing. Consent and
    // the colour setting are the user's own choices and are waited for.
    EXPECT_EQ(waitsOf({.navBarHeight = 71}), 0);
    EXPECT_EQ(waitsOf({.hasUserConsent = true}), 1);
    // The file on the disk may still say yes.
    EXPECT_EQ(waitsOf({.hasUserConsent = false}), 1);
    EXPECT_EQ(waitsOf({.navBarHeight = 72}), 0);
    EXPECT_EQ(waitsOf({.bannerHeight = 90}), 0);
    EXPECT_EQ(waitsOf({.colorSetting = "state"}), 1);
}

TEST(StoredFiles, WhateverStandsInTheirPlaceThePickedStateShowsAndWhatCannotBeSavedIsSaidOnce) {
    // A document's key, and the value that it holds once it is saved.
    const struct {
        // The caches have no key, as for them the test only looks for a regular file.
        const char* name;
        Folder folder;
        const char* key;
        const char* value;
    } files[] = {{"states.rss", Folder::Caches, "", ""},
                 {"113.rss", Folder::Caches, "", ""},
                 {"settings.json", Folder::Documents, "stateID", "AZ"},
                 {"adSettings.json", Folder::Documents, "colorSetting", "default"}};
    for (const auto& [name, folder, key, value] : files) {
        for (const StandIn& standIn : standIns()) {
            SCOPED_TRACE(std::string(name) + " is " + standIn.what);
            ShellDriver phone;
            const bool isCache = folder == Folder::Caches;
            const std::filesystem::path place =
                (isCache ? phone.folders().caches : phone.folders().documents) / name;
            // Must be in place before the start, which is when the app first meets it.
            standIn.put(place);
            phone.start();
            phone.tap("Arizona");
            phone.finishAll();

            EXPECT_EQ(phone.page(), "statePage");
            EXPECT_TRUE(phone.shows("Arizona"));
            EXPECT_FALSE(phone.shows(kDownloadFailed));
            // The caches are emptied as the app starts, and what stands in a document's place
            // is taken for no record, which a save replaces; but for a folder.
            const bool cannotBeSaved = !isCache && std::string_view(standIn.what) == "a folder";
            // Counts the lines and does not just look for one, since a failure repeated at every
            // save would be a fault too.
            const auto said = std::ranges::count_if(phone.console(), [](const std::string& line) {
                return line.starts_with("Cannot save ");
            });
            EXPECT_EQ(said, cannotBeSaved ? 1 : 0);
            if (cannotBeSaved) {
                EXPECT_THAT(phone.console(), Contains(HasSubstr(name)));
            } else if (isCache) {
                EXPECT_TRUE(std::filesystem::is_regular_file(place));
            } else {
                EXPECT_EQ(phone.record(name)[key], value);
            }
        }
    }
}

}  // namespace
}  // namespace drawpulse
