#pragma once

#include <functional>

namespace zs::test {

// Runs eng::Runtime frames of 1/60 s, with a short real sleep between them so
// that sockets and server threads make progress, until done() is true. False
// when maxSeconds of wall-clock time pass first.
bool StepUntil(const std::function<bool()>& done, double maxSeconds = 10.0);

}  // namespace zs::test
