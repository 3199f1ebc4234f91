/*
 * Checks how a GameStore treats the schema version of the database it opens, and that its changes
 * are undone with an uncommitted transaction. The file tests open a store in a temporary folder,
 * close it by leaving a scope, and open the same file again.
 */
#include "server/store/GameStore.h"
#include "server/store/StoreError.h"
#include "server/store/StoreMigrations.h"

#include "tests/server/ServerTestSupport.h"

#include <gtest/gtest.h>

namespace {

using gs::GameStore;
using gs::SqliteDatabase;
using gs::StoreMigrations;

TEST(StoreMigrationsTest, ANewStoreIsAtTheLatestVersionAndAReopenKeepsItsData) {
  zs::test::TempFolder folder;
  const auto file = folder.path() / "store.sqlite";
  // Declared outside the scope so that the id outlives the first store and can find the account
  // after the reopen.
  std::string uuid;
  {
    GameStore store(file);
    EXPECT_EQ(StoreMigrations::CurrentVersion(store.db()), StoreMigrations::LatestVersion());
    uuid = store.accounts().Create("Google:a", "Ann", "dev", {.coins = 5}, 100).uuid;
  }
  GameStore reopened(file);
  EXPECT_EQ(StoreMigrations::CurrentVersion(reopened.db()), StoreMigrations::LatestVersion());
  auto account = reopened.accounts().FindByUuid(uuid);
  ASSERT_TRUE(account);
  EXPECT_EQ(account->coins, 5);
}

TEST(StoreMigrationsTest, AStoreFromANewerServerIsRefusedAndLeftAlone) {
  zs::test::TempFolder folder;
  const auto file = folder.path() / "store.sqlite";
  {
    SqliteDatabase db(file);
    // Only the version table exists here, and its 999 stands for a schema later than the one this
    // server knows.
    db.ExecuteScript("CREATE TABLE schema_version (version INTEGER NOT NULL); INSERT INTO schema_version VALUES (999);");
  }
  EXPECT_THROW(GameStore store(file), gs::StoreError);
  // The file is read through a plain SqliteDatabase because a GameStore refuses to open it.
  SqliteDatabase db(file);
  EXPECT_EQ(StoreMigrations::CurrentVersion(db), 999);
}

TEST(StoreMigrationsTest, AnUncommittedTransactionLeavesNothing) {
  GameStore store(SqliteDatabase::IN_MEMORY);
  {
    // Leaving the scope without Commit has to roll back the insert, so the count below is 0 and
    // not 1.
    gs::SqliteTransaction transaction(store.db());
    store.accounts().Create(std::nullopt, "Ann", "", {}, 1);
    // Destroyed without Commit.
  }
  auto count = store.db().Prepare("SELECT COUNT(*) FROM accounts");
  ASSERT_TRUE(count->Step());
  EXPECT_EQ(count->Int(0), 0);
}

}  // namespace
