#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace eng {
class Component;
}

// The string-keyed event bus. A handler is an object and one of its member
// functions (or a free function) taking 0 to 3 arguments; every handler of a
// name must take the same argument types, checked at run time. Broadcast
// calls the handlers at once in registration order; LaterBroadcast delivers
// once at the end of the frame, however often it is asked for in that frame.
//
//   bus.AddListener(NotifyConfig::GAME_TAP_UI_WEAPON_ICON, this, &WeaponPanel::OnTapWeapon);
//   bus.Broadcast(NotifyConfig::GAME_TAP_UI_WEAPON_ICON, 2);
//   bus.RemoveListener(NotifyConfig::GAME_TAP_UI_WEAPON_ICON, this, &WeaponPanel::OnTapWeapon);
//
// Arguments are matched by their type with const and references removed; a
// string literal or char pointer travels as std::string. Other conversions do
// not happen: a double does not reach a float handler, so pass 1.5f, or name
// the types (bus.Broadcast<std::string, float>(name, text, 1.5)).
class QFNotification {
 public:
  // Handler parameters are taken by value or by const reference.
  template <class T>
  using ParamType = std::remove_cvref_t<T>;
  // What a broadcast argument of type T is delivered as.
  template <class T>
  using ArgType = std::conditional_t<std::is_same_v<std::decay_t<T>, const char*> ||
                                         std::is_same_v<std::decay_t<T>, char*>,
                                     std::string, std::remove_cvref_t<T>>;

  // The handler type of an event: the argument types in order.
  class HandlerType {
   public:
    template <class... A>
    static const HandlerType& Of() {
      static const HandlerType type(std::vector<std::type_index>{std::type_index(typeid(A))...});
      return type;
    }
    int arity() const { return static_cast<int>(mArgs.size()); }
    const std::vector<std::type_index>& args() const { return mArgs; }
    bool operator==(const HandlerType& other) const { return mArgs == other.mArgs; }
    // "QFNotificationCallback<int, string>"
    std::string ToString() const;

   private:
    explicit HandlerType(std::vector<std::type_index> args) : mArgs(std::move(args)) {}
    std::vector<std::type_index> mArgs;
  };

  // One type-erased argument. A borrowed argument points at the caller's value
  // and lives only for one synchronous call; a kept one owns a copy.
  class Arg {
   public:
    template <class T>
    static Arg Borrow(const T& value) {
      Arg arg(typeid(T), &value);
      if constexpr (std::is_copy_constructible_v<T>) arg.mCopy = &CopyOf<T>;
      return arg;
    }
    template <class T>
    static Arg Own(T value) {
      auto owned = std::make_shared<const T>(std::move(value));
      Arg arg(typeid(T), owned.get());
      arg.mOwner = std::move(owned);
      if constexpr (std::is_copy_constructible_v<T>) arg.mCopy = &CopyOf<T>;
      return arg;
    }
    std::type_index type() const { return mType; }
    const void* value() const { return mValue; }
    // An argument that owns its value (a copy when this one is borrowed).
    // Throws BroadcastException for a borrowed value that cannot be copied.
    Arg Kept() const;

   private:
    Arg(std::type_index type, const void* value) : mType(type), mValue(value) {}
    template <class T>
    static std::shared_ptr<const void> CopyOf(const void* value) {
      return std::make_shared<const T>(*static_cast<const T*>(value));
    }

    std::type_index mType;
    const void* mValue;
    std::shared_ptr<const void> mOwner;
    std::shared_ptr<const void> (*mCopy)(const void*) = nullptr;
  };

  // A registered handler. Two handlers are equal when they name the same
  // object and the same member function (or the same free function).
  class QFNotificationCallback {
   public:
    template <class Obj, class Method>
      requires std::is_member_function_pointer_v<Method>
    QFNotificationCallback(Obj* object, Method method) {
      using Traits = MethodTraits<Method>;
      using Class = typename Traits::Class;
      static_assert(std::is_base_of_v<Class, std::remove_const_t<Obj>>,
                    "the method must belong to the object's class");
      static_assert(!std::is_const_v<Obj> || Traits::isConst, "a const object needs a const method");
      using Ptr = std::conditional_t<Traits::isConst, const Class*, Class*>;
      Init<typename Traits::Args>(std::make_shared<const MemberTarget<Ptr, Method, typename Traits::Args>>(
          static_cast<Ptr>(object), method, LiveTokenOf(object)));
    }
    template <class... A>
    explicit QFNotificationCallback(void (*function)(A...)) {
      Init<std::tuple<A...>>(std::make_shared<const FunctionTarget<A...>>(function));
    }

    const HandlerType& type() const { return *mType; }
    int arity() const { return mType->arity(); }
    bool operator==(const QFNotificationCallback& other) const;
    // args holds arity() arguments of exactly type(). A handler whose object
    // (a scene object or component) is already destroyed is skipped.
    void Invoke(const Arg* args) const;

