#pragma once

#include "server/store/AccountStore.h"
#include "server/store/GiftCodeStore.h"
#include "server/store/NoticeStore.h"
#include "server/store/PendingChipStore.h"
#include "server/store/RankStore.h"
#include "server/store/ReplyStore.h"
#include "server/store/RunStore.h"
#include "server/store/SqliteDatabase.h"

#include <filesystem>

namespace gs {

// The server's whole state in one SQLite file, brought to the newest schema
// when opened. Not thread-safe: one command at a time, each inside its own
// transaction (SqliteTransaction on db()).
class GameStore {
 public:
  static constexpr const char* FILE_NAME = "game-server.sqlite";

  // Throws StoreError when the file cannot be opened or migrated.
  explicit GameStore(const std::filesystem::path& file);

  SqliteDatabase& db() { return mDb; }
  AccountStore& accounts() { return mAccounts; }
  RunStore& runs() { return mRuns; }
  PendingChipStore& pendingChips() { return mPendingChips; }
  RankStore& ranks() { return mRanks; }
  NoticeStore& notices() { return mNotices; }
  GiftCodeStore& giftCodes() { return mGiftCodes; }
  ReplyStore& replies() { return mReplies; }

 private:
  SqliteDatabase mDb;
  AccountStore mAccounts{mDb};
  RunStore mRuns{mDb};
  PendingChipStore mPendingChips{mDb};
  RankStore mRanks{mDb};
  NoticeStore mNotices{mDb};
  GiftCodeStore mGiftCodes{mDb};
  ReplyStore mReplies{mDb};
};

}  // namespace gs
