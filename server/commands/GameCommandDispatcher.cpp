/*
 * Carries a frame from bytes to reply. Malformed frames and unknown commands are answered before
 * the lock is taken and without touching the store. For the rest, the mutex is held through the
 * handler, the commit and the log line. Only an OK result is committed, and an exception is turned
 * into SERVER_FAILURE.
 */
#include "server/commands/GameCommandDispatcher.h"

#include "server/commands/CommandGroups.h"
#include "server/store/GameStore.h"
#include "server/store/StoreError.h"

#include "engine/core/Log.h"
#include "game/net/GameCommandId.h"
#include "game/net/GameFrameCodec.h"

#include <openssl/sha.h>

#include <exception>

namespace gs {

// The handler table is filled here and Handle only reads it, so the lookup there can come before
// the mutex.
GameCommandDispatcher::GameCommandDispatcher(GameStore& store, const ServerConfigTables& tables,
                                             const ServerSettings& settings, Clock clock)
    : mStore(store), mTables(tables), mSettings(settings), mClock(std::move(clock)) {
  RegisterAccountCommands(mTable);
  RegisterConfigCommands(mTable);
  RegisterRankCommands(mTable);
  RegisterNoticeCommands(mTable);
  RegisterRunCommands(mTable);
  RegisterShopCommands(mTable);
  RegisterBoxCommands(mTable);
  RegisterSkillCommands(mTable);
  RegisterDailyCommands(mTable);
  RegisterVaultCommands(mTable);
}

// The 32 digest bytes may include zeros, so the string is built with an explicit length.
std::string GameCommandDispatcher::Sha256(std::string_view bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  return std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

std::string GameCommandDispatcher::Handle(std::string_view body, std::string_view origin) {
  std::string problem;
  std::optional<GameFrameCodec::Request> request = GameFrameCodec::DecodeRequest(body, &problem);
  if (!request) {
    eng::Log::Warning("[server] refused a malformed frame: " + problem);
    return GameFrameCodec::EncodeReply(ServerErrorCode::MALFORMED_FRAME, {});
  }
  const GameCommandId::Info* info = GameCommandId::Find(request->commandId);
  const std::string name = info ? info->request : "?";
  const CommandFunction* handler = mTable.Find(request->commandId);
  if (!handler) {
    eng::Log::Warning("[server] #" + std::to_string(request->requestNumber) + " refused unknown command " +
                      std::to_string(request->commandId));
    return GameFrameCodec::EncodeReply(ServerErrorCode::UNKNOWN_COMMAND, {});
  }

  std::lock_guard lock(mMutex);
  CommandContext context{mStore, mTables, mSettings};
  context.now = mClock();
  context.requestNumber = request->requestNumber;
  context.bodyHash = Sha256(body);
  context.origin = origin;
  CommandResult result;
  try {
    // Declared inside the try block so that it is destroyed, and an uncommitted transaction rolled
    // back, before the catch block runs.
    SqliteTransaction transaction(mStore.db());
    result = (*handler)(context, request->payload);
    if (result.errorCode == ServerErrorCode::OK) {
      // The reply is stored in the same transaction as the handler's changes, so neither can be
      // kept without the other. Commands that set no account id, such as login, store nothing, and
      // a replayed reply is already there.
      if (context.replyAccountId && !result.replayed) {
        mStore.replies().Put(*context.replyAccountId, context.requestNumber, context.bodyHash, result.payload,
                             context.now);
      }
      transaction.Commit();
    }
  } catch (const std::exception& error) {
    eng::Log::Error("[server] " + name + " failed: " + error.what());
    // Replaces a result that may already be OK: if Put or Commit throws after the handler
    // succeeded, the game must not be told of changes that were rolled back.
    result = CommandResult::Error(ServerErrorCode::SERVER_FAILURE);
  }

  std::string line = "[server] #" + std::to_string(request->requestNumber) + " " + name;
  if (!context.maskedPlayer.empty()) line += " player " + context.maskedPlayer;
  line += result.errorCode == ServerErrorCode::OK ? " ok" : " refused with " + std::to_string(result.errorCode);
  if (result.replayed) line += " (stored reply of a retried frame)";
  eng::Log::Info(line);
  return GameFrameCodec::EncodeReply(result.errorCode, result.errorCode == ServerErrorCode::OK ? result.payload : std::string());
}

}  // namespace gs
