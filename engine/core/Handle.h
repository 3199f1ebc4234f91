#pragma once

#include "engine/core/Object.h"

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace eng {

// A reference to an object that may be destroyed while the handle lives: the
// handle reads as null once its target is gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: implicit, like a pointer
  Handle(T* target)          // NOLINT: implicit, like a pointer
      : mPtr(target), mToken(target ? target->liveToken() : nullptr) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other)  // NOLINT: implicit upcast
      : Handle(static_cast<T*>(other.get())) {}

  T* get() const { return (mToken && mToken->alive) ? mPtr : nullptr; }
  T* operator->() const {
    T* p = get();
    assert(p && "dereferencing a dead handle");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    mPtr = nullptr;
    mToken.reset();
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

 private:
  T* mPtr = nullptr;
  std::shared_ptr<const detail::LiveToken> mToken;
};

// Downcast of a handle; null when the target is gone or of another type.
template <class T, class U>
Handle<T> HandleCast(const Handle<U>& h) {
  return Handle<T>(dynamic_cast<T*>(h.get()));
}

}  // namespace eng
