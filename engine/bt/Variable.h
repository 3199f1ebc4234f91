#pragma once

#include "engine/core/Handle.h"

#include <memory>
#include <optional>
#include <typeindex>
#include <utility>

namespace eng::bt {

// A value that counts as empty although it is set: a handle whose target is gone.
template <class T>
bool IsEmptyValue(const T&) {
  return false;
}
template <class T>
bool IsEmptyValue(const Handle<T>& handle) {
  return !handle;
}

// One shared variable of a tree instance: a value of any copyable type, or
// empty. Copying a tree instance's variables copies each value with T's
// copy constructor.
class VariableBase {
 public:
  virtual ~VariableBase() = default;
  virtual std::unique_ptr<VariableBase> Clone() const = 0;
  virtual std::type_index type() const = 0;
  virtual bool IsEmpty() const = 0;
  virtual void Clear() = 0;
  // The value's address, null when unset; its type is type().
  virtual const void* RawValue() const = 0;
};

template <class T>
class Variable final : public VariableBase {
 public:
  Variable() = default;
  explicit Variable(T value) : mValue(std::move(value)) {}

  std::unique_ptr<VariableBase> Clone() const override { return std::make_unique<Variable<T>>(*this); }
  std::type_index type() const override { return typeid(T); }
  bool IsEmpty() const override { return !mValue || IsEmptyValue(*mValue); }
  void Clear() override { mValue.reset(); }
  const void* RawValue() const override { return mValue ? &*mValue : nullptr; }

  bool HasValue() const { return mValue.has_value(); }
  // Null when unset.
  T* Get() { return mValue ? &*mValue : nullptr; }
  const T* Get() const { return mValue ? &*mValue : nullptr; }
  void Set(T value) { mValue = std::move(value); }

 private:
  std::optional<T> mValue;
};

}  // namespace eng::bt
