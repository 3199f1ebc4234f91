// 1026-1033: the vault. Every value comes from the server's own vault and
// tables; the request only names what the player chose.

#include "server/commands/CommandGroups.h"
#include "server/commands/CommandTable.h"
#include "server/commands/VaultLedger.h"
#include "server/commands/VaultStatus.h"
#include "server/store/GameStore.h"

#include "game/data/config/VaultPowerConfig.h"
#include "game/data/config/VaultRoomConfig.h"
#include "game/data/config/VaultRules.h"
#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

#include <algorithm>
#include <climits>

namespace gs {

namespace {

// Each handler opens the ledger anew for its request. Changes to row() stay in memory until Save,
// whereas the calls through store() are separate writes, so a handler that changes the row must
// end its success path with Save.
VaultLedger Open(CommandContext& context, const AccountRow& account) {
  return VaultLedger(context.store.db(), account.id, context.now);
}

// Fits a 64-bit amount into the reply's unsigned field: -5 becomes 0 and 5000000000 becomes
// 4294967295. Only the reply is limited; the stored value keeps its full size.
std::uint32_t Clip(std::int64_t value) {
  return value < 0 ? 0 : value > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(value);
}

void AddItems(const std::vector<StoreItem>& items, google::protobuf::RepeatedPtrField<pb::Item>& out) {
  for (const StoreItem& item : items) {
    pb::Item* added = out.Add();
    added->set_id(item.id);
    added->set_num(Clip(item.num));
  }
}

// The next level, paid in stored power; the power room's content so far is
// counted at the old level's rate.
std::int16_t LevelUpPower(CommandContext& context, AccountRow& account, const pb::HomeElectricLevelUpRequest& request,
                          pb::HomeElectricLevelUpResponse& reply) {
  VaultLedger vault = Open(context, account);
  // A copy, not a reference, so it keeps the values from before the upgrade.
  const VaultRow before = vault.row();
  // Filled in before the checks, so that a refusal also tells the game the current power and
  // level.
  reply.set_electric(Clip(before.electric));
  reply.set_level(Clip(before.level));
  // The game names the level it wants, which must be exactly one higher. At level 3 only 4 passes;
  // a repeated request for 3 gets STALE, unless the vault is already at the top, where the answer
  // is NOT_NOW.
  if (request.level() != before.level + 1) {
    reply.set_status(before.level >= vault.TopLevel() ? VaultStatus::NOT_NOW : VaultStatus::STALE);
    return ServerErrorCode::OK;
  }
  const PowerLevelItem* next = VaultPowerConfig::instance().GetPowerLevelItenm(static_cast<int32_t>(request.level()));
  if (!next) {
    reply.set_status(VaultStatus::NOT_NOW);
    return ServerErrorCode::OK;
  }
  // Only collected power counts towards the price; what still waits in the power room does not.
  if (before.electric < next->power) {
    reply.set_status(VaultStatus::NOT_ENOUGH);
    return ServerErrorCode::OK;
  }
  // Must come before the level changes, since the accrual uses the rate of the level in the row.
  vault.AccruePower();
  vault.row().electric -= next->power;
  vault.row().level = next->ID;
  vault.Save();
  reply.set_status(VaultStatus::OK);
  reply.set_use(Clip(next->power));
  reply.set_electric(Clip(vault.row().electric));
  reply.set_level(Clip(vault.row().level));
  return ServerErrorCode::OK;
}

// Repairs a room that the vault's level makes unlockable.
std::int16_t UnlockRoom(CommandContext& context, AccountRow& account, const pb::HomeRoomUnlockRequest& request,
                        pb::HomeRoomUnlockResponse& reply) {
  const VaultRoomItem* room = VaultRoomConfig::instance().GetRoomItem(static_cast<int32_t>(request.id()));
  if (!room) return ServerErrorCode::BAD_ARGUMENT;
  VaultLedger vault = Open(context, account);
  reply.set_id(request.id());
  reply.set_electric(Clip(vault.row().electric));
  // A room that is already open and one that the level does not allow yet get the same status.
  if (vault.IsOpen(room->ID) || !vault.IsUnlockable(room->ID)) {
    reply.set_status(VaultStatus::NOT_NOW);
    return ServerErrorCode::OK;
  }
  if (vault.row().electric < room->power) {
    reply.set_status(VaultStatus::NOT_ENOUGH);
    return ServerErrorCode::OK;
  }
  vault.row().electric -= room->power;
  // An empty worker and an end time of 0 mark an idle room. The presence of this row is what
  // BeginRoom later asks for.
  vault.store().PutRoom(account.id, {room->ID, {}, 0});
  vault.Save();
  reply.set_status(VaultStatus::OK);
  reply.set_use(Clip(room->power));
  reply.set_electric(Clip(vault.row().electric));
  return ServerErrorCode::OK;
}

// Moves the power room's content into the vault's power.
std::int16_t CollectPower(CommandContext& context, AccountRow& account, const pb::HomeElectricFinishRequest&,
                          pb::HomeElectricFinishResponse& reply) {
  VaultLedger vault = Open(context, account);
  reply.set_electric(Clip(vault.row().electric));
  // Brings pendingPower up to the present, so that the amount collected includes what has gathered
  // since the last accrual.
  vault.AccruePower();
  const std::int64_t gained = vault.row().pendingPower;
  if (gained <= 0) {  // not saved: the refusal changes nothing
    reply.set_status(VaultStatus::NOT_NOW);
    return ServerErrorCode::OK;
  }
  // With 100 stored and 35 pending the vault ends at 135 and 0. Clearing the pending amount in the
  // same save keeps it from being collected twice.
  vault.row().electric += gained;
  vault.row().pendingPower = 0;
  vault.Save();
  reply.set_status(VaultStatus::OK);
  reply.set_get(Clip(gained));
  reply.set_electric(Clip(vault.row().electric));
  return ServerErrorCode::OK;
}

// Collects the product of a finished job; a hired NPC goes back to the line.
std::int16_t FinishRoom(CommandContext& context, AccountRow& account, const pb::HomeRoomFinishRequest& request,
                        pb::HomeRoomFinishResponse& reply) {
  const VaultRoomItem* room = VaultRoomConfig::instance().GetRoomItem(static_cast<int32_t>(request.room()));
  // A room without a job length never runs jobs, so naming one is a bad argument and not a matter
  // of timing.
  if (!room || room->time <= 0) return ServerErrorCode::BAD_ARGUMENT;
  VaultLedger vault = Open(context, account);
  std::optional<VaultRoomRow> state = vault.store().Room(account.id, room->ID);
  // Refuses a room that is not open, has no worker, or is still busy. An end time equal to now
  // counts as finished.
  if (!state || state->npc.empty() || state->endsAt > context.now) {
    reply.set_status(VaultStatus::NOT_NOW);
    return ServerErrorCode::OK;
  }
  const std::map<std::string, int32_t> product = VaultRoomConfig::ParseExpend(room->product);
  std::vector<StoreItem> got;
  for (const auto& [id, num] : product) {
    // The power and coin entries of the product are not warehouse items and are passed over here;
    // the remaining products go to the vault's own stock, not to the account's items.
    if (id == "power" || id == "coin" || num <= 0) continue;
    vault.store().AddItem(account.id, id, num);
    got.push_back({id, num});
  }
  // Worker ids that contain "Player" are the player's own characters, which were not hired and so
  // have nothing to release.
  if (state->npc.find("Player") == std::string::npos) vault.store().Release(account.id, state->npc);
  // Back to idle, which frees the room for a new job and makes a second collection fail the worker
  // check above.
  vault.store().PutRoom(account.id, {room->ID, {}, 0});
  vault.Save();
  reply.set_status(VaultStatus::OK);
  AddItems(got, *reply.mutable_get_item());
  return ServerErrorCode::OK;
}

// Starts a job of the room's length with a free worker, paid from the room's needs.
std::int16_t BeginRoom(CommandContext& context, AccountRow& account, const pb::HomeRoomBeginRequest& request,
                       pb::HomeRoomBeginResponse& reply) {
  const VaultRoomItem* room = VaultRoomConfig::instance().GetRoomItem(static_cast<int32_t>(request.room()));
  if (!room || room->time <= 0) return ServerErrorCode::BAD_ARGUMENT;
  VaultLedger vault = Open(context, account);
  reply.set_electric(Clip(vault.row().electric));
  std::optional<VaultRoomRow> state = vault.store().Room(account.id, room->ID);
  // The room must be open and idle and the worker free, all tested before the needs are taken, so
  // a refusal costs nothing.
  if (!state || !state->npc.empty() || !vault.IsFreeWorker(request.npc())) {
    reply.set_status(VaultStatus::NOT_NOW);
    return ServerErrorCode::OK;
  }
  std::vector<StoreItem> used;
  std::int64_t powerUsed = 0;
  // Also fills used and powerUsed, which the reply passes on so that the game can show what was
  // spent.
  if (!vault.TakeNeeds(VaultRoomConfig::ParseExpend(room->expend), used, powerUsed)) {
    reply.set_status(VaultStatus::NOT_ENOUGH);
    return ServerErrorCode::OK;
  }
  // Stores the end as a point in time, not a remaining length: begun at 1000 with a length of 600
  // the job ends at 1600, and FinishRoom refuses it at 1599.
  vault.store().PutRoom(account.id, {room->ID, request.npc(), context.now + room->time});
  vault.Save();
  reply.set_status(VaultStatus::OK);
  reply.set_countdown(Clip(room->time));
  AddItems(used, *reply.mutable_use_item());
  reply.set_use(Clip(powerUsed));
  // Set again because TakeNeeds may have spent power since the value was first filled in.
  reply.set_electric(Clip(vault.row().electric));
  return ServerErrorCode::OK;
}

// The whole vault as of now. The first visit makes the vault, so that its
// power room starts filling; later reads change nothing.
std::int16_t VaultInfo(CommandContext& context, AccountRow& account, const pb::HomeInfoRequest&,
                       pb::HomeInfoResponse& reply) {
  VaultLedger vault = Open(context, account);
  // Saved before the accrual below, whose result serves only this reply and is not written back.
  if (!vault.IsStored()) vault.Save();
  vault.AccruePower();
  // A reference taken after the accrual; the reply therefore shows the pending power as of now
  // without moving it into the stored power.
  const VaultRow& row = vault.row();
  reply.set_electric(Clip(row.electric));
  reply.set_heart(Clip(row.heart));
  AddItems(vault.store().Items(account.id), *reply.mutable_warehouse());
  for (const std::string& id : vault.PlayerCharacters()) reply.add_player(id);
  for (const std::string& id : vault.store().Hired(account.id)) reply.add_waiting(id);
  for (const VaultRoomRow& room : vault.Rooms()) {
    pb::RoomData* data = reply.add_room();
    data->set_id(Clip(room.roomId));
    data->set_npc(room.npc);
    // Time left, never below 0: a job that ended 50 seconds ago reports 0, not -50.
    const std::int64_t left = room.npc.empty() ? 0 : std::max<std::int64_t>(room.endsAt - context.now, 0);
    data->set_countdown(Clip(left));
    // 0 is an idle room, 1 a job still running, 2 a finished job waiting to be collected.
    data->set_status(room.npc.empty() ? 0 : left > 0 ? 1 : 2);
  }
  reply.set_curr_electric(Clip(row.pendingPower));
  reply.set_level(Clip(row.level));
  reply.set_box(Clip(row.box));
  return ServerErrorCode::OK;
}

// The safe room's box: hearts for coins, dearer with every box.
std::int16_t ExchangeBox(CommandContext& context, AccountRow& account, const pb::HomeExchangeRequest&,
                         pb::HomeExchangeResponse& reply) {
  VaultLedger vault = Open(context, account);
  // Both amounts depend on the number of boxes exchanged so far, so they are read before that
  // number goes up.
  const std::int64_t need = VaultRules::BoxNeedHearts(vault.row().box);
  const std::int64_t coins = VaultRules::BoxGetCoins(vault.row().box);
  reply.set_heart(Clip(vault.row().heart));
  reply.set_coin(Clip(account.coins));
  if (vault.row().heart < need) {
    reply.set_status(VaultStatus::NOT_ENOUGH);
    return ServerErrorCode::OK;
  }
  vault.row().heart -= need;
  vault.row().box += 1;
  // The hearts belong to the vault and the coins to the account, so this handler has two rows to
  // write: Update for one and Save for the other.
  account.coins += coins;
  context.store.accounts().Update(account);
  vault.Save();
  reply.set_status(VaultStatus::OK);
  reply.set_use(Clip(need));
  reply.set_get(Clip(coins));
  reply.set_heart(Clip(vault.row().heart));
  reply.set_coin(Clip(account.coins));
  return ServerErrorCode::OK;
}

// Hires an NPC worker of the vault for its next job, paid with the props of
// a need group of the level it was drawn at (not above the vault's level).
std::int16_t HireNpc(CommandContext& context, AccountRow& account, const pb::HomeNPCTaskRequest& request,
                     pb::HomeNPCTaskResponse& reply) {
  // Checks the level, the need group and the NPC before it takes any props. A request that names
  // something impossible is a bad argument, while an NPC already hired or props that are short are
  // answered with a status.
  VaultLedger vault = Open(context, account);
  reply.set_heart(Clip(vault.row().heart));
  // The short-circuit keeps the table lookup to levels the vault has reached: at vault level 5 a
  // request for 0 or 6 gives null and is refused below.
  const PowerLevelItem* drawnAt = request.level() >= 1 && request.level() <= vault.row().level
                                      ? VaultPowerConfig::instance().GetPowerLevelItenm(static_cast<int32_t>(request.level()))
                                      : nullptr;
  if (!drawnAt) return ServerErrorCode::BAD_ARGUMENT;
  const VaultPowerConfig::NeedGroups groups = VaultPowerConfig::ParseTask(drawnAt->task);
  // The task number from the request is the key of a need group of that level, not a position in
  // the list.
  auto group = std::find_if(groups.begin(), groups.end(),
                            [&](const auto& entry) { return entry.first == static_cast<int32_t>(request.task()); });
  if (group == groups.end() || !vault.IsNpcOfLevel(request.npc())) return ServerErrorCode::BAD_ARGUMENT;
  if (vault.store().IsHired(account.id, request.npc())) {
    reply.set_status(VaultStatus::NOT_NOW);
    return ServerErrorCode::OK;
  }
  // A copy as a map, the form TakeNeeds accepts, which also allows the power entry to be removed
  // without touching the parsed groups.
  std::map<std::string, int32_t> needs(group->second.begin(), group->second.end());
  needs.erase("power");  // a hire is paid in props only
  std::vector<StoreItem> used;
  // Needed only as an argument: with the power entry gone from the needs, the reply has no power
  // use to report.
  std::int64_t powerUsed = 0;
  if (!vault.TakeNeeds(needs, used, powerUsed)) {
    reply.set_status(VaultStatus::NOT_ENOUGH);
    return ServerErrorCode::OK;
  }
  // Lasts until FinishRoom releases the NPC after its job; until then a second hire of the same
  // NPC gets NOT_NOW.
  vault.store().Hire(account.id, request.npc());
  // The hearts earned come from the level the task was drawn at, which may be lower than the
  // vault's present level.
  vault.row().heart += drawnAt->heart;
  vault.Save();
  reply.set_status(VaultStatus::OK);
  reply.set_result(1);
  AddItems(used, *reply.mutable_use_item());
  reply.set_get(Clip(drawnAt->heart));
  reply.set_heart(Clip(vault.row().heart));
  return ServerErrorCode::OK;
}

}  // namespace

// All eight vault handlers take the account row, because its id selects the vault; hence each is
// wrapped in PlayerCommand with its own request and reply types.
void RegisterVaultCommands(CommandTable& table) {
  table.Add(GameCommandId::HOME_ELECTRIC_LEVEL_UP,
            PlayerCommand<pb::HomeElectricLevelUpRequest, pb::HomeElectricLevelUpResponse>(LevelUpPower));
  table.Add(GameCommandId::HOME_ROOM_UNLOCK, PlayerCommand<pb::HomeRoomUnlockRequest, pb::HomeRoomUnlockResponse>(UnlockRoom));
  table.Add(GameCommandId::HOME_ELECTRIC_FINISH,
            PlayerCommand<pb::HomeElectricFinishRequest, pb::HomeElectricFinishResponse>(CollectPower));
  table.Add(GameCommandId::HOME_ROOM_FINISH, PlayerCommand<pb::HomeRoomFinishRequest, pb::HomeRoomFinishResponse>(FinishRoom));
  table.Add(GameCommandId::HOME_ROOM_BEGIN, PlayerCommand<pb::HomeRoomBeginRequest, pb::HomeRoomBeginResponse>(BeginRoom));
  table.Add(GameCommandId::HOME_INFO, PlayerCommand<pb::HomeInfoRequest, pb::HomeInfoResponse>(VaultInfo));
  table.Add(GameCommandId::HOME_EXCHANGE, PlayerCommand<pb::HomeExchangeRequest, pb::HomeExchangeResponse>(ExchangeBox));
  table.Add(GameCommandId::HOME_NPC_TASK, PlayerCommand<pb::HomeNPCTaskRequest, pb::HomeNPCTaskResponse>(HireNpc));
}

}  // namespace gs
