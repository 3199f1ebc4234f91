// 1004 the leaderboard and 1005 an upload of a survival time.

#include "server/app/ServerSettings.h"
#include "server/commands/CommandGroups.h"
#include "server/commands/CommandTable.h"
#include "server/commands/TextRules.h"
#include "server/store/GameStore.h"

#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

namespace gs {

namespace {

void FillRank(const RankRow& row, pb::Rank& rank) {
  rank.set_index(static_cast<std::uint32_t>(row.position));
  rank.set_name(row.name);
  rank.set_time(static_cast<std::int32_t>(row.time));
}

// The board is public: without a player id there is no own row; a player id
// that names no account is refused like everywhere else.
CommandResult Rank(CommandContext& context, std::string_view payload) {
  std::optional<pb::RankRequest> request = ParsePayload<pb::RankRequest>(payload);
  if (!request) return CommandResult::Error(ServerErrorCode::BAD_PAYLOAD);
  pb::RankResponse reply;
  auto fill = [&](const AccountRow* account) {
    for (const RankRow& row : context.store.ranks().Top(context.settings.rankListSize)) FillRank(row, *reply.add_list());
    if (account) {
      if (std::optional<RankRow> mine = context.store.ranks().Of(account->id)) FillRank(*mine, *reply.mutable_my());
    }
    return Reply(ServerErrorCode::OK, reply);
  };
  if (request->uuid().empty()) return fill(nullptr);
  return RunPlayerCommand(context, request->uuid(), [&](AccountRow& account) { return fill(&account); });
}

std::int16_t UploadRank(CommandContext& context, AccountRow& account, const pb::UploadRankRequest& request,
                        pb::UploadRankResponse& reply) {
  if (request.time() < 0) return ServerErrorCode::BAD_ARGUMENT;
  const std::string_view name = TextRules::Trim(request.name());
  if (name.size() > context.settings.maxNameBytes) return ServerErrorCode::BAD_ARGUMENT;
  // The uploaded name is the player's nickname from now on.
  if (!name.empty() && name != account.name) {
    account.name = std::string(name);
    context.store.accounts().Update(account);
  }
  context.store.ranks().Upload(account.id, account.name, request.time(), context.now);
  reply.set_uuid(account.uuid);
  reply.set_name(account.name);
  return ServerErrorCode::OK;
}

}  // namespace

void RegisterRankCommands(CommandTable& table) {
  table.Add(GameCommandId::RANK, Rank);
  table.Add(GameCommandId::UPLOAD_RANK, PlayerCommand<pb::UploadRankRequest, pb::UploadRankResponse>(UploadRank));
}

}  // namespace gs
