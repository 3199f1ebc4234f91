#pragma once

#include "engine/bt/FieldBinder.h"
#include "engine/bt/FieldCodec.h"
#include "engine/bt/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace eng::bt {

// Task classes by the names tree assets use. The table lives for the whole
// process. Registration problems are programming errors and throw
// std::logic_error at once: a name taken by another class, a field declared
// twice, a field of a type that cannot be read.
class TaskRegistry {
 public:
  using Factory = std::unique_ptr<Task> (*)();
  using FieldSetter = std::function<bool(Task& task, const FieldReader& value, FieldBinder& binder, std::string& error)>;

  struct TypeInfo;

  // Null when the same class is already registered under name (then nothing
  // more is to be declared).
  static TypeInfo* Add(std::string name, std::type_index type, Factory factory);
  static void AddField(TypeInfo& info, std::string field, FieldSetter setter);

  static bool Has(std::string_view name);
  static const TypeInfo* Find(std::string_view name);
  static std::unique_ptr<Task> Create(const TypeInfo& info);
  // Null when the task has no field of that name.
  static const FieldSetter* FindField(const TypeInfo& info, std::string_view field);
  static std::vector<std::string> Names();
};

// Fields of one task class, declared one per line after RegisterTask.
template <class T>
class TaskType {
 public:
  explicit TaskType(TaskRegistry::TypeInfo* info) : mInfo(info) {}

  // A member of T (or of a base of T) read from the asset member of the same
  // name under "fields": bool, numbers, strings, enums (numbers), vectors and
  // lists of these, Shared<V>, AnyShared and TaskRef<V>.
  template <class F, class B>
    requires std::is_base_of_v<B, T>
  TaskType& Field(std::string name, F B::*member) {
    if (mInfo == nullptr) return *this;  // the class was registered before
    if constexpr (requires(F& f, const FieldReader& r, FieldBinder& b, std::string& e) { f.ReadField(r, b, e); }) {
      TaskRegistry::AddField(*mInfo, std::move(name),
                             [member](Task& task, const FieldReader& value, FieldBinder& binder, std::string& error) {
                               return (static_cast<T&>(task).*member).ReadField(value, binder, error);
                             });
    } else {
      static_assert(ReadableField<F>, "this field type cannot be read from a tree asset");
      TaskRegistry::AddField(*mInfo, std::move(name),
                             [member](Task& task, const FieldReader& value, FieldBinder&, std::string& error) {
                               return FieldCodec<F>::Read(value, static_cast<T&>(task).*member, error);
                             });
    }
    return *this;
  }

 private:
  TaskRegistry::TypeInfo* mInfo;
};

// RegisterTask<MoveOrStopActorBD>("MoveOrStopActorBD").Field("isMove", &MoveOrStopActorBD::isMove);
template <class T>
TaskType<T> RegisterTask(std::string name) {
  static_assert(std::is_base_of_v<Task, T>, "registered types are tasks");
  static_assert(std::is_default_constructible_v<T>, "registered tasks need a default constructor");
  return TaskType<T>(TaskRegistry::Add(std::move(name), typeid(T), []() -> std::unique_ptr<Task> {
    return std::make_unique<T>();
  }));
}

}  // namespace eng::bt
