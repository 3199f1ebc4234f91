#pragma once

#include "engine/bt/FieldBinder.h"
#include "engine/bt/FieldReader.h"
#include "engine/bt/Task.h"

#include <string>

namespace eng::bt {

// A task field naming another task of the same asset by its "ref" (in the
// asset: "brain": "PlayerBrain"); null in the asset means none.
template <class T>
class TaskRef {
 public:
  T* get() const { return mTask; }
  T* operator->() const { return mTask; }
  explicit operator bool() const { return mTask != nullptr; }

  bool ReadField(const FieldReader& value, FieldBinder& binder, std::string& error) {
    if (value.IsNull()) return true;
    if (!value.IsString()) return (error = std::string("expected a task ref, found ") + value.typeName(), false);
    std::string ref = value.AsString();
    binder.ResolveTaskRef(ref, [this, ref](Task& task, std::string& err) {
      mTask = dynamic_cast<T*>(&task);
      if (mTask == nullptr) return (err = "task \"" + ref + "\" is a " + task.typeName() + " of another kind", false);
      return true;
    });
    return true;
  }

 private:
  T* mTask = nullptr;  // a task of the same tree instance
};

}  // namespace eng::bt
