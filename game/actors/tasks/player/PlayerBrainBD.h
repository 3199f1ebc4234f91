#pragma once

#include "engine/bt/Conditional.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

class PlayerBeatenHandler;
class PlayerBrainHandleAttackZombie;
class PlayerBrainHandleChangeWeapon;
class PlayerBrainHandleEatOrThrowItem;
class PlayerBrainHandleSearchItem;
class PlayerBrainHandleSimpleMove;
class PlayerBrainHandleVoPropertyChange;
class PlayerCommandArgBD;
class PlayerObjectHolder;

// The player's command stack. Succeeds once on the tick after each push, so a
// tree that evaluates it as an aborting condition preempts the running
// command at once.
class PlayerBrainBD : public eng::bt::Conditional {
 public:
  using CommandPtr = std::shared_ptr<PlayerCommandArgBD>;

  PlayerBrainBD();
  ~PlayerBrainBD() override;

  // Drops every pending command; with isCaheRuningCommand the running one
  // goes back on the stack, then newCommand (if any) on top of it; a
  // stagger pushed during a stagger keeps the command beneath it instead.
  void PushNewCommand(CommandPtr newCommand, bool isCaheRuningCommand);
  // The top of the stack, now the running command; null when empty.
  CommandPtr PopAndRunNextCommand();

  const std::vector<CommandPtr>& commandStack() const { return mPlayerCommandStack; }
  const CommandPtr& runningCommand() const { return mCurrentCommand; }
  PlayerObjectHolder* holder() const { return bodyObjectHolder; }

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;
  void OnReset() override { DisposeAll(true); }

  eng::Handle<eng::GameObject> mLastClickObject;

 private:
  void OnPlayerDied();
  void DisposeInputHandlers();
  void DisposeAll(bool treeAlive);

  PlayerObjectHolder* bodyObjectHolder = nullptr;
  std::vector<CommandPtr> mPlayerCommandStack;
  bool mIsHaveNewCommand = false;
  CommandPtr mCurrentCommand;
  bool mListening = false;
  std::unique_ptr<PlayerBrainHandleChangeWeapon> mSubChangeWeaponHandler;
  std::unique_ptr<PlayerBrainHandleEatOrThrowItem> mSubEadhEatOrThrowItemHandler;
  std::unique_ptr<PlayerBrainHandleVoPropertyChange> mSubVoPropertyChangeHandler;
  std::unique_ptr<PlayerBrainHandleSimpleMove> mSubSimpleMoveHandler;
  std::unique_ptr<PlayerBrainHandleSearchItem> mSubSearchItemHandler;
  std::unique_ptr<PlayerBrainHandleAttackZombie> mSubAttackZombieHandler;
  std::unique_ptr<PlayerBeatenHandler> mBeatenHandler;
};
