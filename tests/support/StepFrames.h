#pragma once

namespace zs::test {

// Runs n frames of dt real seconds each.
void StepFrames(int n, double dt = 1.0 / 60.0);

}  // namespace zs::test
