/*
 * Links each child to its parent and tree, numbering it by the child count before it is stored.
 */
#include "engine/bt/ParentTask.h"

namespace eng::bt {

void ParentTask::AddChild(std::unique_ptr<Task> child) {
  child->mParent = this;
  child->mIndex = childCount();
  if (child->mTree == nullptr) child->mTree = mTree;
  mChildren.push_back(std::move(child));
}

void ParentTask::ClearChildren() { mChildren.clear(); }

}  // namespace eng::bt
