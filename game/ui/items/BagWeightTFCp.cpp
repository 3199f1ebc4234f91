/*
 * Keeps a dialog's weight label in step with the player record through two bus messages. OnShow
 * and OnHide must stay mirror images, so that each listener added is also removed.
 */
#include "game/ui/items/BagWeightTFCp.h"

#include "engine/ui/Text.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

#include <string>

void BagWeightTFCp::OnShow() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.AddListener(NotifyConfig::PLAYER_VO_PROPERTY_CHANGE, this, &BagWeightTFCp::Refresh);
  bus.AddListener(NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE, this, &BagWeightTFCp::Refresh);
  // Changes made while hidden were not heard, so the label is brought up to date here.
  Refresh();
}

void BagWeightTFCp::OnHide() {
  QFNotification& bus = QuillframeFacade::NOTIFY();
  bus.RemoveListener(NotifyConfig::PLAYER_VO_PROPERTY_CHANGE, this, &BagWeightTFCp::Refresh);
  bus.RemoveListener(NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE, this, &BagWeightTFCp::Refresh);
}

void BagWeightTFCp::Refresh() {
  const PlayerVo* player = VoManger::instance().playerVo.get();
  eng::Text* label = weightTF.get();
  if (!player || !label) return;
  label->SetText(WeightText(player->GetBagItemTotalWeight(), player->property.maxWeight));
}

std::string BagWeightTFCp::WeightText(int total, int limit) {
  // Reaching the limit is still allowed: 40 of 40 stays plain, while 41 of 40 colours only the 41.
  if (limit < total) return "<color=red>" + std::to_string(total) + "</color>/" + std::to_string(limit);
  return std::to_string(total) + "/" + std::to_string(limit);
}
