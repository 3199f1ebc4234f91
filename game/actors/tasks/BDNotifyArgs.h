#pragma once

#include <any>
#include <optional>
#include <typeindex>

namespace eng::bt {
class VariableBase;
}

// Tree variable values as the bus's plain-object arguments (std::any), for
// the event tasks that also broadcast on the bus. The engine's variable types
// and the hit record are known; game types add themselves with Register.
class BDNotifyArgs {
 public:
  template <class T>
  static void Register() {
    Register(typeid(T), [](const void* value) { return std::any(*static_cast<const T*>(value)); });
  }
  static void Register(std::type_index type, std::any (*convert)(const void* value));

  // Nullopt when the variable is empty or its type is not registered.
  static std::optional<std::any> ToAny(const eng::bt::VariableBase& variable);
};
