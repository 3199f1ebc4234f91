/*
 * Turns three bus notifications about NPCs into changes of the shared records in VoManger and of
 * the NPC record that comes with the notification. A kill raises a counter that can bring a
 * lasting buff; a confirmed attack sets a flag and announces it. A confirmed trade is first cut
 * down to the lines that can be settled, then valued on both sides, and only then carried out,
 * payment before goods. The static value functions hold the pricing for both sides.
 */
#include "game/data/rules/GameNPCHandler.h"

#include "engine/core/Log.h"
#include "game/data/config/GlobalConfig.h"
#include "game/data/config/MetaItem.h"
#include "game/data/records/BuffVo.h"
#include "game/data/records/GameVo.h"
#include "game/data/records/NPCActorVo.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/PlayerVoHanlder.h"
#include "game/data/rules/TradeItemData.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Sums are made in long long and held to the int range here, so 2147483647 + 1 stays 2147483647
// instead of overflowing.
int SaturatedInt(long long v) {
  return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The line's item row; null (logged) for a missing line or an id without one.
const MetaItem* RowOf(const std::shared_ptr<TradeItemData>& line) {
  if (!line) {
    eng::Log::Error("GameNPCHandler: an empty trade line, skipped");
    return nullptr;
  }
  const MetaItem* row = line->meta();
  if (row == nullptr) eng::Log::Error("GameNPCHandler: trade line " + line->metaID + " has no item row, skipped");
  return row;
}

// The lines with an item row and a count of at least 1, in order; the others
// are logged once each.
GameNPCHandler::TradeLineList SettleableLines(const GameNPCHandler::TradeLineList& lines) {
  // The result shares the line objects with the input. Its lines are non-null and have a row,
  // which is why OnConfirmTradeWithNPC can use line->meta() without a check.
  GameNPCHandler::TradeLineList out;
  for (const auto& line : lines) {
    if (RowOf(line) == nullptr) continue;
    if (line->num < 1) {
      eng::Log::Error(fmt::format("GameNPCHandler: trade line {} has count {}, skipped", line->metaID, line->num));
      continue;
    }
    out.push_back(line);
  }
  return out;
}

// Widened before the multiplication: 100000 × 30000 = 3000000000 no longer fits an int.
long long PlainLineValue(const TradeItemData& line, const MetaItem& row) {
  return static_cast<long long>(row.tradeValue) * line.num;
}

}  // namespace

void GameNPCHandler::RegisterEvent() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NotifyConfig::ON_NPC_DEAD, this, &GameNPCHandler::OnNpcDead);
  bus.AddListener(NotifyConfig::CONFIRM_TO_ATTACK_NPC, this, &GameNPCHandler::OnReceiveConfirmAttackNPC);
  bus.AddListener(NotifyConfig::CONFIRM_TRADE_WITH_NPC, this, &GameNPCHandler::OnConfirmTradeWithNPC);
}

void GameNPCHandler::OnNpcDead() {
  VoManger& data = VoManger::instance();
  data.gameVo->npcDeadNum = SaturatedInt(static_cast<long long>(data.gameVo->npcDeadNum) + 1);
  // The count is raised first, so the kill that reaches the limit already brings the buff. Later
  // kills pass the >= test as well, and HasBuff keeps them from adding a second one.
  if (data.gameVo->npcDeadNum >= GlobalConfig::MAX_KILL_NPC_TO_HATRED_NUM &&
      !data.playerVo->HasBuff(GlobalConfig::BUFF_NPC_KILLER)) {
    // For the rest of the run: no finish time.
    data.playerVo->AddBuffVo(BuffVo(GlobalConfig::BUFF_NPC_KILLER));
  }
}

void GameNPCHandler::OnReceiveConfirmAttackNPC(const std::shared_ptr<NPCActorVo>& vo) {
  if (!vo) {
    eng::Log::Error("GameNPCHandler: an attack confirmed without an NPC record");
    return;
  }
  // Set before the broadcast, so that listeners read the new state.
  vo->isAttackPlayer = true;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::ON_NPC_ACTOR_VO_CHANGE);
}

int GameNPCHandler::GetPlayerLineTradeValue(const TradeItemData& line) {
  const MetaItem* row = line.meta();
  if (row == nullptr) {
    eng::Log::Error("GameNPCHandler: trade line " + line.metaID + " has no item row, counted as 0");
    return 0;
  }
  if (!row->isHaveDurability()) return SaturatedInt(PlainLineValue(line, *row));
  // Keeps the division below away from zero; 0 ÷ 0 would give NaN, which clamp lets through and
  // which has no defined int value.
  if (row->durability <= 0) {
    eng::Log::Error(fmt::format("GameNPCHandler: weapon {} has durability {} in the item table, counted as 0", row->ID,
                                row->durability));
    return 0;
  }
  // Single precision, as the trade dialog shows it.
  const float share = static_cast<float>(line.durability) / static_cast<float>(row->durability) *
                      static_cast<float>(row->tradeValue);
  // Rounded up, so a worn weapon keeps some worth: at durability 50 of 100 and a trade value of 25
  // the share is 12.5 and counts 13; at 1 of 100 it is 0.25 and counts 1.
  const double worth = std::ceil(static_cast<double>(share));
  return static_cast<int>(std::clamp(worth, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

// Durability plays no part on this side: a weapon with trade value 25 at half durability counts 25
// here, but 13 as a player line.
int GameNPCHandler::GetNpcTradeValue(const TradeLineList& lines) {
  long long total = 0;
  for (const auto& line : lines) {
    if (const MetaItem* row = RowOf(line)) total += PlainLineValue(*line, *row);
  }
  return SaturatedInt(total);
}

int GameNPCHandler::GetPlayerTradeValue(const TradeLineList& lines) {
  long long total = 0;
  for (const auto& line : lines) {
    if (line) total += GetPlayerLineTradeValue(*line);
  }
  return SaturatedInt(total);
}

void GameNPCHandler::OnConfirmTradeWithNPC(const std::shared_ptr<NPCActorVo>& npcVo, const TradeLineList& npcDataList,
                                           const TradeLineList& playerDataList) {
  if (!npcVo) {
    eng::Log::Error("GameNPCHandler: a trade confirmed without an NPC record");
    return;
  }
  // Lines that cannot be settled are left out of every step, so nothing is
  // handed over for them and nothing counts for them.
  const TradeLineList npcLines = SettleableLines(npcDataList);
  const TradeLineList playerLines = SettleableLines(playerDataList);

  // Both values are kept as long long, so their difference cannot overflow. A payment of 40 for
  // goods worth 25 adds 15 to the relationship; a payment of 20 adds 0 and never lowers it.
  const long long npcValue = GetNpcTradeValue(npcLines);
  const long long playerValue = GetPlayerTradeValue(playerLines);
  npcVo->relationship = SaturatedInt(npcVo->relationship + std::max(0LL, playerValue - npcValue));

  // The payment leaves the bag before the goods enter it, so these lookups see only what the
  // player held before the trade. A weapon line removes one item whatever its count, matching how
  // it was valued.
  for (const auto& line : playerLines) {
    if (line->meta()->isHaveDurability()) {
      PlayerVoHanlder::SubDurabilityItem(line->metaID, line->durability);
    } else {
      PlayerVoHanlder::SubNoDurabilityItem(line->metaID, line->num);
    }
  }
  for (const auto& line : npcLines) npcVo->SubItemVo(line->metaID, line->num);
  PlayerVo& player = *VoManger::instance().playerVo;
  for (const auto& line : npcLines) player.AddItemVoNumInBag(line->metaID, line->num, line->durability);
}
