/*
 * Maps names to a type and a factory in one table shared by registration, lookup and creation, so
 * a name must be registered before Create can build it.
 */
#include "engine/anim/StateMachineBehaviourRegistry.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <map>
#include <utility>

namespace eng {

namespace {

struct Entry {
  std::type_index type;
  StateMachineBehaviourRegistry::Factory factory;
};

// Built on the first call, so registrations made during static initialisation find a constructed
// table. std::less<> lets find take a string_view without building a string.
std::map<std::string, Entry, std::less<>>& Table() {
  static std::map<std::string, Entry, std::less<>> table;
  return table;
}

}  // namespace

bool StateMachineBehaviourRegistry::Register(std::string name, std::type_index type, Factory factory) {
  auto& table = Table();
  if (auto it = table.find(name); it != table.end()) {
    // The stored type tells a harmless repeat, which returns true, from a clash.
    if (it->second.type == type) return true;
    Log::Error(fmt::format("StateMachineBehaviourRegistry: \"{}\" is already registered for another type", name));
    return false;
  }
  table.emplace(std::move(name), Entry{type, factory});
  return true;
}

bool StateMachineBehaviourRegistry::Has(std::string_view name) { return Table().find(name) != Table().end(); }

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Create(std::string_view name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second.factory();
}

}  // namespace eng
