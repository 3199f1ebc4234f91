/*
 * Takes damage off the player's stats held by VoManger and shows the result on the blood bar. The
 * stats are looked up afresh on each hit, while the bar is found once, during initialisation.
 * Without a bar the damage still counts.
 */
#include "game/actors/older/PlayerBeatenHandlerOld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/actors/older/PlayerFacade.h"
#include "game/actors/zombie/ActorBloodBar.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/HitInfoData.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"

namespace {

PlayerProperty* Stats() {
  PlayerVo* player = VoManger::instance().playerVo.get();
  return player != nullptr ? &player->property : nullptr;
}

}  // namespace

// The bar is searched for under the player's follow node, so that node has to exist before this
// runs.
void PlayerBeatenHandlerOld::DoInitialzie(eng::GameObject& actor) {
  mTarget = &actor;
  mPlayer = actor.GetComponent<PlayerFacade>();
  PlayerFacade* player = mPlayer.get();
  eng::GameObject* node = player != nullptr ? player->followNode.get() : nullptr;
  eng::Transform* bar = node != nullptr ? node->transform().Find("BloodBar") : nullptr;
  mBloodBar = bar != nullptr ? bar->gameObject().GetComponent<ActorBloodBar>() : nullptr;
  const PlayerProperty* stats = Stats();
  if (ActorBloodBar* b = mBloodBar.get(); b != nullptr && stats != nullptr) {
    b->Initialize(stats->currentBlood, stats->maxBlood);
  }
}

// Returns true only when no blood is left after the hit. A miss, with attackValue 0, changes
// nothing. The hit is dereferenced unchecked, so it must not be null.
bool PlayerBeatenHandlerOld::HandleHitInfo(const std::shared_ptr<HitInfoData>& hit) {
  PlayerProperty* stats = Stats();
  if (hit->attackValue <= 0 || stats == nullptr) return false;
  stats->SubBlood(hit->attackValue);
  if (ActorBloodBar* bar = mBloodBar.get()) bar->Show(stats->currentBlood, stats->maxBlood);
  if (stats->currentBlood > 0) return false;
  QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::CALL_TO_HANDLE_PLAYER_DIED);
  return true;
}
