/*
 * Ties a request to its player and answers a repeated frame from the stored reply.
 * RunPlayerCommand runs the handler's body only when ClaimFrame finds no match; otherwise the
 * account id ClaimFrame left in the context lets the dispatcher store the new reply.
 */
#include "server/commands/CommandTable.h"

#include "server/store/GameStore.h"

#include "engine/core/Log.h"
#include "game/net/MaskedId.h"

namespace gs {

std::optional<CommandResult> ClaimFrame(CommandContext& context, const AccountRow& account) {
  context.replyAccountId = account.id;
  context.maskedPlayer = MaskedId(account.uuid);
  std::optional<StoredReply> stored = context.store.replies().Find(account.id, context.requestNumber);
  // The same number with other bytes is a new request of a new game process.
  if (!stored || stored->bodyHash != context.bodyHash) return std::nullopt;
  CommandResult result = CommandResult::Ok(std::move(stored->payload));
  result.replayed = true;
  return result;
}

CommandResult RunPlayerCommand(CommandContext& context, std::string_view uuid,
                               const std::function<CommandResult(AccountRow& account)>& body) {
  // Set before the lookup, so the log line of an unknown player still shows the masked id.
  context.maskedPlayer = MaskedId(uuid);
  std::optional<AccountRow> account = context.store.accounts().FindByUuid(uuid);
  if (!account) return CommandResult::Error(ServerErrorCode::UNKNOWN_PLAYER);
  if (std::optional<CommandResult> stored = ClaimFrame(context, *account)) return *stored;
  return body(*account);
}

}  // namespace gs
