// Treasure boxes: 1021 opens one (the server draws what it holds), 1023
// acknowledges a skill item that was paid out in coins, 1018 the box for a
// share after a death.

#include "server/app/ServerSettings.h"
#include "server/commands/CommandGroups.h"
#include "server/commands/CommandTable.h"
#include "server/commands/ServerConfigTables.h"
#include "server/store/GameStore.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaSkill.h"
#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

namespace gs {

namespace {

// The default skill is always known at level 1, as in the game.
std::int64_t SkillLevel(CommandContext& context, const AccountRow& account, const std::string& skillId) {
  if (skillId == ServerConfigTables::DEFAULT_SKILL) return 1;
  return context.store.accounts().SkillLevel(account.id, skillId);
}

// The game's intake of a box, done here at once so the account never depends
// on the game finishing it: a skill never learned is learned (level 1) by its
// item; then coins and diamonds go to the balance, a skill item whose skill is
// at its highest level is paid in coins (the game reports it with 1023), and
// anything else goes to the out-of-run stock (skill items as chips).
void TakeIntoAccount(CommandContext& context, AccountRow& account, const std::vector<StoreItem>& items) {
  AccountStore& accounts = context.store.accounts();
  for (const StoreItem& item : items) {
    if (!item.id.starts_with(ServerConfigTables::SKILL_PREFIX) || !context.tables.Skill(item.id)) continue;
    if (SkillLevel(context, account, item.id) == 0) accounts.SetSkillLevel(account.id, item.id, 1);
  }
  for (const StoreItem& item : items) {
    const MetaSkill* skill = item.id.starts_with(ServerConfigTables::SKILL_PREFIX) ? context.tables.Skill(item.id) : nullptr;
    if (skill && SkillLevel(context, account, item.id) >= context.tables.SkillMaxLevel(*skill)) {
      account.coins += skill->turnChipValue;
      context.store.pendingChips().Add(account.id, item.id, item.num, skill->turnChipValue);
    } else if (item.id == ServerConfigTables::COINS_ITEM) {
      account.coins += item.num;
    } else if (item.id == ServerConfigTables::DIAMONDS_ITEM) {
      account.diamonds += item.num;
    } else if (item.num > 0) {
      accounts.AddItem(account.id, item.id, item.num);
    }
  }
}

std::int16_t OpenBox(CommandContext& context, AccountRow& account, const pb::OpenBoxNewRequest& /*request*/,
                     pb::OpenBoxNewResponse& reply) {
  if (account.boxes < 1) return ServerErrorCode::NOT_ENOUGH_ITEMS;
  std::optional<std::vector<StoreItem>> drawn = context.tables.DrawDrop(context.settings.treasureBoxDropKey);
  if (!drawn) {
    eng::Log::Error("[server] no drop table \"" + context.settings.treasureBoxDropKey + "\" for treasure boxes");
    return ServerErrorCode::SERVER_FAILURE;
  }
  account.boxes -= 1;
  TakeIntoAccount(context, account, *drawn);
  context.store.accounts().Update(account);
  reply.set_status(0);
  for (const StoreItem& item : *drawn) {
    pb::Item* entry = reply.add_get_item();
    entry->set_id(item.id);
    entry->set_num(static_cast<std::uint32_t>(item.num));
  }
  return ServerErrorCode::OK;
}

std::int16_t ChangeCoin(CommandContext& context, AccountRow& account, const pb::ChangeCoinRequest& request,
                        pb::ChangeCoinResponse& reply) {
  if (request.change_item().empty()) return ServerErrorCode::BAD_ARGUMENT;
  std::int64_t coins = 0;
  for (const pb::Item& item : request.change_item()) {
    std::optional<std::int64_t> paid = context.store.pendingChips().Take(account.id, item.id(), item.num());
    if (!paid) return ServerErrorCode::NOT_ALLOWED;
    coins += *paid;
  }
  reply.set_status(0);
  reply.set_coin(static_cast<std::uint32_t>(coins));
  return ServerErrorCode::OK;
}

std::int16_t ShareBox(CommandContext& context, AccountRow& account, const pb::GameShareBoxRequest& /*request*/,
                      pb::GameShareBoxResponse& reply) {
  const std::int64_t today = context.settings.DayNumber(context.now);
  if (account.shareBoxDay == today) return ServerErrorCode::NOT_ALLOWED;
  account.boxes += context.settings.shareBoxReward;
  account.shareBoxDay = today;
  context.store.accounts().Update(account);
  reply.set_status(0);
  return ServerErrorCode::OK;
}

}  // namespace

void RegisterBoxCommands(CommandTable& table) {
  table.Add(GameCommandId::OPEN_BOX_NEW, PlayerCommand<pb::OpenBoxNewRequest, pb::OpenBoxNewResponse>(OpenBox));
  table.Add(GameCommandId::CHANGE_COIN, PlayerCommand<pb::ChangeCoinRequest, pb::ChangeCoinResponse>(ChangeCoin));
  table.Add(GameCommandId::GAME_SHARE_BOX, PlayerCommand<pb::GameShareBoxRequest, pb::GameShareBoxResponse>(ShareBox));
}

}  // namespace gs
