/*
 * Maps task class names to their factories and field setters in one table shared by the whole
 * program. Add creates an entry and returns it so that AddField can fill it; Find and FindField
 * look things up, and Create calls the entry's factory. Bad registrations throw std::logic_error,
 * while a failed lookup gives null.
 */
#include "engine/bt/TaskRegistry.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace eng::bt {

struct TaskRegistry::TypeInfo {
  std::string name;
  std::type_index type;
  Factory factory;
  std::map<std::string, FieldSetter, std::less<>> fields;
};

namespace {

// The function-local static is built on first use, so registering during static initialisation
// does not depend on the order of source files.
std::map<std::string, std::unique_ptr<TaskRegistry::TypeInfo>, std::less<>>& Table() {
  static std::map<std::string, std::unique_ptr<TaskRegistry::TypeInfo>, std::less<>> table;
  return table;
}

}  // namespace

TaskRegistry::TypeInfo* TaskRegistry::Add(std::string name, std::type_index type, Factory factory) {
  if (name.empty()) throw std::logic_error("bt::RegisterTask: a task class needs a name");
  auto& table = Table();
  if (auto it = table.find(name); it != table.end()) {
    // Registering the same class again changes nothing; null means there is no new entry to add
    // fields to.
    if (it->second->type == type) return nullptr;
    throw std::logic_error(fmt::format("bt::RegisterTask: \"{}\" is already registered for another class ({})", name,
                                       it->second->type.name()));
  }
  auto info = std::make_unique<TypeInfo>(TypeInfo{name, type, factory, {}});
  // Taken before the move below; the entry stays where it is on the heap, so the pointer remains
  // valid.
  TypeInfo* raw = info.get();
  table.emplace(std::move(name), std::move(info));
  return raw;
}

void TaskRegistry::AddField(TypeInfo& info, std::string field, FieldSetter setter) {
  if (field.empty()) throw std::logic_error(fmt::format("bt::RegisterTask: {}: a field needs a name", info.name));
  // field is copied, not moved, because the error message still needs it. On a duplicate the first
  // setter stays in place.
  if (!info.fields.emplace(field, std::move(setter)).second) {
    throw std::logic_error(fmt::format("bt::RegisterTask: {}: field \"{}\" is declared twice", info.name, field));
  }
}

bool TaskRegistry::Has(std::string_view name) { return Table().find(name) != Table().end(); }

const TaskRegistry::TypeInfo* TaskRegistry::Find(std::string_view name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second.get();
}

std::unique_ptr<Task> TaskRegistry::Create(const TypeInfo& info) { return info.factory(); }

const TaskRegistry::FieldSetter* TaskRegistry::FindField(const TypeInfo& info, std::string_view field) {
  auto it = info.fields.find(field);
  return it == info.fields.end() ? nullptr : &it->second;
}

std::vector<std::string> TaskRegistry::Names() {
  std::vector<std::string> out;
  // The map is ordered by key, so the names come out sorted.
  for (const auto& entry : Table()) out.push_back(entry.first);
  return out;
}

}  // namespace eng::bt
