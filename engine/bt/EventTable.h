#pragma once

#include "engine/bt/Variable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace eng::bt {

// One argument of an event: its type and the address of its value, valid
// while the event is delivered.
struct EventArg {
  std::type_index type;
  const void* value;
};

template <class T>
EventArg MakeEventArg(const T& value) {
  return EventArg{typeid(T), &value};
}

// The current value of a shared variable as an argument (it must not be empty).
inline EventArg VariableEventArg(const VariableBase& variable) {
  return EventArg{variable.type(), variable.RawValue()};
}

using EventHandlerId = uint64_t;

// Named events of one tree instance with 0 to 3 arguments of any type,
// delivered synchronously to the handlers registered under the name whose
// argument types are exactly the sent ones (others are skipped with a
// warning). Several handlers may share a name and run in registration order.
// During a delivery, a handler added is not called and a handler removed is
// not called any more. An event with no handler is lost.
class EventTable {
 public:
  EventTable();
  ~EventTable();
  EventTable(const EventTable&) = delete;
  EventTable& operator=(const EventTable&) = delete;

  // Handlers take their arguments by value or by const reference.
  template <class... A>
  EventHandlerId Add(std::string name, std::type_identity_t<std::function<void(A...)>> handler) {
    static_assert(sizeof...(A) <= 3, "events have at most three arguments");
    std::vector<std::type_index> types{std::type_index(typeid(std::decay_t<A>))...};
    Invoker invoke = [fn = std::move(handler)](const EventArg* args) {
      Call(fn, args, std::index_sequence_for<A...>{});
    };
    return AddErased(std::move(name), std::move(types), std::move(invoke));
  }
  // False when no such handler is registered (any more).
  bool Remove(EventHandlerId id);
  void Clear();

  template <class... A>
  void Send(std::string_view name, const A&... args) {
    static_assert(sizeof...(A) <= 3, "events have at most three arguments");
    std::array<EventArg, sizeof...(A)> erased{MakeEventArg(args)...};
    Send(name, std::span<const EventArg>(erased.data(), erased.size()));
  }
  void Send(std::string_view name, std::span<const EventArg> args);

  int HandlerCount(std::string_view name) const;

 private:
  using Invoker = std::function<void(const EventArg* args)>;
  struct Handler;

  template <class... A, size_t... I>
  static void Call(const std::function<void(A...)>& fn, const EventArg* args, std::index_sequence<I...>) {
    (void)args;
    fn(*static_cast<const std::decay_t<A>*>(args[I].value)...);
  }
  EventHandlerId AddErased(std::string name, std::vector<std::type_index> types, Invoker invoke);

  std::map<std::string, std::vector<std::shared_ptr<Handler>>, std::less<>> mHandlers;
  EventHandlerId mNextId = 1;
};

}  // namespace eng::bt
