// 1022: a hero skill one level up, paid in chips of that skill.

#include "server/commands/CommandGroups.h"
#include "server/commands/CommandTable.h"
#include "server/commands/ServerConfigTables.h"
#include "server/store/GameStore.h"

#include "game/data/config/MetaSkill.h"
#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

namespace gs {

namespace {

// Only a learned skill below its highest level goes up (boxes teach level 1).
std::int16_t LevelUpSkill(CommandContext& context, AccountRow& account, const pb::LevelUpSkillRequest& request,
                          pb::LevelUpSkillResponse& reply) {
  const MetaSkill* skill = context.tables.Skill(request.id());
  if (!skill || request.id() == ServerConfigTables::DEFAULT_SKILL) return ServerErrorCode::BAD_ARGUMENT;
  AccountStore& accounts = context.store.accounts();
  const std::int64_t level = accounts.SkillLevel(account.id, skill->ID);
  if (level < 1 || level + 1 > context.tables.SkillMaxLevel(*skill)) return ServerErrorCode::NOT_ALLOWED;
  const std::int64_t cost = context.tables.SkillLevelUpCost(*skill, level);
  if (!accounts.TakeItem(account.id, skill->ID, cost)) return ServerErrorCode::NOT_ENOUGH_ITEMS;
  accounts.SetSkillLevel(account.id, skill->ID, level + 1);
  reply.set_status(0);
  return ServerErrorCode::OK;
}

}  // namespace

void RegisterSkillCommands(CommandTable& table) {
  table.Add(GameCommandId::LEVEL_UP_SKILL,
            PlayerCommand<pb::LevelUpSkillRequest, pb::LevelUpSkillResponse>(LevelUpSkill));
}

}  // namespace gs
