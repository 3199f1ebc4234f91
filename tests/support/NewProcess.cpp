#include "tests/support/NewProcess.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace zs::test {

void ResetEngineForNewProcess() {
  eng::Runtime::Reset();
  eng::Random::ResetSource();
  eng::Log::RemoveAllHooks();
}

}  // namespace zs::test
