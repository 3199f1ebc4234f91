/*
 * Keeps a process-wide table from type names to the functions that make and read variables.
 * Register keeps names and types one to one, which is what lets NameOf turn a type back into a
 * single name.
 */
#include "engine/bt/VariableTypes.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace eng::bt {

namespace {

struct Entry {
  std::type_index type;
  VariableTypes::Maker maker;
  VariableTypes::Reader reader;
};

std::map<std::string, Entry, std::less<>>& Table() {
  // Built on first use, so types may be registered while other globals are still being
  // initialized.
  static std::map<std::string, Entry, std::less<>> table;
  return table;
}

}  // namespace

void VariableTypes::Register(std::string name, std::type_index type, Maker maker, Reader reader) {
  auto& table = Table();
  if (auto it = table.find(name); it != table.end()) {
    if (it->second.type == type) return;
    throw std::logic_error(fmt::format("bt::VariableTypes: \"{}\" is already registered for another type ({})", name,
                                       it->second.type.name()));
  }
  // The table is keyed by name, so finding a second name for the type takes a scan.
  for (const auto& [other, entry] : table) {
    if (entry.type == type) {
      throw std::logic_error(
          fmt::format("bt::VariableTypes: \"{}\" names a type already registered as \"{}\"", name, other));
    }
  }
  table.emplace(std::move(name), Entry{type, maker, reader});
}

bool VariableTypes::Has(std::string_view name) { return Table().find(name) != Table().end(); }

std::unique_ptr<VariableBase> VariableTypes::Make(std::string_view name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second.maker();
}

bool VariableTypes::Read(std::string_view name, VariableBase& variable, const FieldReader& value, std::string& error) {
  auto it = Table().find(name);
  if (it == Table().end()) return (error = fmt::format("unknown variable type \"{}\"", name), false);
  if (it->second.reader == nullptr) {
    return (error = fmt::format("a {} variable cannot be given a value in the asset", name), false);
  }
  // Readers made by the Register template cast without a check, so variable must be of the type
  // Make gives for this name.
  return it->second.reader(variable, value, error);
}

std::string VariableTypes::NameOf(std::type_index type) {
  for (const auto& [name, entry] : Table()) {
    if (entry.type == type) return name;
  }
  return type.name();
}

}  // namespace eng::bt
