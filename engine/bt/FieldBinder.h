#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng::bt {

class Task;
class VariableBase;

// What a task field needs from the tree being built: the instance's shared
// variables, and references to other tasks of the same asset (resolved once
// every task exists).
class FieldBinder {
 public:
  virtual ~FieldBinder() = default;
  virtual VariableBase* FindVariable(std::string_view name) = 0;
  // assign gets the task whose "ref" is ref; it returns false with error set
  // when the task does not fit.
  virtual void ResolveTaskRef(std::string ref, std::function<bool(Task&, std::string& error)> assign) = 0;
};

}  // namespace eng::bt
