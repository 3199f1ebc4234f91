#pragma once

#include "engine/bt/Action.h"

#include <string>

class RealTaskActionBase;

// Runs the registered action named by id (see RealTaskFacade) in its tree.
class WrapTaskAction : public eng::bt::Action {
 public:
  static constexpr int TASK_INACTIVE = 1;
  static constexpr int TASK_FAILURE = 2;
  static constexpr int TASK_SUCCESS = 3;
  static constexpr int TASK_RUNNING = 4;

  std::string id;

  // Maps an action's status code to the tree's result; an unknown code is
  // logged and gives Failure.
  static eng::bt::TaskStatus ToTaskStatus(int code);

  void OnAwake() override;
  void OnStart() override;
  eng::bt::TaskStatus OnUpdate() override;

  RealTaskActionBase* action() const { return mActionTask; }

 private:
  RealTaskActionBase* mActionTask = nullptr;
};
