#pragma once

#include "engine/bt/FieldBinder.h"
#include "engine/bt/FieldReader.h"
#include "engine/bt/Variable.h"

#include <string>

namespace eng::bt {

// A task field bound to a shared variable of any type ({"var": "name"}), or
// to none.
class AnyShared {
 public:
  AnyShared() = default;
  AnyShared(const AnyShared&) = delete;
  AnyShared& operator=(const AnyShared&) = delete;

  // Null when bound to nothing.
  VariableBase* variable() const { return mBound; }
  const std::string& name() const { return mName; }
  bool IsNone() const { return mBound == nullptr; }
  bool IsEmpty() const { return mBound == nullptr || mBound->IsEmpty(); }

  bool ReadField(const FieldReader& value, FieldBinder& binder, std::string& error) {
    if (value.IsNull()) return true;
    if (!value.IsObject() || !value.HasMember("var") || !value.Member("var").IsString()) {
      return (error = std::string("expected {\"var\": name} or null, found ") + value.typeName(), false);
    }
    mName = value.Member("var").AsString();
    mBound = binder.FindVariable(mName);
    if (mBound == nullptr) return (error = "no variable \"" + mName + "\" in this tree", false);
    return true;
  }

 private:
  VariableBase* mBound = nullptr;
  std::string mName;
};

}  // namespace eng::bt
