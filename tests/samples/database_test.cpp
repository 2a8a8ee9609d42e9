/*
 * Checks the database against real files on a test phone: which values come back, which rows a
 * condition picks, and what a call returns when the file cannot be used. The tests open a file
 * under one scheme of two columns, change it through create(), update() and remove(), and read the
 * whole table back in id order.
 */
#include "samples/accounts/database.h"

#include <gmock/gmock.h>

#include "tests/support/phone.h"

namespace drawpulse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Record = Database::Record;

class DatabaseTest : public testing::Test {
protected:
    void open(const char* name) { db.init(name, {"people", {{"name", "text"}, {"town", "text"}}}); }
    std::vector<Record> all() { return db.read("SELECT * FROM people ORDER BY id"); }

    Phone phone;
    // Takes the phone's files on construction, so it has to be declared after the phone.
    Database db{phone.platform().files};
};

TEST_F(DatabaseTest, KeepsValuesExactlyAndTakesNamesFromTheSchemeAlone) {
    const std::string name = "O'Hara\"); DROP TABLE people; --é";
    open("people.db");
    // The given id 7 and the key outside the scheme are dropped, and the row gets id 1.
    EXPECT_EQ(db.create({{"name", name}, {"town", ""}, {"id", "7"}, {"x) --", "1"}}), db.kOk);
    EXPECT_EQ(db.create({}), db.kOk);
    db.close();

    open("people.db");
    // An empty string comes back as an empty string, while a column that was not given is absent
    // from the record.
    EXPECT_THAT(
        all(), ElementsAre(Record{{"id", "1"}, {"name", name}, {"town", ""}}, Record{{"id", "2"}}));
}

TEST_F(DatabaseTest, ChangesTheRowsThatAConditionSelects) {
    open("people.db");
    for (const char* name : {"Ann", "Bob", "Cy"}) ASSERT_EQ(db.create({{"name", name}}), db.kOk);

    EXPECT_EQ(db.update({{"name", "Bo'b"}, {"id", "9"}}, {"id = ?", {"2"}}), db.kOk);
    // Without a condition the update reaches every row.
    EXPECT_EQ(db.update({{"town", "Rye"}}), db.kOk);
    // The text is bound as a value, so it is compared whole with the names. It matches none, and
    // removing nothing still counts as success.
    EXPECT_EQ(db.remove({"name = ?", {"' OR ''='"}}), db.kOk);
    EXPECT_EQ(db.remove({"name = ?", {"Ann"}}), db.kOk);
    EXPECT_THAT(all(), ElementsAre(Record{{"id", "2"}, {"name", "Bo'b"}, {"town", "Rye"}},
                                   Record{{"id", "3"}, {"name", "Cy"}, {"town", "Rye"}}));
}

TEST_F(DatabaseTest, ReportsFailureWithoutAUsableFile) {
    phone.platform().files.write("junk.db", Folder::Documents, std::string(4096, 'x'));
    std::filesystem::create_directory(phone.folders().documents / "folder.db");
    // A file that is no database, a folder in the file's place, and a path that leads out of
    // Documents.
    for (const char* name : {"junk.db", "folder.db", "../outside.db"}) {
        open(name);
        EXPECT_NE(db.create({{"name", "Ann"}}), db.kOk) << name;
        EXPECT_NE(db.update({{"name", "Ann"}}), db.kOk) << name;
        EXPECT_THAT(all(), IsEmpty());
    }
}

}  // namespace
}  // namespace drawpulse