   private:
    template <class M>
    struct MethodTraits;
    template <class C, class... A>
    struct MethodTraits<void (C::*)(A...)> {
      using Class = C;
      using Args = std::tuple<A...>;
      static constexpr bool isConst = false;
    };
    template <class C, class... A>
    struct MethodTraits<void (C::*)(A...) const> : MethodTraits<void (C::*)(A...)> {
      static constexpr bool isConst = true;
    };
    template <class C, class... A>
    struct MethodTraits<void (C::*)(A...) noexcept> : MethodTraits<void (C::*)(A...)> {};
    template <class C, class... A>
    struct MethodTraits<void (C::*)(A...) const noexcept> : MethodTraits<void (C::*)(A...) const> {};

    struct Target {
      virtual ~Target() = default;
      virtual void Invoke(const Arg* args) const = 0;
      virtual bool Same(const Target& other) const = 0;
    };

    template <class T>
    static constexpr bool IsPlainParam =
        !std::is_reference_v<T> || std::is_const_v<std::remove_reference_t<T>>;
    template <class T>
    static const ParamType<T>& ArgValue(const Arg& arg) {
      return *static_cast<const ParamType<T>*>(arg.value());
    }

    template <class Ptr, class Method, class Args>
    struct MemberTarget;
    template <class Ptr, class Method, class... A>
    struct MemberTarget<Ptr, Method, std::tuple<A...>> final : Target {
      MemberTarget(Ptr o, Method m, std::shared_ptr<const eng::detail::LiveToken> t)
          : object(o), method(m), token(std::move(t)) {}
      void Invoke(const Arg* args) const override {
        if (token && !token->alive) return;
        CallWith(args, std::index_sequence_for<A...>{});
      }
      template <size_t... I>
      void CallWith([[maybe_unused]] const Arg* args, std::index_sequence<I...>) const {
        (object->*method)(ArgValue<A>(args[I])...);
      }
      bool Same(const Target& other) const override {
        const auto* o = dynamic_cast<const MemberTarget*>(&other);
        return o && o->object == object && o->method == method;
      }
      Ptr object;
      Method method;
      std::shared_ptr<const eng::detail::LiveToken> token;
    };

    template <class... A>
    struct FunctionTarget final : Target {
      explicit FunctionTarget(void (*f)(A...)) : function(f) {}
      void Invoke(const Arg* args) const override { CallWith(args, std::index_sequence_for<A...>{}); }
      template <size_t... I>
      void CallWith([[maybe_unused]] const Arg* args, std::index_sequence<I...>) const {
        function(ArgValue<A>(args[I])...);
      }
      bool Same(const Target& other) const override {
        const auto* o = dynamic_cast<const FunctionTarget*>(&other);
        return o && o->function == function;
      }
      void (*function)(A...);
    };

    template <class Obj>
    static std::shared_ptr<const eng::detail::LiveToken> LiveTokenOf(Obj* object) {
      if constexpr (std::is_base_of_v<eng::Object, std::remove_const_t<Obj>>) {
        return object ? object->liveToken() : nullptr;
      } else {
        return nullptr;
      }
    }

    template <class Args>
    void Init(std::shared_ptr<const Target> target) {
      InitTypes(static_cast<Args*>(nullptr));
      mTarget = std::move(target);
    }
    template <class... A>
    void InitTypes(std::tuple<A...>*) {
      static_assert(sizeof...(A) <= 3, "handlers take at most 3 arguments");
      static_assert((IsPlainParam<A> && ...), "handler parameters are taken by value or by const reference");
      mType = &HandlerType::Of<ParamType<A>...>();
    }

    std::shared_ptr<const Target> mTarget;
    const HandlerType* mType = nullptr;
  };

