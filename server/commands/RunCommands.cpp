// 1008 the start of a run with the tools taken into it, 1011 its end with the
// reward, 1016 a rebirth bought with diamonds.

#include "server/app/ServerSettings.h"
#include "server/commands/CommandGroups.h"
#include "server/commands/CommandTable.h"
#include "server/commands/ServerConfigTables.h"
#include "server/store/GameStore.h"

#include "game/data/config/MetaItem.h"
#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

#include <map>

namespace gs {

namespace {

// Days count from 0 by whole division: a time of 86399 is day 0 and 86400 is day 1.
constexpr std::int64_t GAME_SECONDS_PER_DAY = 86400;

// Checks the whole list before it takes the first item, so a bad id or amount is refused while the
// stock is still untouched. An empty list is fine: the run begins with nothing taken and nothing
// received.
std::int16_t BeginRun(CommandContext& context, AccountRow& account, const pb::GameBeginRequest& request,
                      pb::GameBeginResponse& reply) {
  // Adds up repeated ids, so that the stock is asked once per item: entries of 1 and 2 for the
  // same id become a single TakeItem of 3.
  std::map<std::string, std::int64_t> taken;
  // The amounts are unsigned 32-bit; summing them in 64 bits keeps large values from wrapping
  // below the limit.
  std::int64_t total = 0;
  for (const pb::Item& item : request.use()) {
    const MetaItem* meta = context.tables.Item(item.id());
    if (!meta || meta->isShowInPrepare == 0 || item.num() == 0) return ServerErrorCode::BAD_ARGUMENT;
    taken[item.id()] += item.num();
    total += item.num();
  }
  if (total > static_cast<std::int64_t>(context.settings.maxItemsTakenIntoRun)) return ServerErrorCode::BAD_ARGUMENT;
  AccountStore& accounts = context.store.accounts();
  for (const auto& [id, num] : taken) {
    if (!accounts.TakeItem(account.id, id, num)) return ServerErrorCode::NOT_ENOUGH_ITEMS;
  }
  context.store.runs().Begin(account.id, context.now);
  account.runsBegun += 1;
  accounts.Update(account);
  // What the tools put into the new run's bag.
  for (const pb::Item& item : request.use()) {
    // The first loop has already refused ids without a table row, so meta needs no null check
    // here.
    const MetaItem* meta = context.tables.Item(item.id());
    // Each unit taken adds the tool's full content again, as separate entries that are not merged:
    // 3 units of a tool with 2 contents give 6 entries.
    for (std::uint32_t unit = 0; unit < item.num(); ++unit) {
      for (const MetaCombineInfo& content : meta->boxItemInfo) {
        pb::Item* entry = reply.add_receive();
        entry->set_id(content.metaID);
        entry->set_num(static_cast<std::uint32_t>(content.num));
      }
    }
  }
  reply.set_status(0);
  return ServerErrorCode::OK;
}

// Needs a running run, and ends it only after the reward is written to the account. The refusals
// come first and leave both the account and the run alone.
std::int16_t EndRun(CommandContext& context, AccountRow& account, const pb::GameEndRequest& request,
                    pb::GameEndResponse& reply) {
  if (!context.store.runs().Find(account.id)) return ServerErrorCode::NOT_ALLOWED;
  if (request.time() < 0) return ServerErrorCode::BAD_ARGUMENT;
  // The reward follows from the days survived; any other amount is refused.
  const std::int64_t day = request.time() / GAME_SECONDS_PER_DAY;
  // The game reports the amounts, but they must equal what the settings compute for that day; a
  // lower amount is refused just like a higher one.
  if (request.box() != context.settings.FinishBoxes(day) || request.coin() != context.settings.FinishCoins(day)) {
    return ServerErrorCode::BAD_ARGUMENT;
  }
  account.boxes += request.box();
  account.coins += request.coin();
  context.store.accounts().Update(account);
  context.store.runs().End(account.id);
  reply.set_status(0);
  return ServerErrorCode::OK;
}

// The price offered must fit the number of rebirths this run has had so far. Run, price and
// balance are checked in that order before any diamond is taken.
std::int16_t Revive(CommandContext& context, AccountRow& account, const pb::GameReviveRequest& request,
                    pb::GameReviveResponse& reply) {
  std::optional<RunRow> run = context.store.runs().Find(account.id);
  if (!run) return ServerErrorCode::NOT_ALLOWED;
  // A zero price is refused whatever the settings say, so a rebirth cannot be free.
  if (request.cash() == 0 || !context.settings.IsRevivePrice(request.cash(), run->revives)) {
    return ServerErrorCode::BAD_ARGUMENT;
  }
  if (account.diamonds < request.cash()) return ServerErrorCode::NOT_ENOUGH_DIAMONDS;
  account.diamonds -= request.cash();
  context.store.accounts().Update(account);
  // The raised count is what IsRevivePrice gets for the next rebirth of this run.
  context.store.runs().SetRevives(account.id, run->revives + 1);
  reply.set_status(0);
  return ServerErrorCode::OK;
}

}  // namespace

// All three handlers work on the player's account row, so they are registered through
// PlayerCommand.
void RegisterRunCommands(CommandTable& table) {
  table.Add(GameCommandId::GAME_BEGIN, PlayerCommand<pb::GameBeginRequest, pb::GameBeginResponse>(BeginRun));
  table.Add(GameCommandId::GAME_END, PlayerCommand<pb::GameEndRequest, pb::GameEndResponse>(EndRun));
  table.Add(GameCommandId::GAME_REVIVE, PlayerCommand<pb::GameReviveRequest, pb::GameReviveResponse>(Revive));
}

}  // namespace gs
