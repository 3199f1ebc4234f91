/*
 * Lets an action registered under an id run as a tree task, by forwarding the tree's calls and
 * translating its integer status.
 */
#include "game/actors/tasks/player/WrapTaskAction.h"

#include "engine/core/Log.h"
#include "game/actors/player/RealTaskActionBase.h"
#include "game/actors/player/RealTaskFacade.h"

using eng::bt::TaskStatus;

TaskStatus WrapTaskAction::ToTaskStatus(int code) {
  switch (code) {
    case TASK_INACTIVE:
      return TaskStatus::Inactive;
    case TASK_FAILURE:
      return TaskStatus::Failure;
    case TASK_SUCCESS:
      return TaskStatus::Success;
    case TASK_RUNNING:
      return TaskStatus::Running;
    default:
      eng::Log::Error("rFepUIvmHWxwYlhT");
      return TaskStatus::Failure;
  }
}

void WrapTaskAction::OnAwake() {
  mActionTask = RealTaskFacade::instance().GetAction(id);
  if (mActionTask == nullptr) return;
  // Initialize comes before the action's own OnAwake, so the object, transform and task are
  // already handed over when that runs.
  mActionTask->Initialize(&gameObject(), &transform(), this);
  mActionTask->OnAwake();
}

void WrapTaskAction::OnStart() {
  if (mActionTask != nullptr) mActionTask->OnStart();
}

TaskStatus WrapTaskAction::OnUpdate() {
  // When no action was found for the id, OnAwake leaves the pointer null and each update fails.
  if (mActionTask == nullptr) return TaskStatus::Failure;
  return ToTaskStatus(mActionTask->OnUpdate());
}
