#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gs {

class SqliteDatabase;

struct StoredReply {
  std::string bodyHash{};  // SHA-256 of the whole request frame
  std::string payload{};   // the reply message's bytes
};

// The last successful reply per account and request number, so that a
// retried frame is answered again without being applied again.
class ReplyStore {
 public:
  explicit ReplyStore(SqliteDatabase& db) : mDb(db) {}

  std::optional<StoredReply> Find(std::int64_t accountId, std::int32_t requestNumber);
  // Replaces what the number held.
  void Put(std::int64_t accountId, std::int32_t requestNumber, std::string_view bodyHash, std::string_view payload,
           std::int64_t now);
  // A new game process numbers its requests from 1 again: its login drops
  // what the earlier one left.
  void ForgetAccount(std::int64_t accountId);
  void ForgetOlderThan(std::int64_t time);
  std::int64_t Count();

 private:
  SqliteDatabase& mDb;
};

}  // namespace gs
