/*
 * Keeps one text per language: Set inserts or overwrites through the primary key on language, and
 * Get returns nullopt for a language without a row, while a stored empty text comes back as an
 * empty string.
 */
#include "server/store/NoticeStore.h"

#include "server/store/SqliteDatabase.h"

namespace gs {

void NoticeStore::Set(std::string_view language, std::string_view content) {
  mDb.Prepare(
         "INSERT INTO notices (language, content) VALUES (?1, ?2) "
         "ON CONFLICT (language) DO UPDATE SET content = excluded.content")
      ->Bind(1, language)
      .Bind(2, content)
      .Run();
}

std::optional<std::string> NoticeStore::Get(std::string_view language) {
  auto query = mDb.Prepare("SELECT content FROM notices WHERE language = ?1");
  query->Bind(1, language);
  if (!query->Step()) return std::nullopt;
  return query->Text(0);
}

}  // namespace gs
