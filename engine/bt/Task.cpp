/*
 * Holds the parts of Task that need the full BehaviorTree type; the object and transform come
 * through mTree, which must be set before they are requested.
 */
#include "engine/bt/Task.h"

#include "engine/bt/BehaviorTree.h"

namespace eng::bt {

const char* ToString(TaskStatus status) {
  switch (status) {
    case TaskStatus::Inactive: return "Inactive";
    case TaskStatus::Failure: return "Failure";
    case TaskStatus::Success: return "Success";
    case TaskStatus::Running: return "Running";
  }
  return "?";
}

Task::~Task() = default;

GameObject& Task::gameObject() const { return mTree->gameObject(); }
Transform& Task::transform() const { return mTree->transform(); }

}  // namespace eng::bt
