#pragma once

#include "engine/bt/BehaviorTreeAsset.h"
#include "engine/bt/Decorator.h"
#include "engine/bt/ExternalTree.h"
#include "engine/bt/Shared.h"

#include <memory>

namespace eng::bt {

// Runs the tree held by the variable externalTree as its one child, or the
// empty tree "BD/Dummy" when the variable is unset. The sub-tree is built
// and woken when the task starts with a tree other than last time, so a
// variable changed at run time takes effect at the task's next start; its
// shared fields use this instance's variables. An empty sub-tree gives
// Inactive; a sub-tree that cannot be loaded or built gives Failure.
class ExternalBehaviorTree : public Decorator {
 public:
  Shared<ExternalTree> externalTree;

  // The asset of the sub-tree built last (null before the first start).
  const std::shared_ptr<BehaviorTreeAsset>& current() const { return mCurrent; }

  void OnStart() override;
  TaskStatus Decorate(TaskStatus status) override;
  void OnReset() override;

 private:
  std::shared_ptr<BehaviorTreeAsset> mCurrent;
  bool mChosen = false;   // mCurrent was chosen at a start
  bool mMissing = false;  // the chosen tree could not be loaded or built
};

}  // namespace eng::bt
