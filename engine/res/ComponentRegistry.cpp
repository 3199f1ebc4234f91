/*
 * Maps names to factories that make components. Registration fills one shared table, and creation
 * and lookups read it, so a type must be registered before a template that names it is loaded. The
 * first registration of a name wins.
 */
#include "engine/res/ComponentRegistry.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <map>

namespace eng {

namespace {

struct Entry {
  std::type_index type;
  ComponentRegistry::Factory factory;
};

// A function-local static is built on first use, so registration works even during static
// initialisation. std::less<> lets a string_view be looked up without making a string.
std::map<std::string, Entry, std::less<>>& Table() {
  static std::map<std::string, Entry, std::less<>> table;
  return table;
}

}  // namespace

bool ComponentRegistry::Register(std::string name, std::type_index type, Factory factory) {
  if (name.empty() || factory == nullptr) {
    Log::Error("ComponentRegistry: a component type needs a name and a factory");
    return false;
  }
  auto& table = Table();
  if (auto it = table.find(name); it != table.end()) {
    // Repeating a registration counts as success, so it can run more than once.
    if (it->second.type == type) return true;
    Log::Error(fmt::format("ComponentRegistry: \"{}\" is already registered for another type ({}); keeping it",
                           name, it->second.type.name()));
    return false;
  }
  table.emplace(std::move(name), Entry{type, factory});
  return true;
}

bool ComponentRegistry::Has(std::string_view name) { return Table().find(name) != Table().end(); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
  auto it = Table().find(name);
  if (it == Table().end()) {
    Log::Error(fmt::format("ComponentRegistry: unknown component type \"{}\"", name));
    return nullptr;
  }
  return it->second.factory();
}

std::string ComponentRegistry::NameOf(const Component& component) {
  // Searches by the object's exact dynamic type, so a class derived from a registered one is not
  // matched. If a type has several names, the alphabetically first is returned.
  std::type_index type = typeid(component);
  for (const auto& [name, entry] : Table()) {
    if (entry.type == type) return name;
  }
  return {};
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> out;
  for (const auto& entry : Table()) out.push_back(entry.first);
  return out;
}

}  // namespace eng
