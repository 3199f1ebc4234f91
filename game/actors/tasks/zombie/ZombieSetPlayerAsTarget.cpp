/*
 * Writes no target itself: it sends the player to the tree as an event and leaves the reaction to
 * whatever listens there.
 */
#include "game/actors/tasks/zombie/ZombieSetPlayerAsTarget.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "game/actors/BDConfig.h"
#include "game/actors/zombie/ZombieSceneHooks.h"

eng::bt::TaskStatus ZombieSetPlayerAsTarget::OnUpdate() {
  eng::GameObject* player = ZombieSceneHooks::Player();
  // A player already being destroyed counts as absent.
  if (player == nullptr || player->IsDestroying()) return eng::bt::TaskStatus::Failure;
  tree().SendEvent(BDConfig::Name(BDConfig::EVENT::ZOMBIE_FOUND_ENEMEY_NO_ALERT), eng::Handle<eng::GameObject>(player));
  return eng::bt::TaskStatus::Success;
}
