/*
 * Drives the account list and its forms by taps and typed keys and checks what the screen then
 * shows. The fixture starts the app, enter() goes to the list, open() taps a button or a row,
 * submit() fills in the form, and rows() and fields() read the result back from the objects on the
 * stage. The phone's files outlive a second startAtHome(), so a test can start over and check what
 * was stored.
 */
#include "samples/accounts/accounts.h"

#include <gmock/gmock.h>

#include "platform/widgets/list_view.h"
#include "shell/params.h"
#include "tests/support/app_driver.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AccountsTest : public testing::Test, protected AppDriver {
protected:
    AccountsTest() { startAtHome(); }

    void enter() { platform().scenes.goTo("datatable", {.params = Params{.pageTitle = "People"}}); }

    void open(std::string_view text) {
        tap(text);
        settle();
    }

    /// Types over what the form's fields hold, and submits.
    void submit(const std::vector<std::string>& values) {
        // Fields beyond the given values keep their text: submit({"Al", "Young"}) leaves the third
        // field of an open account as it was, and an empty list only taps Submit.
        for (std::size_t line = 0; line < values.size(); ++line) {
            tap(placeOf(*findAll<TextField>().at(line)));
            typeKeys("Ctrl+A, Del");
            type(values[line]);
        }
        tap("Submit");
    }

    void add(const std::vector<std::string>& values) {
        open("Add");
        submit(values);
    }

    std::vector<std::string> fields() const {
        std::vector<std::string> values;
        for (const TextField* field : findAll<TextField>()) values.push_back(field->text());
        return values;
    }

    /// Each as "title|second line".
    std::vector<std::string> rows() const {
        std::vector<std::string> lines;
        for (const Text* text : findAll<Text>()) {
            const auto* row = dynamic_cast<const Row*>(text->parent());
            if (!row) continue;
            // A row's first text finds the row's index equal to the count of lines and starts a
            // line; its second finds the count one higher and joins that line. This needs the rows
            // to come in index order from 0.
            if (row->index() == lines.size()) {
                lines.push_back(text->text());
            } else {
                lines.back() += '|' + text->text();
            }
        }
        return lines;
    }
};

TEST_F(AccountsTest, AnAccountTypedWithAnApostropheSurvivesARestart) {
    EXPECT_FALSE(platform().files.canOpen("accounts.db", Folder::Documents));
    enter();
    EXPECT_TRUE(shows("People"));
    add({"Tess", "O'Hara", "\"t\"); --@a.example"});
    EXPECT_EQ(overlay(), "");
    EXPECT_THAT(fields(), IsEmpty());
    EXPECT_THAT(platform().files.list(Folder::Photos), IsEmpty()) << "an 's' captured the screen";

    startAtHome();
    enter();
    EXPECT_THAT(rows(), ElementsAre("Tess O'Hara|\"t\"); --@a.example"));
}

TEST_F(AccountsTest, SortsWithoutRegardToCaseAndAnEditMovesThatRowAlone) {
    enter();
    add({"Al", "Baker", "first"});
    add({"Al", "Baker", "second"});
    add({"Zoe", "adams", "z"});
    add({});
    // The last name decides. In plain byte order 'B' comes before 'a', which would put adams after
    // Baker. The blank account comes first, and equal names stay in the order in which they were
    // added.
    EXPECT_THAT(rows(), ElementsAre(" |", "Zoe adams|z", "Al Baker|first", "Al Baker|second"));

    open("first");
    EXPECT_TRUE(shows("Edit account"));
    EXPECT_THAT(fields(), ElementsAre("Al", "Baker", "first"));
    // Two values for three fields: the third must still hold "first" afterwards.
    submit({"Al", "Young"});
    EXPECT_THAT(rows(), ElementsAre(" |", "Zoe adams|z", "Al Baker|second", "Al Young|first"));
}

TEST_F(AccountsTest, ASecondShowDoublesNothingAndAPullReloads) {
    enter();
    add({"Al", "Baker", "a"});
    platform().scenes.goTo("statePage");
    enter();
    EXPECT_THAT(rows(), ElementsAre("Al Baker|a"));

    // Saved past the page, so that this row can come in by the pull alone.
    ASSERT_TRUE(Accounts(platform().files).save({.firstName = "Bo", .lastName = "Cole"}));
    drag({195, 200}, {195, 600});
    settle();
    EXPECT_THAT(rows(), ElementsAre("Al Baker|a", "Bo Cole|"));
}

TEST_F(AccountsTest, AFailedSaveAlertsAndKeepsWhatWasTyped) {
    enter();
    add({"Al", "Baker", "a"});
    Database other(platform().files);
    other.init("accounts.db", {.tableName = "accounts"});

    for (const char* way : {"Add", "Al Baker"}) {
        open(way);
        // Holds SQLite's exclusive lock on the same file, so the app's save fails until the COMMIT
        // below.
        other.read("BEGIN EXCLUSIVE");
        submit({"Bo", "Cole", way});
        EXPECT_TRUE(shows("The account could not be saved."));
        tap("OK");
        EXPECT_THAT(fields(), ElementsAre("Bo", "Cole", way));
        other.read("COMMIT");
        tap("Submit");
    }
    // The first pass added an account and the second changed the one that was there, each with its
    // own way in as the third value.
    EXPECT_THAT(rows(), ElementsAre("Bo Cole|Al Baker", "Bo Cole|Add"));
}

TEST_F(AccountsTest, AddActsOnThePressAndItsFormAloneLetsTouchesThrough) {
    enter();
    add({"Al", "Baker", "a"});
    const Point besideTheFields{5, 75};
    press(placeOf("Add"));
    EXPECT_EQ(overlay(), "registration");
    release();
    settle();
    // The account's row lies under this point. The registration form lets the tap through to it,
    // while the edit form that opens then keeps the next tap from Add.
    tap(besideTheFields);
    settle();
    EXPECT_EQ(overlay(), "edituser");
    tap("Add");
    EXPECT_EQ(overlay(), "edituser");
}

TEST_F(AccountsTest, TheReturnKeyPrintsTheFieldAndDismissesTheKeyboard) {
    enter();
    open("Add");
    tap(placeOf(*findAll<TextField>().at(0)));
    type("Al");
    typeKeys("Return");
    // The field has lost the focus by now, so this letter must not end up in it.
    type("x");
    EXPECT_THAT(console(), testing::Contains("Al"));
    EXPECT_THAT(fields(), ElementsAre("Al", "", ""));
}

}  // namespace
}  // namespace drawpulse
