/*
 * Builds the table of obstacles that tests put in place of a file, each made by a function without
 * captures so that it fits a plain pointer.
 */
#include "tests/support/stand_ins.h"

#include <fstream>
#include <string>

namespace drawpulse {
namespace {

namespace fs = std::filesystem;

void putJunk(const fs::path& place) {
    fs::create_directories(place.parent_path());
    // The length is given because the bytes begin with a zero, at which a string built without it
    // would end, empty.
    std::ofstream(place, std::ios::binary) << std::string("\0\xff<html>{\"", 10);
}

}  // namespace

const std::vector<StandIn>& standIns() {
    static const std::vector<StandIn> all{
        {"a folder",
         [](const fs::path& place) {
             fs::create_directories(place / "inside");
             std::ofstream(place / "inside" / "file") << "held";
         }},
        {"an empty file",
         [](const fs::path& place) {
             fs::create_directories(place.parent_path());
             std::ofstream{place};
         }},
        {"junk", putJunk},
        {"a file that may not be read",
         [](const fs::path& place) {
             putJunk(place);
             // Comes after the writing, since the file could not be opened for it afterwards.
             fs::permissions(place, fs::perms::none);
         }},
        {"a link to itself",
         [](const fs::path& place) {
             fs::create_directories(place.parent_path());
             // The target is the bare name, which is looked up in the link's own folder: `a/b`
             // points to `b`, itself.
             fs::create_symlink(place.filename(), place);
         }},
    };
    return all;
}

}  // namespace drawpulse
