/*
 * Feeds the player's bag to the shared item list and redraws it on three player events while
 * shown. OnShow and OnHide walk the same EVENTS array, so an event added there is both subscribed
 * and removed.
 */
#include "game/ui/dialogs/PlayerBagListCp.h"

#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QuillframeFacade.h"

namespace {

constexpr const char* EVENTS[] = {NotifyConfig::PLAYER_VO_BAG_LIST_CHANGE, NotifyConfig::PLAYER_VO_PROPERTY_CHANGE,
                                  NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE};

}  // namespace

void PlayerBagListCp::OnShow() {
  for (const char* name : EVENTS) QuillframeFacade::NOTIFY().AddListener(name, this, &PlayerBagListCp::Refresh);
  // Catches up with changes made while hidden, when no listener was attached.
  Refresh();
}

void PlayerBagListCp::OnHide() {
  for (const char* name : EVENTS) QuillframeFacade::NOTIFY().RemoveListener(name, this, &PlayerBagListCp::Refresh);
}

std::vector<std::shared_ptr<ItemVo>> PlayerBagListCp::GetSourceItemVoList() {
  const PlayerVo* player = VoManger::instance().playerVo.get();
  // Returns a copy of the vector, but its pointers still share the player's own items; no player
  // gives an empty list.
  return player ? player->bagList : std::vector<std::shared_ptr<ItemVo>>{};
}
