#pragma once

#include "server/store/AccountRow.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

class SqliteDatabase;

// What a new account starts with.
struct NewAccountDefaults {
  std::int64_t coins = 0;
  std::int64_t diamonds = 0;
  std::int64_t boxes = 0;
};

// Accounts and what belongs to them: currencies, out-of-run stock (tools and
// skill chips), unlocked shop rows, learned skills, daily flags. Lists come
// back in the order their entries were first added.
class AccountStore {
 public:
  explicit AccountStore(SqliteDatabase& db) : mDb(db) {}

  std::optional<AccountRow> FindByUuid(std::string_view uuid);
  std::optional<AccountRow> FindByLoginKey(std::string_view loginKey);
  std::optional<AccountRow> FindById(std::int64_t id);

  // A new account with a fresh random player id (32 hex digits) and a unique
  // 7-digit display id. loginKey: the sign-in identity, none for an
  // anonymous account.
  AccountRow Create(const std::optional<std::string>& loginKey, std::string_view name, std::string_view device,
                    const NewAccountDefaults& defaults, std::int64_t now);

  // Writes every field of the row but its ids and creation time. The store
  // refuses negative currencies (StoreError).
  void Update(const AccountRow& row);

  std::vector<StoreItem> Items(std::int64_t accountId);
  std::int64_t ItemCount(std::int64_t accountId, std::string_view itemId);
  // num > 0; grows the stock entry or appends a new one.
  void AddItem(std::int64_t accountId, std::string_view itemId, std::int64_t num);
  // False, nothing changed, when the stock holds fewer than num; the entry
  // goes at 0.
  bool TakeItem(std::int64_t accountId, std::string_view itemId, std::int64_t num);

  std::vector<std::string> Unlocks(std::int64_t accountId);
  bool HasUnlock(std::int64_t accountId, std::string_view shopId);
  void AddUnlock(std::int64_t accountId, std::string_view shopId);

  std::vector<StoreSkill> Skills(std::int64_t accountId);
  // 0 for a skill never learned.
  std::int64_t SkillLevel(std::int64_t accountId, std::string_view skillId);
  void SetSkillLevel(std::int64_t accountId, std::string_view skillId, std::int64_t level);

  // Random bytes as lower-case hex (OpenSSL's generator).
  static std::string RandomHex(std::size_t bytes);

 private:
  SqliteDatabase& mDb;
};

}  // namespace gs
