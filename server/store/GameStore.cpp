/*
 * Opens the database, sets the stores on it, then migrates the schema.
 */
#include "server/store/GameStore.h"

#include "server/store/StoreMigrations.h"

namespace gs {

GameStore::GameStore(const std::filesystem::path& file) : mDb(file) { StoreMigrations::Apply(mDb); }

}  // namespace gs
