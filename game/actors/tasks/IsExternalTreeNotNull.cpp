/*
 * Tells a real sub-tree from an empty value or the dummy tree, by path and then by asset.
 */
#include "game/actors/tasks/IsExternalTreeNotNull.h"

#include "game/framework/QFResource.h"

using eng::bt::TaskStatus;

void IsExternalTreeNotNull::OnAwake() {
  mDummy = QFResource::Current().GetRes<eng::bt::BehaviorTreeAsset>(eng::bt::BehaviorTreeAsset::DUMMY_PATH);
}

TaskStatus IsExternalTreeNotNull::OnUpdate() {
  const eng::bt::ExternalTree* value = tree.Get();
  if (value == nullptr || eng::bt::IsEmptyValue(*value)) return TaskStatus::Failure;
  if (value->path == eng::bt::BehaviorTreeAsset::DUMMY_PATH) return TaskStatus::Failure;
  // Catches the dummy asset held under another path; the mDummy test keeps two null assets from
  // matching.
  if (mDummy && value->asset == mDummy) return TaskStatus::Failure;
  return TaskStatus::Success;
}
