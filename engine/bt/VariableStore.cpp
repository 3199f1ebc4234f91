/*
 * Owns the variables by name and copies a store by cloning each one, so no two stores share a
 * variable.
 */
#include "engine/bt/VariableStore.h"

namespace eng::bt {

VariableStore::VariableStore(const VariableStore& other) { AddMissing(other); }

VariableStore& VariableStore::operator=(const VariableStore& other) {
  if (this != &other) {
    // Destroys the old variables, so pointers from an earlier Find end here; on self-assignment it
    // would empty the source too.
    mVariables.clear();
    AddMissing(other);
  }
  return *this;
}

VariableBase* VariableStore::Find(std::string_view name) const {
  auto it = mVariables.find(name);
  return it == mVariables.end() ? nullptr : it->second.get();
}

VariableBase* VariableStore::Add(std::string name, std::unique_ptr<VariableBase> variable) {
  // A taken name keeps its variable, and the one passed in is destroyed.
  auto [it, added] = mVariables.try_emplace(std::move(name), nullptr);
  if (added) it->second = std::move(variable);
  return it->second.get();
}

void VariableStore::AddMissing(const VariableStore& other) {
  for (const auto& [name, variable] : other.mVariables) {
    if (mVariables.find(name) == mVariables.end()) mVariables.emplace(name, variable->Clone());
  }
}

std::vector<std::string> VariableStore::Names() const {
  std::vector<std::string> out;
  for (const auto& entry : mVariables) out.push_back(entry.first);
  return out;
}

}  // namespace eng::bt
