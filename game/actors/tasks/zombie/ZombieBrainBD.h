#pragma once

#include "engine/bt/Conditional.h"

#include <memory>
#include <vector>

class ZombieBeatenProxy;
class ZombieCommandArgBD;
class ZombieIdelDetectHandler;
class ZombieObjectHolder;

// Keeps the actor's command stack and guards the tree: a tick after one or
// more pushes succeeds once, so the running branch is dropped and the next
// command popped.
class ZombieBrainBD : public eng::bt::Conditional {
 public:
  using CommandPtr = std::shared_ptr<ZombieCommandArgBD>;

  ZombieBrainBD();
  ~ZombieBrainBD() override;

  void OnAwake() override;
  eng::bt::TaskStatus OnUpdate() override;

  // A null command is pushed like any other.
  void PushNewCommand(CommandPtr command);
  // The top command, or null when the stack is empty; kept as CurrentCommand.
  CommandPtr PopAndRunNextCommand();
  // Puts the running command back on top without interrupting the tree; used
  // by a branch that goes on with the same command next time.
  void KeepCurrentCommand();
  void CleanCommandStack() { mAllCommandStack.clear(); }

  const CommandPtr& CurrentCommand() const { return mCurrentCommand; }
  bool isHaveNewCommand() const { return mIsHaveNewCommand; }
  size_t stackSize() const { return mAllCommandStack.size(); }
  ZombieObjectHolder* objectHolder() const { return mObjectHolder; }

 protected:
  virtual void DoInitialize();

  std::unique_ptr<ZombieIdelDetectHandler> mIdelDetectHandler;

 private:
  bool mIsHaveNewCommand = false;
  CommandPtr mCurrentCommand;
  ZombieObjectHolder* mObjectHolder = nullptr;  // on the tree's own object
  std::vector<CommandPtr> mAllCommandStack;     // back is the top
  ZombieBeatenProxy* mBeatenHandler = nullptr;
};
