/*
 * Holds a last-in, first-out command stack and a flag that tells the tree when something was
 * pushed. PushNewCommand raises the flag, the next OnUpdate lowers it, and PopAndRunNextCommand
 * makes the top command current. OnAwake prepares the holder and the beaten component before
 * DoInitialize, which subclasses can extend.
 */
#include "game/actors/tasks/zombie/ZombieBrainBD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/actors/tasks/zombie/ZombieIdelDetectHandler.h"
#include "game/actors/zombie/ZombieBeatenProxy.h"
#include "game/actors/zombie/ZombieCommandArgBD.h"
#include "game/actors/zombie/ZombieObjectHolder.h"

// Defined here because the unique_ptr member needs the complete ZombieIdelDetectHandler type,
// which the header only declares.
ZombieBrainBD::ZombieBrainBD() = default;
ZombieBrainBD::~ZombieBrainBD() = default;

void ZombieBrainBD::OnAwake() {
  mObjectHolder = GetComponent<ZombieObjectHolder>();
  if (mObjectHolder == nullptr) {
    eng::Log::Error("Zombie brain without a ZombieObjectHolder: " + gameObject().name());
  } else {
    mObjectHolder->Initialize();
  }
  mBeatenHandler = GetComponent<ZombieBeatenProxy>();
  if (mBeatenHandler == nullptr) {
    eng::Log::Error("Zombie brain without a beaten component: " + gameObject().name());
  } else {
    mBeatenHandler->Initialize(*this);
  }
  mAllCommandStack.clear();
  DoInitialize();
}

void ZombieBrainBD::DoInitialize() {
  mIdelDetectHandler = std::make_unique<ZombieIdelDetectHandler>();
  mIdelDetectHandler->Initialize(*this);
}

eng::bt::TaskStatus ZombieBrainBD::OnUpdate() {
  if (!mIsHaveNewCommand) return eng::bt::TaskStatus::Failure;
  mIsHaveNewCommand = false;
  return eng::bt::TaskStatus::Success;
}

void ZombieBrainBD::PushNewCommand(CommandPtr command) {
  mIsHaveNewCommand = true;
  mAllCommandStack.push_back(std::move(command));
}

ZombieBrainBD::CommandPtr ZombieBrainBD::PopAndRunNextCommand() {
  if (mAllCommandStack.empty()) {
    // An empty stack clears the current command too, so the previous one is not taken for still
    // running.
    mCurrentCommand = nullptr;
  } else {
    mCurrentCommand = std::move(mAllCommandStack.back());
    mAllCommandStack.pop_back();
  }
  return mCurrentCommand;
}

void ZombieBrainBD::KeepCurrentCommand() {
  // Copied and not moved, so the command stays current while the next pop can return the same
  // object.
  if (mCurrentCommand) mAllCommandStack.push_back(mCurrentCommand);
}
