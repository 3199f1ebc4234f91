#pragma once

namespace zs::test {

// Puts the engine back in the state of a freshly started process: the
// runtime (objects, scenes, systems, time, layer names), the random source and
// the log hooks.
void ResetEngineForNewProcess();

}  // namespace zs::test
