#pragma once

#include "engine/bt/Variable.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng::bt {

// A tree instance's shared variables by name. Variables are only ever added,
// so their addresses stay valid for the store's life.
class VariableStore {
 public:
  VariableStore() = default;
  // A deep copy: every value is copied.
  VariableStore(const VariableStore& other);
  VariableStore& operator=(const VariableStore& other);
  VariableStore(VariableStore&&) noexcept = default;
  VariableStore& operator=(VariableStore&&) noexcept = default;

  VariableBase* Find(std::string_view name) const;
  template <class T>
  Variable<T>* Find(std::string_view name) const {
    return dynamic_cast<Variable<T>*>(Find(name));
  }
  // Adds the variable unless the name is taken; returns the variable under that name.
  VariableBase* Add(std::string name, std::unique_ptr<VariableBase> variable);
  // Copies in every variable of other whose name is not taken yet.
  void AddMissing(const VariableStore& other);

  std::vector<std::string> Names() const;
  int size() const { return static_cast<int>(mVariables.size()); }

 private:
  std::map<std::string, std::unique_ptr<VariableBase>, std::less<>> mVariables;
};

}  // namespace eng::bt
