#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "samples/accounts/accounts.h"
#include "shell/stored_files.h"
#include "tests/support/chance.h"
#include "tests/support/phone.h"

namespace drawpulse {
namespace {

using testing::AnyOf;

/// Long enough to take several writes, and unlike the versions next to it from end to end.
std::string textOfVersion(int version) {
    return std::string(20'000, static_cast<char>('a' + version % 26));
}

/// The stored files as one run of the app has them.
struct Store {
    explicit Store(const FolderPaths& folders) : files(folders) {}

    void save(int version) {
        const std::string text = textOfVersion(version);
        stored.saveSettings({.stateName = text});
        stored.changeAdSettings({.colorSetting = text});
        std::ignore = accounts.save({.id = "1", .firstName = text});
    }

    Files files;
    StoredFiles stored{files, {}};
    Accounts accounts{files};
};

/// Has another process save one version after the other, kills it, and tells the last version that
/// it finished.
int saveUntilKilled(const FolderPaths& folders, int version, double shareOfASave) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("Cannot make a pipe.");
    const pid_t saver = fork();
    if (saver < 0) throw std::runtime_error("Cannot start a process.");
    if (saver == 0) {
        close(ends[0]);
        Store store(folders);
        do {
            store.save(++version);
        } while (write(ends[1], &version, sizeof version) > 0);
        _exit(1);
    }
    close(ends[1]);

    // The moment goes by the time that a save takes on this disk.
    const auto nextVersion = [&] { return read(ends[0], &version, sizeof version) > 0; };
    nextVersion();
    const auto start = std::chrono::steady_clock::now();
    nextVersion();
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * shareOfASave);
    kill(saver, SIGKILL);

    int status = 0;
    waitpid(saver, &status, 0);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    while (nextVersion()) continue;
    close(ends[0]);
    return version;
}

TEST(KilledWhileSavingTest, EachStoredFileIsOldOrNew) {
    const Phone phone;
    ASSERT_TRUE(Store(phone.folders()).accounts.save({}));

    Chance chance(1);
    for (int round = 0, version = 0; round < 40; ++round) {
        version = saveUntilKilled(phone.folders(), version, chance.between(0, 1));

        Store store(phone.folders());
        const auto isOldOrNew = AnyOf(textOfVersion(version), textOfVersion(version + 1));
        ASSERT_THAT(store.stored.settings().value_or(Settings{}).stateName, isOldOrNew);
        ASSERT_THAT(store.stored.adSettings().colorSetting, isOldOrNew);
        ASSERT_THAT(store.accounts.all(),
                    testing::ElementsAre(testing::Field(&Account::firstName, isOldOrNew)));
    }
}

}  // namespace
}  // namespace drawpulse
