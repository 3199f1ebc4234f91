#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace gs {

class SqliteDatabase;

struct RunRow {
  std::int64_t accountId = 0;
  std::int64_t startedAt = 0;  // Unix seconds
  std::int64_t revives = 0;    // rebirths bought with diamonds in this run
};

// The run each account is playing (at most one: a new start replaces it) and
// what it bought per shop row, for the limits that hold per run.
class RunStore {
 public:
  explicit RunStore(SqliteDatabase& db) : mDb(db) {}

  std::optional<RunRow> Find(std::int64_t accountId);
  // Replaces any run of the account, with its purchase counts.
  void Begin(std::int64_t accountId, std::int64_t now);
  void End(std::int64_t accountId);
  void SetRevives(std::int64_t accountId, std::int64_t revives);

  std::int64_t PurchaseCount(std::int64_t accountId, std::string_view shopId);
  // Needs a run.
  void AddPurchase(std::int64_t accountId, std::string_view shopId);

 private:
  SqliteDatabase& mDb;
};

}  // namespace gs