  class ListenerException : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };
  class BroadcastException : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // host runs the end-of-frame deliveries; it may be set later. Without a live
  // host they are still delivered at the end of the frame, by a frame system.
  explicit QFNotification(eng::Component* host = nullptr);
  virtual ~QFNotification();
  QFNotification(const QFNotification&) = delete;
  QFNotification& operator=(const QFNotification&) = delete;

  void SetHost(eng::Component* host);

  // Throws ListenerException when the name's handlers take other argument types.
  virtual void AddListener(std::string_view name, const QFNotificationCallback& handler);
  // Removes the last registration equal to handler; silent for an unknown
  // name or a handler that is not registered. Throws ListenerException when
  // the name's handlers take other argument types.
  virtual void RemoveListener(std::string_view name, const QFNotificationCallback& handler);

  // Throws BroadcastException when the name's handlers take other argument
  // types; silent for a name without handlers. A handler that throws ends the
  // broadcast. Handlers added or removed during it do not change who it reaches.
  virtual void Broadcast(std::string_view name);
  virtual void Broadcast(std::string_view name, const Arg& a1);
  virtual void Broadcast(std::string_view name, const Arg& a1, const Arg& a2);
  virtual void Broadcast(std::string_view name, const Arg& a1, const Arg& a2, const Arg& a3);

  // Delivers at the end of the current frame with the arguments of the first
  // call; further calls for the name are dropped until that delivery is done.
  virtual void LaterBroadcast(std::string_view name);
  virtual void LaterBroadcast(std::string_view name, const Arg& a1);
  virtual void LaterBroadcast(std::string_view name, const Arg& a1, const Arg& a2);
  virtual void LaterBroadcast(std::string_view name, const Arg& a1, const Arg& a2, const Arg& a3);

  template <class Obj, class Method>
    requires std::is_member_function_pointer_v<Method>
  void AddListener(std::string_view name, Obj* object, Method method) {
    AddListener(name, QFNotificationCallback(object, method));
  }
  template <class... A>
  void AddListener(std::string_view name, void (*function)(A...)) {
    AddListener(name, QFNotificationCallback(function));
  }
  template <class Obj, class Method>
    requires std::is_member_function_pointer_v<Method>
  void RemoveListener(std::string_view name, Obj* object, Method method) {
    RemoveListener(name, QFNotificationCallback(object, method));
  }
  template <class... A>
  void RemoveListener(std::string_view name, void (*function)(A...)) {
    RemoveListener(name, QFNotificationCallback(function));
  }

  template <class A1>
  void Broadcast(std::string_view name, const A1& a1) {
    const ArgType<A1>& v1 = a1;
    Broadcast(name, Arg::Borrow(v1));
  }
  template <class A1, class A2>
  void Broadcast(std::string_view name, const A1& a1, const A2& a2) {
    const ArgType<A1>& v1 = a1;
    const ArgType<A2>& v2 = a2;
    Broadcast(name, Arg::Borrow(v1), Arg::Borrow(v2));
  }
  template <class A1, class A2, class A3>
  void Broadcast(std::string_view name, const A1& a1, const A2& a2, const A3& a3) {
    const ArgType<A1>& v1 = a1;
    const ArgType<A2>& v2 = a2;
    const ArgType<A3>& v3 = a3;
    Broadcast(name, Arg::Borrow(v1), Arg::Borrow(v2), Arg::Borrow(v3));
  }
  template <class A1>
  void LaterBroadcast(std::string_view name, const A1& a1) {
    static_assert(std::is_copy_constructible_v<ArgType<A1>>, "later broadcasts keep a copy of their arguments");
    const ArgType<A1>& v1 = a1;
    LaterBroadcast(name, Arg::Borrow(v1));
  }
  template <class A1, class A2>
  void LaterBroadcast(std::string_view name, const A1& a1, const A2& a2) {
    static_assert(std::is_copy_constructible_v<ArgType<A1>> && std::is_copy_constructible_v<ArgType<A2>>,
                  "later broadcasts keep a copy of their arguments");
    const ArgType<A1>& v1 = a1;
    const ArgType<A2>& v2 = a2;
    LaterBroadcast(name, Arg::Borrow(v1), Arg::Borrow(v2));
  }
  template <class A1, class A2, class A3>
  void LaterBroadcast(std::string_view name, const A1& a1, const A2& a2, const A3& a3) {
    static_assert(std::is_copy_constructible_v<ArgType<A1>> && std::is_copy_constructible_v<ArgType<A2>> &&
                      std::is_copy_constructible_v<ArgType<A3>>,
                  "later broadcasts keep a copy of their arguments");
    const ArgType<A1>& v1 = a1;
    const ArgType<A2>& v2 = a2;
    const ArgType<A3>& v3 = a3;
    LaterBroadcast(name, Arg::Borrow(v1), Arg::Borrow(v2), Arg::Borrow(v3));
  }

  // Drops the handlers of every name not marked permanent. Pending end-of-frame
  // deliveries stay and reach whoever listens by then.
  void Cleanup();
  void MarkAsPermanent(std::string_view name);
  // Debug dump of every name and its handler type to the information log.
  void PrintEventTable() const;

  // Inspection (tests, debugging).
  bool HasEvent(std::string_view name) const;
  int GetListenerCount(std::string_view name) const;
  bool IsLaterBroadcastPending(std::string_view name) const;

 private:
  struct Entry;
  struct State;

  void Deliver(std::string_view name, const Arg* args, int count);
  void StartLaterBroadcast(std::string_view name, std::vector<Arg> args);

  // Shared with the end-of-frame deliveries, which may outlive the bus.
  std::shared_ptr<State> mState;
  eng::Handle<eng::Component> mb;
};
