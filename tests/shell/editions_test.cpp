/*
 * Reads both state lists from the app's resources and checks that their states have editions of
 * their own.
 */
#include "shell/editions.h"

#include "shell/state_list.h"
#include "tests/shell/shell_driver.h"

namespace drawpulse {
namespace {

TEST(Editions, EveryListedStateHasARowOfNamedColours) {
    Phone phone;
    for (const char* name : {"startup.rss", "states.rss"}) {
        const auto text = phone.platform().files.read(name, Folder::Resources);
        const auto states = decodeStateList(text.value()).value();
        // An empty list would skip the loop and pass without checking anything.
        ASSERT_FALSE(states.empty());
        for (const StateEntry& state : states) {
            SCOPED_TRACE(state.name.value());
            const Edition edition = editionOf(*state.name);
            EXPECT_NE(edition.key, kDefaultEdition);
            // A colour name passes only if the lookup gives back a colour of the same name.
            EXPECT_EQ(namedColor(edition.firstColor).name, edition.firstColor);
            EXPECT_EQ(namedColor(edition.secondColor).name, edition.secondColor);
        }
    }
    // An unlisted state gets the default, the very key that listed states must not have.
    EXPECT_EQ(editionOf("Atlantis").key, kDefaultEdition);
}

}  // namespace
}  // namespace drawpulse
