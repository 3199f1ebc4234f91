#pragma once

#include "engine/bt/FieldCodec.h"
#include "engine/bt/Variable.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace eng::bt {

// Variable types by the names tree assets declare them with ("Int",
// "GameObject", or a game type such as "PlayerCommandArgBD"). The table lives
// for the whole process. Any copyable type can be registered; a type with a
// FieldCodec can also be given a value in the asset.
class VariableTypes {
 public:
  using Maker = std::unique_ptr<VariableBase> (*)();
  using Reader = bool (*)(VariableBase& variable, const FieldReader& value, std::string& error);

  // Throws std::logic_error when name is taken by another type, or the type
  // already has another name. Registering the same pair again is ignored.
  template <class T>
  static void Register(std::string name) {
    static_assert(std::is_copy_constructible_v<T>, "tree variables are copied per tree instance");
    Reader reader = nullptr;
    if constexpr (ReadableField<T>) {
      reader = [](VariableBase& variable, const FieldReader& value, std::string& error) {
        T v{};
        if (!FieldCodec<T>::Read(value, v, error)) return false;
        static_cast<Variable<T>&>(variable).Set(std::move(v));
        return true;
      };
    }
    Register(std::move(name), typeid(T), [] { return std::unique_ptr<VariableBase>(new Variable<T>()); }, reader);
  }
  static void Register(std::string name, std::type_index type, Maker maker, Reader reader);

  static bool Has(std::string_view name);
  // An empty variable of the named type; null when unknown.
  static std::unique_ptr<VariableBase> Make(std::string_view name);
  // Sets variable (of the named type) from value; false with error when it
  // does not fit or the type has no reader.
  static bool Read(std::string_view name, VariableBase& variable, const FieldReader& value, std::string& error);
  // The registered name of a type, else its compiler name.
  static std::string NameOf(std::type_index type);
};

}  // namespace eng::bt
