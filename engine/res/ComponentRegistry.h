#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace eng {

// Component types by the names object templates use ("SpriteRenderer").
// Each service registers its types from its own Register...Components()
// function; the table lives for the whole process (Runtime::Reset keeps it).
class ComponentRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  // A second registration of a name with the same type is ignored; with
  // another type it is an error (logged) and the first one stays. Returns
  // whether name now makes a T.
  template <class T>
  static bool Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "registered types are components");
    static_assert(std::is_default_constructible_v<T>, "registered components need a default constructor");
    return Register(std::move(name), typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
  }
  static bool Register(std::string name, std::type_index type, Factory factory);

  static bool Has(std::string_view name);
  // A new component of the named type; null (logged) for an unknown name.
  static std::unique_ptr<Component> Create(std::string_view name);
  // The registered name of a component's type; "" when not registered.
  static std::string NameOf(const Component& component);
  // Every registered name, sorted.
  static std::vector<std::string> Names();
};

}  // namespace eng
