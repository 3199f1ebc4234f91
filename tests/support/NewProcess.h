#pragma once

namespace zs::test {

// Puts the engine back in the state of a freshly started process: the
// runtime (objects, scenes, systems, time, layer names), the random source,
// the log hooks, the preferences (unsaved changes are dropped) and the
// save store's cached keys.
void ResetEngineForNewProcess();

}  // namespace zs::test
