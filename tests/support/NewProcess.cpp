/*
 * Resets the engine's process-wide state in one call. Log hooks go too, so a LogCapture needed
 * afterwards should be made after it.
 */
#include "tests/support/NewProcess.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"

namespace zs::test {

void ResetEngineForNewProcess() {
  eng::Runtime::Reset();
  eng::Random::ResetSource();
  eng::Log::RemoveAllHooks();
  eng::Preferences::ResetInstance();
  eng::SaveStore::ResetForTests();
}

}  // namespace zs::test
