#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace gs {

class SqliteDatabase;

// Skill items of opened boxes whose skill was already at its highest level.
// The box opening paid their coins at once; the game reports each such item
// afterwards (command 1023), and the report is accepted once per item.
class PendingChipStore {
 public:
  explicit PendingChipStore(SqliteDatabase& db) : mDb(db) {}

  void Add(std::int64_t accountId, std::string_view skillId, std::int64_t num, std::int64_t coins);
  // Removes the oldest entry of that skill and count; the coins it paid, or
  // none when there is no such entry.
  std::optional<std::int64_t> Take(std::int64_t accountId, std::string_view skillId, std::int64_t num);
  std::int64_t Count(std::int64_t accountId);

 private:
  SqliteDatabase& mDb;
};

}  // namespace gs
