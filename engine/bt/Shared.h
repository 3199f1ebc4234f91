#pragma once

#include "engine/bt/FieldBinder.h"
#include "engine/bt/FieldCodec.h"
#include "engine/bt/Variable.h"
#include "engine/bt/VariableTypes.h"

#include <string>
#include <utility>

namespace eng::bt {

// A task field that reads and writes a shared variable of its tree instance.
// In the asset it is either {"var": "name"} (the instance's variable of that
// name, which must hold a T) or, for types with a FieldCodec, a literal value
// kept by the task alone. Unset and unbound it is empty.
template <class T>
class Shared {
 public:
  Shared() = default;
  explicit Shared(T value) { mLocal.Set(std::move(value)); }
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;

  // Bound to a named variable (else it holds a value of its own, or nothing).
  bool IsShared() const { return mBound != nullptr; }
  const std::string& name() const { return mName; }
  bool IsEmpty() const { return variable().IsEmpty(); }

  // Null when unset.
  T* Get() { return variable().Get(); }
  const T* Get() const { return variable().Get(); }
  T ValueOr(T fallback) const {
    const T* v = Get();
    return v ? *v : std::move(fallback);
  }
  // The value, or T{} when unset.
  T Value() const { return ValueOr(T{}); }
  void SetValue(T value) { variable().Set(std::move(value)); }
  void Clear() { variable().Clear(); }

  Variable<T>& variable() { return mBound ? *mBound : mLocal; }
  const Variable<T>& variable() const { return mBound ? *mBound : mLocal; }

  // Tree building.
  bool ReadField(const FieldReader& value, FieldBinder& binder, std::string& error) {
    if (value.IsObject() && value.HasMember("var") && value.size() == 1 && value.Member("var").IsString()) {
      std::string name = value.Member("var").AsString();
      VariableBase* found = binder.FindVariable(name);
      if (found == nullptr) return (error = "no variable \"" + name + "\" in this tree", false);
      auto* typed = dynamic_cast<Variable<T>*>(found);
      if (typed == nullptr) {
        error = "variable \"" + name + "\" holds " + VariableTypes::NameOf(found->type()) + ", the field needs " +
                VariableTypes::NameOf(typeid(T));
        return false;
      }
      mBound = typed;
      mName = std::move(name);
      return true;
    }
    if (value.IsNull()) return true;
    if constexpr (ReadableField<T>) {
      T v{};
      if (!FieldCodec<T>::Read(value, v, error)) {
        error += " (or {\"var\": name})";
        return false;
      }
      mLocal.Set(std::move(v));
      return true;
    } else {
      error = std::string("expected {\"var\": name}, found ") + value.typeName();
      return false;
    }
  }

 private:
  Variable<T>* mBound = nullptr;  // owned by the tree's variable store
  Variable<T> mLocal;
  std::string mName;
};

}  // namespace eng::bt
