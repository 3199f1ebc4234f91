/*
 * Hands the holder one command per update and falls back to an idle one made in OnAwake when the
 * brain is unset or yields none.
 */
#include "game/actors/tasks/zombie/ZombiePopNextCommandBD.h"

#include "game/actors/tasks/zombie/ZombieBrainBD.h"
#include "game/actors/zombie/ZombieCommandArgBD.h"
#include "game/actors/zombie/ZombieObjectHolder.h"

void ZombiePopNextCommandBD::OnAwake() {
  mObjectHolder = GetComponent<ZombieObjectHolder>();
  idelCommandArg = std::make_shared<ZombieCommandArgBD>(ZombieCommandArgBD::COMMAND_TYPE::IDEL, nullptr);
}

eng::bt::TaskStatus ZombiePopNextCommandBD::OnUpdate() {
  std::shared_ptr<ZombieCommandArgBD> next = brain ? brain->PopAndRunNextCommand() : nullptr;
  // Copied, not moved: the member must survive for the next time the stack is empty.
  if (!next) next = idelCommandArg;
  if (mObjectHolder != nullptr) mObjectHolder->SetCurrentCommand(std::move(next));
  return eng::bt::TaskStatus::Success;
}
