/*
 * Drives the `Files` of a `Phone` through writes, reads, removals and listings, then checks what
 * each folder holds. Some tests also act outside `Files`: one reads a count of disk waits around a
 * write, one lowers the file size limit of the process, and one puts a leftover into the folder
 * directly and reboots the phone.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "tests/support/disk_waits.h"
#include "tests/support/phone.h"

namespace drawpulse {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Field;

class FilesTest : public testing::Test {
protected:
    Phone phone;
    // Bound once, after `phone` is built, so the order of these two members matters. The test that
    // reboots asks the phone for its files again instead of using this.
    Files& files = phone.platform().files;
};

TEST_F(FilesTest, KeepsAnyBytesInEachFolderApart) {
    // Zero bytes would end a C string early, `\xff` is never valid UTF-8, and `\r\n` would suffer
    // from a conversion of line ends.
    const std::string bytes = std::string(40'000, '\0') + "\xff\r\n";
    ASSERT_TRUE(files.write("name", Folder::Documents, bytes));
    ASSERT_TRUE(files.write("name", Folder::Caches, ""));
    EXPECT_EQ(files.read("name", Folder::Documents), bytes);
    // An empty file reads as an empty string, which is not the `nullopt` of a missing one below.
    EXPECT_EQ(files.read("name", Folder::Caches), "");

    EXPECT_TRUE(files.remove("name", Folder::Caches));
    std::string reason;
    EXPECT_EQ(files.read("name", Folder::Caches, &reason), std::nullopt);
    EXPECT_EQ(reason, "No such file or directory");
    EXPECT_TRUE(files.canOpen("name", Folder::Documents));
}

TEST_F(FilesTest, WaitsForTheDiskOnlyWhereLosingTheFileToAPowerCutWouldMatter) {
    const struct {
        Folder folder;
        Loss loss;
        int waits;
    } cases[] = {{Folder::Documents, Loss::Matters, 1},    {Folder::Photos, Loss::Matters, 1},
                 {Folder::Documents, Loss::IsHarmless, 0}, {Folder::Photos, Loss::IsHarmless, 0},
                 {Folder::Caches, Loss::Matters, 0},       {Folder::Temporary, Loss::Matters, 0}};
    for (const auto& [folder, loss, waits] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(folder) << static_cast<int>(loss));
        // The count runs on from case to case, so only the difference belongs to this write.
        const int before = diskWaits();
        ASSERT_TRUE(files.write("name", folder, "whole", loss));
        EXPECT_EQ(diskWaits() - before, waits);
        EXPECT_EQ(files.read("name", folder), "whole");
    }
}

TEST_F(FilesTest, RefusesNamesThatCouldLeaveTheFolderAndChangesToTheResources) {
    ASSERT_TRUE(files.write("kept", Folder::Documents, "safe"));
    // The `s` suffix keeps all three characters of `a\0b`, where a plain literal would end at the
    // zero. The last name is the full path of a file that exists.
    for (const std::string& name : {""s, "."s, ".."s, "../documents/kept"s, "a\\b"s, "a\0b"s,
                                    (phone.folders().documents / "kept").string()}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.read(name, Folder::Caches));
        EXPECT_FALSE(files.write(name, Folder::Caches, "spoilt"));
        EXPECT_FALSE(files.remove(name, Folder::Caches));
    }
    EXPECT_EQ(files.read("kept", Folder::Documents), "safe");
    EXPECT_FALSE(files.write("new", Folder::Resources, ""));
    EXPECT_FALSE(files.remove("states.rss", Folder::Resources));
}

TEST_F(FilesTest, AWriteThatIsCutOffLeavesTheEarlierFileAndNothingElse) {
    ASSERT_TRUE(files.write("name", Folder::Documents, "earlier"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 100 bytes. The hard one stays, since a process without
    // privileges could not raise it again afterwards.
    const rlimit tight{100, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the write past the limit fail with
    // an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    // The result is kept for later, so that the usual limit and handler are back before any check
    // can fail and report.
    const bool written = files.write("name", Folder::Documents, std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(files.read("name", Folder::Documents), "earlier");
    EXPECT_THAT(files.list(Folder::Documents), ElementsAre(Field(&Files::Entry::name, "name")));
}

TEST_F(FilesTest, WhatACrashLeftUnfinishedGoesAtTheNextStart) {
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the phone restarts.
    std::ofstream(phone.folders().documents / ".unfinished-1") << "half";
    ASSERT_TRUE(files.write("name", Folder::Documents, "whole"));
    phone.reboot();
    EXPECT_THAT(phone.platform().files.list(Folder::Documents),
                ElementsAre(Field(&Files::Entry::name, "name")));
}

}  // namespace
}  // namespace drawpulse
