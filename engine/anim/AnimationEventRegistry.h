#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace eng {

// The methods a clip event may call by name, per component type: a clip
// event {"function": "OnReceiveAnimationEvent", "int": 7} on an animator calls
// OnReceiveAnimationEvent(7) on every component of the animator's object whose
// type (or a base of it) registered that name. Registered once per program,
// like component types:
//
//   AnimationEventRegistry::Register<BDAnimationEventProxy>("OnReceiveAnimationEvent",
//                                                           &BDAnimationEventProxy::OnReceiveAnimationEvent);
class AnimationEventRegistry {
 public:
  using Invoker = std::function<void(Component& receiver, int value)>;
  using Matcher = bool (*)(const Component& component);

  // A second registration of the same name for the same type replaces the method.
  template <class T>
  static void Register(std::string name, void (T::*method)(int)) {
    static_assert(std::is_base_of_v<Component, T>, "clip events call methods of components");
    Register(
        std::move(name), typeid(T),
        [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; },
        [method](Component& receiver, int value) { (static_cast<T&>(receiver).*method)(value); });
  }
  static void Register(std::string name, std::type_index type, Matcher matches, Invoker call);

  // Calls the method named function on each component of object that
  // accepts it (at most once per component), in component order. Returns how
  // many components took the call. A method that throws is logged and the
  // other components still get the call.
  static int Send(GameObject& object, std::string_view function, int value);
  static bool IsRegistered(std::string_view function);
};

}  // namespace eng
