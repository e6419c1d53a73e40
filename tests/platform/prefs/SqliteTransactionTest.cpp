/*
 * Checks that writes made inside a SqliteTransaction last only if Commit is called, and that a
 * prepared statement can be used again after a run that failed. Rows go in through the fixture's
 * connection and are counted through a second one, so a count shows what reached the file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>

#include "platform/prefs/SqliteDatabase.h"
#include "platform/prefs/SqliteError.h"
#include "platform/prefs/SqliteTransaction.h"
#include "tests/platform/prefs/PrefsTestSupport.h"

using namespace Platform;
using namespace DollTest::Prefs;

namespace {

class PrefsStoreSqlite : public ::testing::Test {
protected:
    PrefsStoreSqlite() : db_(dir_.File()) { db_.Execute("CREATE TABLE t (k TEXT PRIMARY KEY)"); }

    std::string Count() { return QueryText(dir_.File(), "SELECT count(*) FROM t"); }
    void Insert(const char* key) {
        auto insert = db_.Prepare("INSERT INTO t VALUES (?1)");
        insert.BindText(1, key);
        insert.Run();
    }

    // Declared before db_ because members are built in this order and destroyed in reverse: the
    // directory exists before the database opens and is removed only after the connection is gone.
    PrefsTestDir dir_;
    SqliteDatabase db_;
};

TEST_F(PrefsStoreSqlite, TransactionKeepsItsWritesOnlyWhenCommitted) {
    {
        SqliteTransaction transaction(db_);
        Insert("dropped");
    }
    EXPECT_EQ(Count(), "0");
    try {
        SqliteTransaction transaction(db_);
        Insert("thrown over");
        // Unwinding destroys the transaction before the handler runs, so the count below already
        // sees the result.
        throw std::runtime_error("interrupted");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Count(), "0");
    {
        SqliteTransaction transaction(db_);
        Insert("kept");
        transaction.Commit();
    }
    EXPECT_EQ(Count(), "1");
}

TEST_F(PrefsStoreSqlite, StatementServesAgainAfterAFailedRun) {
    auto insert = db_.Prepare("INSERT INTO t VALUES (?1)");
    insert.BindText(1, "a");
    insert.Run();
    // The second "a" breaks the primary key on k, while "b" further down is new, which makes two
    // rows in the end.
    insert.BindText(1, "a");
    try {
        insert.Run();
        FAIL() << "a duplicate key must throw";
    } catch (const SqliteError& error) {
        EXPECT_EQ(error.PrimaryCode(), SQLITE_CONSTRAINT);
    }
    insert.BindText(1, "b");
    insert.Run();
    EXPECT_EQ(Count(), "2");
}

}  // namespace
