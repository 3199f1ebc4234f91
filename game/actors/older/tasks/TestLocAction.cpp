/*
 * Writes its integer parameter to the info log on each update.
 */
#include "game/actors/older/tasks/TestLocAction.h"

#include "engine/core/Log.h"

#include <string>

namespace older {

eng::bt::TaskStatus TestLocAction::OnUpdate() {
  eng::Log::Info(std::to_string(param.Value()));
  return eng::bt::TaskStatus::Success;
}

}  // namespace older
