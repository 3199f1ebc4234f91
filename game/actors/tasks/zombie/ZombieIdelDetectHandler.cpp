/*
 * Listens on the brain's tree for two sighting events and answers each with two pushed commands.
 * The brain pops from the back, so the command pushed second runs first and CHASE_ATTACK waits
 * beneath it. Initialize subscribes and the destructor unsubscribes.
 */
#include "game/actors/tasks/zombie/ZombieIdelDetectHandler.h"

#include "engine/bt/BehaviorTree.h"
#include "game/actors/BDConfig.h"
#include "game/actors/tasks/zombie/ZombieBrainBD.h"
#include "game/actors/zombie/ZombieCommandArgBD.h"

#include <memory>

using Command = ZombieCommandArgBD::COMMAND_TYPE;

// The callbacks capture this, so they must be gone before the object is. If the tree was destroyed
// first, the handle yields null and there is nothing to unregister from.
ZombieIdelDetectHandler::~ZombieIdelDetectHandler() {
  if (eng::bt::BehaviorTree* tree = mTree.get()) {
    tree->UnregisterEvent(mFound);
    tree->UnregisterEvent(mFoundNoAlert);
  }
}

void ZombieIdelDetectHandler::Initialize(ZombieBrainBD& brain) {
  mBrain = &brain;
  mTree = &brain.tree();
  using Enemy = eng::Handle<eng::GameObject>;
  mFound = brain.tree().RegisterEvent<Enemy>(BDConfig::Name(BDConfig::EVENT::ZOMBIE_FOUND_ENEMEY),
                                            [this](Enemy enemy) { OnFoundEnemy(enemy); });
  mFoundNoAlert = brain.tree().RegisterEvent<Enemy>(BDConfig::Name(BDConfig::EVENT::ZOMBIE_FOUND_ENEMEY_NO_ALERT),
                                                   [this](Enemy enemy) { OnFoundEnemyNoAlert(enemy); });
}

void ZombieIdelDetectHandler::OnFoundEnemy(eng::Handle<eng::GameObject> enemy) {
  mBrain->PushNewCommand(std::make_shared<ZombieCommandArgBD>(Command::CHASE_ATTACK, enemy.get()));
  mBrain->PushNewCommand(std::make_shared<ZombieCommandArgBD>(Command::ALERT, enemy.get()));
}

void ZombieIdelDetectHandler::OnFoundEnemyNoAlert(eng::Handle<eng::GameObject> enemy) {
  mBrain->PushNewCommand(std::make_shared<ZombieCommandArgBD>(Command::CHASE_ATTACK, enemy.get()));
  // BREAK carries no target; the enemy is kept by the CHASE_ATTACK below it.
  mBrain->PushNewCommand(std::make_shared<ZombieCommandArgBD>(Command::BREAK, nullptr));
}
