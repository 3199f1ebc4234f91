/*
 * Swaps the decorator's single child, at start time, for a sub-tree built from the chosen asset.
 * OnStart compares the wanted asset with the one chosen last and rebuilds only on a change.
 * Decorate then turns a lack of children into Failure or Inactive, depending on mMissing.
 */
#include "engine/bt/ExternalBehaviorTree.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/TreeRunner.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"

#include <fmt/format.h>

namespace eng::bt {

namespace {
// Sub-trees inside sub-trees deeper than this are taken for a tree that includes itself.
constexpr int MAX_NESTING = 16;

// Counts enclosing sub-tree tasks without the task itself, so a top-level one gives 0 and one
// inside 16 others is refused.
int Nesting(const Task& task) {
  int depth = 0;
  for (const ParentTask* p = task.parent(); p != nullptr; p = p->parent()) {
    if (dynamic_cast<const ExternalBehaviorTree*>(p) != nullptr) ++depth;
  }
  return depth;
}
}  // namespace

std::shared_ptr<BehaviorTreeAsset> ExternalTree::Resolve() const {
  if (asset || path.empty()) return asset;
  return Resources::Load<BehaviorTreeAsset>(path);
}

void ExternalBehaviorTree::OnStart() {
  std::shared_ptr<BehaviorTreeAsset> wanted;
  if (const ExternalTree* value = externalTree.Get(); value != nullptr && !IsEmptyValue(*value)) {
    wanted = value->Resolve();
  } else {
    wanted = Resources::Load<BehaviorTreeAsset>(BehaviorTreeAsset::DUMMY_PATH);
  }
  // mChosen is needed because a failed load leaves mCurrent null: a null wanted tree counts as
  // unchanged only after an earlier start.
  if (mChosen && wanted == mCurrent) return;
  mChosen = true;
  // The old tasks get OnReset while they still exist; ClearChildren destroys them.
  if (childCount() > 0) TreeRunner::ForEach(*child(0), [](Task& task) { task.OnReset(); });
  ClearChildren();
  mCurrent = wanted;
  mMissing = !wanted;
  if (!wanted || wanted->empty()) return;
  if (Nesting(*this) >= MAX_NESTING) {
    Log::Error(fmt::format("BehaviorTree: sub-tree {} nested more than {} deep; not run", wanted->source(), MAX_NESTING));
    mMissing = true;
    return;
  }
  std::unique_ptr<Task> root = tree().BuildSubtree(*wanted);
  if (!root) {
    mMissing = true;
    return;
  }
  AddChild(std::move(root));
}

TaskStatus ExternalBehaviorTree::Decorate(TaskStatus status) {
  if (childCount() == 0) return mMissing ? TaskStatus::Failure : TaskStatus::Inactive;
  return status;
}

void ExternalBehaviorTree::OnReset() {
  // The sub-tree's tasks get their own OnReset from the walk over the whole
  // tree, and are dropped with it.
  mCurrent.reset();
  mChosen = false;
  mMissing = false;
}

}  // namespace eng::bt
