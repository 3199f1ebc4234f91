// 1024: the daily rewards: 1 the check-in blueprint (once), 2 a rewarded
// video and 3 a share (each a box, once a day).

#include "server/app/ServerSettings.h"
#include "server/commands/CommandGroups.h"
#include "server/commands/CommandTable.h"
#include "server/commands/ServerConfigTables.h"
#include "server/store/GameStore.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaShopItem.h"
#include "game/net/GameCommandId.h"
#include "game/net/proto/game_proto.pb.h"

namespace gs {

namespace {

constexpr std::uint32_t DAILY_BLUEPRINT = 1;
constexpr std::uint32_t DAILY_VIDEO = 2;
constexpr std::uint32_t DAILY_SHARE = 3;

// Marks the day only in the caller's row; Daily's Update saves it. An empty takenDay differs from
// every day, so a first claim passes. After a claim on day 20000, another that day is refused and
// one on day 20001 passes.
std::int16_t TakeOncePerDay(std::optional<std::int64_t>& takenDay, std::int64_t today) {
  if (takenDay == today) return ServerErrorCode::NOT_ALLOWED;
  takenDay = today;
  return ServerErrorCode::OK;
}

// Each case changes the row in memory and the single Update at the end saves it; a refused claim
// returns before that.
std::int16_t Daily(CommandContext& context, AccountRow& account, const pb::DailyRequest& request,
                   pb::DailyResponse& reply) {
  const ServerSettings& settings = context.settings;
  const std::int64_t today = settings.DayNumber(context.now);
  switch (request.daily_type()) {
    case DAILY_BLUEPRINT: {
      // With the default of 7, an account with 6 counted check-in days is refused and one with 7
      // or more passes, until blueprintTaken is set.
      if (account.blueprintTaken || account.checkInDays < settings.blueprintCheckInDays) {
        return ServerErrorCode::NOT_ALLOWED;
      }
      account.blueprintTaken = true;
      // Unlocks travel as shop rows; without a row for the blueprint the
      // game keeps it only until its next login.
      if (const MetaShopItem* row = context.tables.ShopRowUnlockingItem(settings.blueprintItemId)) {
        // The shop row's id is stored, not the item's, because the login reply lists unlocks by
        // these ids.
        context.store.accounts().AddUnlock(account.id, row->ID);
      } else {
        eng::Log::Warning("[server] no shop row unlocks the check-in blueprint " + settings.blueprintItemId);
      }
      break;
    }
    case DAILY_VIDEO:
      // Relies on OK being zero: a nonzero code leaves at once, before the boxes are added.
      if (std::int16_t code = TakeOncePerDay(account.videoRewardDay, today)) return code;
      account.boxes += settings.dailyVideoBoxes;
      break;
    case DAILY_SHARE:
      if (std::int16_t code = TakeOncePerDay(account.shareRewardDay, today)) return code;
      account.boxes += settings.dailyShareBoxes;
      break;
    default:
      return ServerErrorCode::BAD_ARGUMENT;
  }
  context.store.accounts().Update(account);
  reply.set_status(0);
  return ServerErrorCode::OK;
}

}  // namespace

void RegisterDailyCommands(CommandTable& table) {
  table.Add(GameCommandId::DAILY, PlayerCommand<pb::DailyRequest, pb::DailyResponse>(Daily));
}

}  // namespace gs
