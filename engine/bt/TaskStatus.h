#pragma once

namespace eng::bt {

// What a task's OnUpdate returns. Inactive is a finished result that is
// neither success nor failure: a sequence and a selector both go on past it.
enum class TaskStatus { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

// Which running branches a composite's conditional children may interrupt
// when their result changes (numbers as stored in tree assets).
enum class AbortType { None = 0, Self = 1, LowerPriority = 2, Both = 3 };

const char* ToString(TaskStatus status);

}  // namespace eng::bt
