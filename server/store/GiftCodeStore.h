#pragma once

#include "server/store/AccountRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

class SqliteDatabase;

struct GiftCode {
  std::string code{};
  std::int64_t boxes = 0;
  std::int64_t coins = 0;
  std::vector<StoreItem> items{};  // go to the out-of-run stock as they are
  std::int64_t maxUses = 0;        // redemptions over all accounts; 0 has no limit
  std::int64_t uses = 0;
};

// Gift codes, each redeemable once per account.
class GiftCodeStore {
 public:
  explicit GiftCodeStore(SqliteDatabase& db) : mDb(db) {}

  // Adds the code unless it is stored already: a stored code keeps its
  // contents and its use count. True when added.
  bool Seed(const GiftCode& code);
  std::optional<GiftCode> Find(std::string_view code);
  bool HasRedeemed(std::string_view code, std::int64_t accountId);
  // Counts one use and remembers the account.
  void Redeem(std::string_view code, std::int64_t accountId, std::int64_t now);

 private:
  SqliteDatabase& mDb;
};

}  // namespace gs
