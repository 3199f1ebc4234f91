/*
 * Keeps the player's pending commands and signals the tree when a new one arrives. A push rebuilds
 * the stack and raises a flag, OnUpdate turns that flag into a single Success, and
 * PopAndRunNextCommand then makes the top entry the running one. After a push the stack holds at
 * most two entries: the command to resume below and the new one on top. The handlers and the death
 * listener are set up in OnAwake and released on reset, on destruction and, for the input
 * handlers, on death.
 */
#include "game/actors/tasks/player/PlayerBrainBD.h"

#include "engine/core/GameObject.h"
#include "game/actors/player/PlayerBeatenHandler.h"
#include "game/actors/player/PlayerBrainHandleAttackZombie.h"
#include "game/actors/player/PlayerBrainHandleChangeWeapon.h"
#include "game/actors/player/PlayerBrainHandleEatOrThrowItem.h"
#include "game/actors/player/PlayerBrainHandleSearchItem.h"
#include "game/actors/player/PlayerBrainHandleSimpleMove.h"
#include "game/actors/player/PlayerBrainHandleVoPropertyChange.h"
#include "game/actors/player/PlayerCommandArgBD.h"
#include "game/actors/player/PlayerObjectHolder.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFNotification.h"
#include "game/framework/QuillframeFacade.h"

using eng::bt::TaskStatus;

// Constructor and destructor are defined here because the unique_ptr members need the complete
// handler types, which the header only forward-declares.
PlayerBrainBD::PlayerBrainBD() = default;

PlayerBrainBD::~PlayerBrainBD() { DisposeAll(false); }

void PlayerBrainBD::OnAwake() {
  // Fetched before the handlers are created, so holder() already has its value when they receive
  // this brain in Initialize.
  bodyObjectHolder = GetComponent<PlayerObjectHolder>();
  if (bodyObjectHolder != nullptr) bodyObjectHolder->Initialize();
  mPlayerCommandStack.clear();

  mSubChangeWeaponHandler = std::make_unique<PlayerBrainHandleChangeWeapon>();
  mSubChangeWeaponHandler->Initialize(*this);
  mSubEadhEatOrThrowItemHandler = std::make_unique<PlayerBrainHandleEatOrThrowItem>();
  mSubEadhEatOrThrowItemHandler->Initialize(*this);
  mSubVoPropertyChangeHandler = std::make_unique<PlayerBrainHandleVoPropertyChange>();
  mSubVoPropertyChangeHandler->Initialize(*this);
  mSubSimpleMoveHandler = std::make_unique<PlayerBrainHandleSimpleMove>();
  mSubSimpleMoveHandler->Initialize(*this);
  mSubSearchItemHandler = std::make_unique<PlayerBrainHandleSearchItem>();
  mSubSearchItemHandler->Initialize(*this);
  mSubAttackZombieHandler = std::make_unique<PlayerBrainHandleAttackZombie>();
  mSubAttackZombieHandler->Initialize(*this);
  mBeatenHandler = std::make_unique<PlayerBeatenHandler>();
  mBeatenHandler->Initialize(*this);

  QuillframeFacade::NOTIFY().AddListener(NotifyConfig::IN_GAME_NOTIFY_PLAYER_DIED, this, &PlayerBrainBD::OnPlayerDied);
  mListening = true;

  // Pushed last and without caching, so the stack holds only this weapon change when setup ends
  // and the first OnUpdate gives Success.
  auto weapon = std::make_shared<PlayerCommandArgBD>();
  weapon->commandType = PlayerCommandArgBD::COMMAND_TYPE::CHANGE_WEAPON;
  PushNewCommand(weapon, false);
}

void PlayerBrainBD::PushNewCommand(CommandPtr newCommand, bool isCaheRuningCommand) {
  // Raised even for a null newCommand: such a push without caching empties the stack and still
  // makes the next OnUpdate succeed.
  mIsHaveNewCommand = true;
  CommandPtr resumed = isCaheRuningCommand ? mCurrentCommand : nullptr;
  // A stagger during a stagger takes its place: the command the first one
  // interrupted (an attack, say) resumes after it instead of being dropped.
  if (resumed && newCommand && resumed->commandType == PlayerCommandArgBD::COMMAND_TYPE::BEATEN &&
      newCommand->commandType == PlayerCommandArgBD::COMMAND_TYPE::BEATEN) {
    // With attack A running, stagger B1 leaves [A, B1], and popping B1 leaves [A]. A second
    // stagger B2 now finds B1 running, takes A from the stack instead, and leaves [A, B2].
    resumed = mPlayerCommandStack.empty() ? nullptr : mPlayerCommandStack.back();
  }
  mPlayerCommandStack.clear();
  // The resumed command goes in first because the back of the vector is popped first.
  if (resumed) mPlayerCommandStack.push_back(std::move(resumed));
  if (newCommand) mPlayerCommandStack.push_back(std::move(newCommand));
}

PlayerBrainBD::CommandPtr PlayerBrainBD::PopAndRunNextCommand() {
  if (mPlayerCommandStack.empty()) {
    // Clearing the running command keeps a later caching push from bringing back one that has
    // already ended.
    mCurrentCommand = nullptr;
    return nullptr;
  }
  mCurrentCommand = mPlayerCommandStack.back();
  mPlayerCommandStack.pop_back();
  return mCurrentCommand;
}

TaskStatus PlayerBrainBD::OnUpdate() {
  if (!mIsHaveNewCommand) return TaskStatus::Failure;
  // The flag is consumed here, so several pushes between two updates give one Success, and only
  // the last push decides the stack.
  mIsHaveNewCommand = false;
  return TaskStatus::Success;
}

void PlayerBrainBD::OnPlayerDied() {
  // Input handlers are disposed before the body's object is destroyed, while the beaten handler
  // and the death listener stay until DisposeAll.
  DisposeInputHandlers();
  if (bodyObjectHolder != nullptr) eng::Destroy(&bodyObjectHolder->gameObject());
}

void PlayerBrainBD::DisposeInputHandlers() {
  // The handlers stay allocated after Dispose, so the same one can be disposed again: on death, on
  // reset and in the destructor.
  if (mSubChangeWeaponHandler) mSubChangeWeaponHandler->Dispose();
  if (mSubEadhEatOrThrowItemHandler) mSubEadhEatOrThrowItemHandler->Dispose();
  if (mSubVoPropertyChangeHandler) mSubVoPropertyChangeHandler->Dispose();
  if (mSubSimpleMoveHandler) mSubSimpleMoveHandler->Dispose();
  if (mSubSearchItemHandler) mSubSearchItemHandler->Dispose();
  if (mSubAttackZombieHandler) mSubAttackZombieHandler->Dispose();
}

// A tree dropped without a death (scene teardown, a replaced asset) takes
// its listeners with it, so the bus never calls into a freed brain.
void PlayerBrainBD::DisposeAll(bool treeAlive) {
  DisposeInputHandlers();
  if (mBeatenHandler && treeAlive) mBeatenHandler->Unregister();
  // The facade may already be gone at teardown, so it is checked before NOTIFY() is used. Clearing
  // mListening afterwards keeps the destructor from removing the listener again after a reset.
  if (mListening && QuillframeFacade::IsCreated()) {
    QuillframeFacade::NOTIFY().RemoveListener(NotifyConfig::IN_GAME_NOTIFY_PLAYER_DIED, this,
                                              &PlayerBrainBD::OnPlayerDied);
  }
  mListening = false;
}
