#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string>
#include <string_view>

// Finding the parts of interface objects by child path (names joined by "/").
// A miss logs an error naming the path and gives null.
class QFGUIHelper {
 public:
  static eng::Transform* QFGetChildTransform(const eng::Transform* target, std::string_view childPath);
  static eng::Transform* QFGetChildTransform(const eng::GameObject* target, std::string_view childPath);

  static eng::GameObject* QFGetChildGameObject(const eng::Transform* target, std::string_view childPath);
  static eng::GameObject* QFGetChildGameObject(const eng::GameObject* target, std::string_view childPath);

  template <class T>
  static T* QFGetChildComponent(const eng::Transform* target, std::string_view childPath) {
    eng::Transform* child = FindChild(target, childPath);
    if (child == nullptr) {
      LogMiss("9WfeKg9f", childPath);
      return nullptr;
    }
    T* component = child->gameObject().GetComponent<T>();
    if (component == nullptr) LogMiss("M9r3SzYO", childPath);
    return component;
  }
  template <class T>
  static T* QFGetChildComponent(const eng::GameObject* target, std::string_view childPath) {
    return QFGetChildComponent<T>(target ? &target->transform() : nullptr, childPath);
  }

 private:
  static eng::Transform* FindChild(const eng::Transform* target, std::string_view childPath);
  static void LogMiss(std::string_view code, std::string_view childPath);
};
