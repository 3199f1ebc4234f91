/*
 * Turns a tree variable into a std::any by looking up its runtime type in a table of converter
 * functions. Each converter casts the untyped pointer back to its own type and copies the value,
 * so a table key and its converter must name the same type.
 */
#include "game/actors/tasks/BDNotifyArgs.h"

#include "engine/bt/Variable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/data/rules/HitInfoData.h"

#include <map>
#include <memory>
#include <string>

namespace {

using Converter = std::any (*)(const void* value);

template <class T>
std::any Convert(const void* value) {
  return std::any(*static_cast<const T*>(value));
}

// A function-local static is built on first use, so Register also works during the static
// initialisation of other files.
std::map<std::type_index, Converter>& Table() {
  static std::map<std::type_index, Converter> table{
      {typeid(bool), &Convert<bool>},
      {typeid(int), &Convert<int>},
      {typeid(float), &Convert<float>},
      {typeid(std::string), &Convert<std::string>},
      {typeid(eng::Vector2), &Convert<eng::Vector2>},
      {typeid(eng::Vector3), &Convert<eng::Vector3>},
      {typeid(eng::Handle<eng::GameObject>), &Convert<eng::Handle<eng::GameObject>>},
      {typeid(eng::Handle<eng::Transform>), &Convert<eng::Handle<eng::Transform>>},
      {typeid(std::shared_ptr<HitInfoData>), &Convert<std::shared_ptr<HitInfoData>>},
  };
  return table;
}

}  // namespace

// Registering a type again replaces its converter.
void BDNotifyArgs::Register(std::type_index type, std::any (*convert)(const void* value)) { Table()[type] = convert; }

std::optional<std::any> BDNotifyArgs::ToAny(const eng::bt::VariableBase& variable) {
  const void* value = variable.RawValue();
  if (value == nullptr || variable.IsEmpty()) return std::nullopt;
  // The match is on the exact type: a derived or convertible type needs its own entry.
  auto it = Table().find(variable.type());
  if (it == Table().end()) return std::nullopt;
  return it->second(value);
}
