#pragma once

#include "engine/anim/StateMachineBehaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace eng {

// State behaviour types by the names controller files use. Filled once by the
// programs (the game registers its own types); lives for the whole process.
class StateMachineBehaviourRegistry {
 public:
  using Factory = std::unique_ptr<StateMachineBehaviour> (*)();

  // A second registration of a name with the same type is ignored; with
  // another type it is an error (logged) and the first one stays.
  template <class T>
  static bool Register(std::string name) {
    static_assert(std::is_base_of_v<StateMachineBehaviour, T>, "registered types are state behaviours");
    return Register(std::move(name), typeid(T),
                    []() -> std::unique_ptr<StateMachineBehaviour> { return std::make_unique<T>(); });
  }
  static bool Register(std::string name, std::type_index type, Factory factory);

  static bool Has(std::string_view name);
  // A new behaviour of the named type; null for an unknown name.
  static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
};

}  // namespace eng
