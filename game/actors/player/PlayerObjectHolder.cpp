/*
 * Publishes the player's scene object to the shared rules and collects its anchors by path, some
 * under the player itself and some under the follow node. gunPointPH and shellPH are not filled
 * here, so users have to check them.
 */
#include "game/actors/player/PlayerObjectHolder.h"

#include "engine/core/GameObject.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/zombie/ActorBloodBar.h"
#include "game/data/records/PlayerVo.h"
#include "game/data/records/VoManger.h"
#include "game/data/rules/GameLogicUtils.h"

namespace {

eng::Transform* FindUnder(eng::GameObject* root, const char* path) {
  return root != nullptr ? root->transform().Find(path) : nullptr;
}

}  // namespace

std::shared_ptr<PlayerCommandArgBD> PlayerObjectHolder::CurrentCommand() const {
  return std::dynamic_pointer_cast<PlayerCommandArgBD>(actorCommand);
}

void PlayerObjectHolder::SetCurrentCommand(std::shared_ptr<PlayerCommandArgBD> command) {
  actorCommand = std::move(command);
}

ActorBloodBar* PlayerObjectHolder::GetBloodBar() const { return dynamic_cast<ActorBloodBar*>(bloodBar.get()); }

void PlayerObjectHolder::Awake() {
  mSelf = &gameObject();
  // The provider reads the static handle at each call, so it needs no removal: after the player is
  // gone it returns null.
  GameLogicUtils::SetPlayerObjectProvider([] { return PlayerObjectHolder::self(); });
}

void PlayerObjectHolder::DoInitialize() {
  throwPH = FindUnder(&gameObject(), "ThrowPH");
  weaponRigTrans = FindUnder(&gameObject(), "Skeleton/weapon");
  // followNode has to be set by now; without it this anchor ends up null and no blood bar is
  // found.
  bulletIconPH = FindUnder(followNode.get(), "BulletIconPH");
  if (eng::Transform* bar = FindUnder(followNode.get(), "BloodBar")) bloodBar = bar->gameObject().GetComponent<ActorBloodBar>();
  if (ActorBloodBar* bar = GetBloodBar()) {
    if (PlayerVo* player = VoManger::instance().playerVo.get()) {
      bar->Initialize(player->property.currentBlood, player->property.maxBlood);
    }
  }
}

void PlayerObjectHolder::OnDestroy() {
  // If another player has already taken over mSelf in its Awake, the old one must not clear it.
  if (mSelf.get() == &gameObject()) mSelf = nullptr;
}
