/*
 * Exercises the account store through a GameStore held in memory. The tests create accounts,
 * change them through Update or the item calls, and read them back to see what was really stored.
 * They pin down the shape of generated ids, the order of stock, the refusal of negative
 * currencies, and the difference between an empty value and a missing one.
 */
#include "server/store/GameStore.h"
#include "server/store/StoreError.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using gs::GameStore;
using gs::StoreItem;

class AccountStoreTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so every test starts with its own store and no
  // accounts from another.
  GameStore mStore{gs::SqliteDatabase::IN_MEMORY};
  gs::AccountStore& accounts() { return mStore.accounts(); }
};

TEST_F(AccountStoreTest, NewAccountsGetDistinctRandomIdsOfTheRightShape) {
  std::set<std::string> uuids;
  std::set<std::string> displayIds;
  for (int i = 0; i < 50; ++i) {
    const gs::AccountRow account = accounts().Create(std::nullopt, "", "", {.coins = 3, .diamonds = 4, .boxes = 1}, 7);
    EXPECT_EQ(account.uuid.size(), 32u);
    EXPECT_EQ(account.uuid.find_first_not_of("0123456789abcdef"), std::string::npos);
    // This must stop the test on failure, because the next line indexes the first character.
    ASSERT_EQ(account.displayId.size(), 7u);
    EXPECT_NE(account.displayId[0], '0');
    EXPECT_EQ(account.coins, 3);
    EXPECT_EQ(account.diamonds, 4);
    EXPECT_EQ(account.boxes, 1);
    uuids.insert(account.uuid);
    displayIds.insert(account.displayId);
  }
  // A set drops duplicates, so a size of 50 after 50 inserts means no id came up twice.
  EXPECT_EQ(uuids.size(), 50u);
  EXPECT_EQ(displayIds.size(), 50u);
}

TEST_F(AccountStoreTest, StockKeepsFirstAddedOrderAndAnEmptiedEntryComesBackLast) {
  const auto id = accounts().Create(std::nullopt, "", "", {}, 1).id;
  accounts().AddItem(id, "Item6001", 2);
  accounts().AddItem(id, "Skill02", 5);
  // Adding to an entry that is still there raises its count to 2 + 1 = 3 and keeps its place ahead
  // of Skill02.
  accounts().AddItem(id, "Item6001", 1);
  EXPECT_EQ(accounts().Items(id), (std::vector<StoreItem>{{"Item6001", 3}, {"Skill02", 5}}));

  // Asking for 4 of 3 takes nothing at all. Taking exactly 3 removes the entry, so the later add
  // makes a new one at the end.
  EXPECT_FALSE(accounts().TakeItem(id, "Item6001", 4));
  EXPECT_EQ(accounts().ItemCount(id, "Item6001"), 3);
  EXPECT_TRUE(accounts().TakeItem(id, "Item6001", 3));
  EXPECT_EQ(accounts().Items(id), (std::vector<StoreItem>{{"Skill02", 5}}));
  accounts().AddItem(id, "Item6001", 1);
  EXPECT_EQ(accounts().Items(id), (std::vector<StoreItem>{{"Skill02", 5}, {"Item6001", 1}}));
}

TEST_F(AccountStoreTest, TheStoreRefusesNegativeCurrencies) {
  gs::AccountRow account = accounts().Create(std::nullopt, "", "", {}, 1);
  account.diamonds = -1;
  EXPECT_THROW(accounts().Update(account), gs::StoreError);
  // The refused update must leave the row as Create wrote it, with 0 diamonds.
  EXPECT_EQ(accounts().FindById(account.id)->diamonds, 0);
}

TEST_F(AccountStoreTest, AnEmptyTextIsStoredAsAnEmptyTextNotAsNull) {
  // A default string_view has a null data pointer, and SQLite stores NULL when a null pointer is
  // bound as text, so this is the input that tells the two apart.
  const gs::AccountRow account = accounts().Create(std::nullopt, std::string_view{}, std::string_view{}, {}, 1);
  EXPECT_EQ(account.name, "");
  auto nulls = mStore.db().Prepare("SELECT COUNT(*) FROM accounts WHERE name IS NULL OR device IS NULL");
  ASSERT_TRUE(nulls->Step());
  EXPECT_EQ(nulls->Int(0), 0);
}

TEST_F(AccountStoreTest, OptionalDaysSurviveARoundTrip) {
  gs::AccountRow account = accounts().Create("key", "Ann", "dev", {}, 1);
  EXPECT_FALSE(account.lastCheckInDay);
  account.lastCheckInDay = 20000;
  // Day 0 is a real value and must come back as 0, distinct from videoRewardDay, which is left
  // unset and must come back empty.
  account.shareBoxDay = 0;
  account.blueprintTaken = true;
  accounts().Update(account);
  const auto read = accounts().FindByLoginKey("key");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->lastCheckInDay, 20000);
  EXPECT_EQ(read->shareBoxDay, 0);
  EXPECT_FALSE(read->videoRewardDay);
  EXPECT_TRUE(read->blueprintTaken);
}

}  // namespace
