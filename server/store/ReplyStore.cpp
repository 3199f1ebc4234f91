/*
 * Stores one reply per account and request number, next to the hash of the request it answered.
 * Find returns both without comparing hashes, so its caller has to tell a retry from a different
 * request under the same number.
 */
#include "server/store/ReplyStore.h"

#include "server/store/SqliteDatabase.h"

namespace gs {

std::optional<StoredReply> ReplyStore::Find(std::int64_t accountId, std::int32_t requestNumber) {
  auto query = mDb.Prepare("SELECT body_hash, reply FROM replies WHERE account_id = ?1 AND request_number = ?2");
  query->Bind(1, accountId).Bind(2, requestNumber);
  if (!query->Step()) return std::nullopt;
  return StoredReply{query->Blob(0), query->Blob(1)};
}

// Hash, reply and time are replaced together, so a reused number never pairs a new reply with an
// old hash, and its age for ForgetOlderThan starts again.
void ReplyStore::Put(std::int64_t accountId, std::int32_t requestNumber, std::string_view bodyHash,
                     std::string_view payload, std::int64_t now) {
  mDb.Prepare(
         "INSERT INTO replies (account_id, request_number, body_hash, reply, created_at) VALUES (?1, ?2, ?3, ?4, ?5) "
         "ON CONFLICT (account_id, request_number) DO UPDATE SET body_hash = excluded.body_hash, "
         "reply = excluded.reply, created_at = excluded.created_at")
      ->Bind(1, accountId)
      .Bind(2, requestNumber)
      .BindBlob(3, bodyHash)
      .BindBlob(4, payload)
      .Bind(5, now)
      .Run();
}

void ReplyStore::ForgetAccount(std::int64_t accountId) {
  mDb.Prepare("DELETE FROM replies WHERE account_id = ?1")->Bind(1, accountId).Run();
}

// The bound is exclusive: a reply created exactly at this time stays.
void ReplyStore::ForgetOlderThan(std::int64_t time) {
  mDb.Prepare("DELETE FROM replies WHERE created_at < ?1")->Bind(1, time).Run();
}

std::int64_t ReplyStore::Count() {
  auto query = mDb.Prepare("SELECT COUNT(*) FROM replies");
  return query->Step() ? query->Int(0) : 0;
}

}  // namespace gs
