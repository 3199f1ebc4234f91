/*
 * Behaviour tree tasks for tests: one starts an actor's walk, one stops it at a target, and one
 * records its updates. The fixture's SetUp registers them, which lets JSON trees use them by name.
 */
#include "tests/game/actors/ActorTestTasks.h"

#include "engine/bt/TaskRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/ActorBTObjectHolderBasic.h"
#include "game/actors/BDUtils.h"
#include "game/data/config/MetaActorAttributeData.h"

using eng::bt::TaskStatus;

TaskStatus ActorTestStartWalk::OnUpdate() {
  auto* holder = GetComponent<ActorBTObjectHolderBasic>();
  if (holder == nullptr) return TaskStatus::Failure;
  // Initialize does its work only once, so a holder that is already set up is left as it is.
  holder->Initialize();
  holder->IsMoveActorBySpeed = true;
  return TaskStatus::Success;
}

TaskStatus ActorTestWaitForTarget::OnUpdate() {
  auto* holder = GetComponent<ActorBTObjectHolderBasic>();
  // The row is null until Initialize has found it, so this task fails unless the walk was started
  // first.
  if (holder == nullptr || holder->metaActorProperty == nullptr) return TaskStatus::Failure;
  const eng::Vector2 facing = BDUtils::GetCurrentFaceDirV2(transform(), holder->metaActorProperty->originalFaceTo);
  eng::GameObject* target = BDUtils::FindFirstAttackableTarget(
      transform(), facing, checkRange, false, eng::Physics2D::AllLayers, {GlobalConfig::ALL_TAG::GoodGuy},
      {GlobalConfig::ALL_TAG::Wall}, true);
  if (target == nullptr) return TaskStatus::Running;
  // The flag goes off before the velocity is cleared; left on, the holder would set the walking
  // speed again.
  holder->IsMoveActorBySpeed = false;
  if (holder->rigid2D) holder->rigid2D->SetVelocity({0.0f, 0.0f});
  found.SetValue(target);
  return TaskStatus::Success;
}

std::vector<std::string>& ActorTestRunForever::journal() {
  // Lives as long as the program, so entries carry over between tests until someone clears them.
  static std::vector<std::string> lines;
  return lines;
}

TaskStatus ActorTestRunForever::OnUpdate() {
  journal().push_back(label);
  return TaskStatus::Running;
}

void RegisterActorTestTasks() {
  eng::bt::RegisterTask<ActorTestStartWalk>("ActorTestStartWalk");
  eng::bt::RegisterTask<ActorTestWaitForTarget>("ActorTestWaitForTarget")
      .Field("checkRange", &ActorTestWaitForTarget::checkRange)
      .Field("found", &ActorTestWaitForTarget::found);
  eng::bt::RegisterTask<ActorTestRunForever>("ActorTestRunForever").Field("label", &ActorTestRunForever::label);
}
