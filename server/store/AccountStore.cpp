/*
 * Reads and writes accounts and their items, unlocks and skills through prepared statements on one
 * shared database. The account finders differ only in their WHERE clause and all build their row
 * with ReadAccount; Create ends with such a read too. Items, unlocks and skills live in tables of
 * their own, keyed by account id, and Update does not touch them. No transaction is opened here,
 * so methods that run several statements, such as Create and TakeItem, rely on the caller's.
 */
#include "server/store/AccountStore.h"

#include "server/store/SqliteDatabase.h"
#include "server/store/StoreError.h"

#include <openssl/rand.h>

#include <cstdio>

namespace gs {

namespace {

// The column order ReadAccount expects.
constexpr const char* SELECT_BY_UUID =
    "SELECT id, uuid, display_id, name, device, coins, diamonds, boxes, check_in_days, last_check_in_day, "
    "blueprint_taken, video_reward_day, share_reward_day, share_box_day, last_ad_reward_at, runs_begun, "
    "created_at, last_login_at FROM accounts WHERE uuid = ?1";
// Columns are read by position, so a change to this list must be made in all three queries and in
// ReadAccount. login_key is not among them, so a row does not carry it.
constexpr const char* SELECT_BY_LOGIN_KEY =
    "SELECT id, uuid, display_id, name, device, coins, diamonds, boxes, check_in_days, last_check_in_day, "
    "blueprint_taken, video_reward_day, share_reward_day, share_box_day, last_ad_reward_at, runs_begun, "
    "created_at, last_login_at FROM accounts WHERE login_key = ?1";
constexpr const char* SELECT_BY_ID =
    "SELECT id, uuid, display_id, name, device, coins, diamonds, boxes, check_in_days, last_check_in_day, "
    "blueprint_taken, video_reward_day, share_reward_day, share_box_day, last_ad_reward_at, runs_begun, "
    "created_at, last_login_at FROM accounts WHERE id = ?1";

// Keeps NULL apart from 0, which would otherwise read as a real day number or time.
std::optional<std::int64_t> OptionalInt(const SqliteStatement& row, int column) {
  if (row.IsNull(column)) return std::nullopt;
  return row.Int(column);
}

// The counterpart of OptionalInt: an empty value is stored as NULL and reads back as empty.
void BindOptional(SqliteStatement& statement, int index, const std::optional<std::int64_t>& value) {
  if (value) {
    statement.Bind(index, *value);
  } else {
    statement.BindNull(index);
  }
}

// Takes the first step itself, so the statement must come bound but not yet stepped. No row gives
// nullopt.
std::optional<AccountRow> ReadAccount(SqliteStatement& row) {
  if (!row.Step()) return std::nullopt;
  AccountRow account;
  account.id = row.Int(0);
  account.uuid = row.Text(1);
  account.displayId = row.Text(2);
  account.name = row.Text(3);
  account.device = row.Text(4);
  account.coins = row.Int(5);
  account.diamonds = row.Int(6);
  account.boxes = row.Int(7);
  account.checkInDays = row.Int(8);
  account.lastCheckInDay = OptionalInt(row, 9);
  account.blueprintTaken = row.Int(10) != 0;
  account.videoRewardDay = OptionalInt(row, 11);
  account.shareRewardDay = OptionalInt(row, 12);
  account.shareBoxDay = OptionalInt(row, 13);
  account.lastAdRewardAt = OptionalInt(row, 14);
  account.runsBegun = row.Int(15);
  account.createdAt = row.Int(16);
  account.lastLoginAt = OptionalInt(row, 17);
  return account;
}

// Maps 32 random bits to 1000000..9999999, so the id has seven digits and no leading zero. For
// example, 4294967295 % 9000000 is 1967295, which gives "2967295".
std::string RandomDisplayId() {
  unsigned char bytes[4];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw StoreError("the random generator failed");
  // Each byte is widened before its shift; as a plain int, a first byte of 0x80 or more would be
  // shifted into the sign bit.
  const std::uint32_t value = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                              (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
  return std::to_string(1000000 + value % 9000000);
}

}  // namespace

// Each byte gives two digits, high half first: 0xA7 becomes "a7", and 16 bytes make 32 characters.
// The count must fit an int for RAND_bytes.
std::string AccountStore::RandomHex(std::size_t bytes) {
  std::string raw(bytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) {
    throw StoreError("the random generator failed");
  }
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes * 2);
  // The bytes must be unsigned here: a negative char would shift to a negative index into DIGITS.
  for (unsigned char byte : raw) {
    hex.push_back(DIGITS[byte >> 4]);
    hex.push_back(DIGITS[byte & 0x0F]);
  }
  return hex;
}

std::optional<AccountRow> AccountStore::FindByUuid(std::string_view uuid) {
  // An empty id means no account, without asking the database.
  if (uuid.empty()) return std::nullopt;
  auto query = mDb.Prepare(SELECT_BY_UUID);
  query->Bind(1, uuid);
  return ReadAccount(*query);
}

// Anonymous accounts store NULL as their key, and SQL's = never matches NULL, so this cannot find
// them.
std::optional<AccountRow> AccountStore::FindByLoginKey(std::string_view loginKey) {
  auto query = mDb.Prepare(SELECT_BY_LOGIN_KEY);
  query->Bind(1, loginKey);
  return ReadAccount(*query);
}

std::optional<AccountRow> AccountStore::FindById(std::int64_t id) {
  auto query = mDb.Prepare(SELECT_BY_ID);
  query->Bind(1, id);
  return ReadAccount(*query);
}

AccountRow AccountStore::Create(const std::optional<std::string>& loginKey, std::string_view name,
                                std::string_view device, const NewAccountDefaults& defaults, std::int64_t now) {
  // A display id already taken fails the UNIQUE constraint; a handful of
  // fresh draws among nine million ids is plenty.
  for (int attempt = 0;; ++attempt) {
    const std::string displayId = RandomDisplayId();
    {
      // Looks the id up before inserting, so a taken one leads to a new draw instead of a failed
      // insert. The block drops this statement before the insert is prepared.
      auto taken = mDb.Prepare("SELECT 1 FROM accounts WHERE display_id = ?1");
      taken->Bind(1, displayId);
      if (taken->Step()) {
        // Attempts count from 0, so the seventeenth taken draw in a row gives up.
        if (attempt >= 16) throw StoreError("no free display id found");
        continue;
      }
    }
    auto insert = mDb.Prepare(
        "INSERT INTO accounts (uuid, login_key, display_id, name, device, coins, diamonds, boxes, created_at) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    // 128 random bits make a repeated player id so unlikely that, unlike the display id, it is not
    // looked up first.
    insert->Bind(1, RandomHex(16));
    if (loginKey) {
      insert->Bind(2, *loginKey);
    } else {
      insert->BindNull(2);
    }
    insert->Bind(3, displayId).Bind(4, name).Bind(5, device);
    insert->Bind(6, defaults.coins).Bind(7, defaults.diamonds).Bind(8, defaults.boxes).Bind(9, now);
    insert->Run();
    break;
  }
  // The row id must be fetched before another insert on this connection replaces it. Reading the
  // row back also brings the id and the columns the insert left to the table.
  auto created = FindById(mDb.LastInsertRowId());
  if (!created) throw StoreError("the new account cannot be read back");
  return *created;
}

// Writes the whole row, not just what changed, so the caller should start from a freshly read one:
// a stale copy would put old balances back. The login key stays as it is too.
void AccountStore::Update(const AccountRow& row) {
  auto update = mDb.Prepare(
      "UPDATE accounts SET name = ?2, device = ?3, coins = ?4, diamonds = ?5, boxes = ?6, check_in_days = ?7, "
      "last_check_in_day = ?8, blueprint_taken = ?9, video_reward_day = ?10, share_reward_day = ?11, "
      "share_box_day = ?12, last_ad_reward_at = ?13, last_login_at = ?14, runs_begun = ?15 WHERE id = ?1");
  // Parameters are bound by number: ?1 is the id in the WHERE clause, and the fields follow from
  // ?2 in the order of the SET list.
  update->Bind(1, row.id).Bind(2, row.name).Bind(3, row.device);
  update->Bind(4, row.coins).Bind(5, row.diamonds).Bind(6, row.boxes).Bind(7, row.checkInDays);
  BindOptional(*update, 8, row.lastCheckInDay);
  update->Bind(9, row.blueprintTaken ? 1 : 0);
  BindOptional(*update, 10, row.videoRewardDay);
  BindOptional(*update, 11, row.shareRewardDay);
  BindOptional(*update, 12, row.shareBoxDay);
  BindOptional(*update, 13, row.lastAdRewardAt);
  BindOptional(*update, 14, row.lastLoginAt);
  update->Bind(15, row.runsBegun);
  update->Run();
  // SQLite counts a matched row as changed even when its values stay the same, so anything but 1
  // means that the id has no account.
  if (update->Changes() != 1) throw StoreError("no account " + std::to_string(row.id) + " to update");
}

// The rowid order is the order of first adding. Growing an entry keeps its place, while one used
// up and added again normally comes last.
std::vector<StoreItem> AccountStore::Items(std::int64_t accountId) {
  auto query = mDb.Prepare("SELECT item_id, num FROM account_items WHERE account_id = ?1 ORDER BY rowid");
  query->Bind(1, accountId);
  std::vector<StoreItem> items;
  while (query->Step()) items.push_back({query->Text(0), query->Int(1)});
  return items;
}

std::int64_t AccountStore::ItemCount(std::int64_t accountId, std::string_view itemId) {
  auto query = mDb.Prepare("SELECT num FROM account_items WHERE account_id = ?1 AND item_id = ?2");
  query->Bind(1, accountId).Bind(2, itemId);
  // No entry counts as 0, which fits TakeItem deleting an entry instead of leaving it at 0.
  return query->Step() ? query->Int(0) : 0;
}

void AccountStore::AddItem(std::int64_t accountId, std::string_view itemId, std::int64_t num) {
  // A negative count would shrink the stock without TakeItem's check that enough is there.
  if (num <= 0) throw StoreError("AddItem needs a positive count");
  // In the update, num is the stored count and excluded.num the new one: 3 held plus 2 added gives
  // 5.
  auto upsert = mDb.Prepare(
      "INSERT INTO account_items (account_id, item_id, num) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (account_id, item_id) DO UPDATE SET num = num + excluded.num");
  upsert->Bind(1, accountId).Bind(2, itemId).Bind(3, num).Run();
}

// Reads the count and then writes, so both must run in one transaction for the check to hold.
bool AccountStore::TakeItem(std::int64_t accountId, std::string_view itemId, std::int64_t num) {
  // Subtracting a negative count would add stock.
  if (num < 0) return false;
  const std::int64_t have = ItemCount(accountId, itemId);
  if (have < num) return false;
  // Taking nothing succeeds even without an entry, and writes nothing.
  if (num == 0) return true;
  // With 5 held, taking 5 deletes the entry and taking 2 leaves 3.
  if (have == num) {
    mDb.Prepare("DELETE FROM account_items WHERE account_id = ?1 AND item_id = ?2")
        ->Bind(1, accountId)
        .Bind(2, itemId)
        .Run();
  } else {
    mDb.Prepare("UPDATE account_items SET num = num - ?3 WHERE account_id = ?1 AND item_id = ?2")
        ->Bind(1, accountId)
        .Bind(2, itemId)
        .Bind(3, num)
        .Run();
  }
  return true;
}

std::vector<std::string> AccountStore::Unlocks(std::int64_t accountId) {
  auto query = mDb.Prepare("SELECT shop_id FROM account_unlocks WHERE account_id = ?1 ORDER BY rowid");
  query->Bind(1, accountId);
  std::vector<std::string> unlocks;
  while (query->Step()) unlocks.push_back(query->Text(0));
  return unlocks;
}

bool AccountStore::HasUnlock(std::int64_t accountId, std::string_view shopId) {
  auto query = mDb.Prepare("SELECT 1 FROM account_unlocks WHERE account_id = ?1 AND shop_id = ?2");
  query->Bind(1, accountId).Bind(2, shopId);
  return query->Step();
}

// Adding an unlock the account already has is no error: the existing row stays and keeps its place
// in Unlocks.
void AccountStore::AddUnlock(std::int64_t accountId, std::string_view shopId) {
  mDb.Prepare("INSERT OR IGNORE INTO account_unlocks (account_id, shop_id) VALUES (?1, ?2)")
      ->Bind(1, accountId)
      .Bind(2, shopId)
      .Run();
}

std::vector<StoreSkill> AccountStore::Skills(std::int64_t accountId) {
  auto query = mDb.Prepare("SELECT skill_id, level FROM account_skills WHERE account_id = ?1 ORDER BY rowid");
  query->Bind(1, accountId);
  std::vector<StoreSkill> skills;
  while (query->Step()) skills.push_back({query->Text(0), query->Int(1)});
  return skills;
}

// Since 0 also stands for a missing row, a caller cannot tell it from a stored level of 0.
std::int64_t AccountStore::SkillLevel(std::int64_t accountId, std::string_view skillId) {
  auto query = mDb.Prepare("SELECT level FROM account_skills WHERE account_id = ?1 AND skill_id = ?2");
  query->Bind(1, accountId).Bind(2, skillId);
  return query->Step() ? query->Int(0) : 0;
}

// Replaces the level where AddItem would add: 2 stored and 3 given leaves 3. A lower level is
// written as well.
void AccountStore::SetSkillLevel(std::int64_t accountId, std::string_view skillId, std::int64_t level) {
  mDb.Prepare(
         "INSERT INTO account_skills (account_id, skill_id, level) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (account_id, skill_id) DO UPDATE SET level = excluded.level")
      ->Bind(1, accountId)
      .Bind(2, skillId)
      .Bind(3, level)
      .Run();
}

}  // namespace gs
