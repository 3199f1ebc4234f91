#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string>
#include <string_view>

namespace eng {
class Text;
}

// Setting the texts of interface labels, and finding the parts of interface
// objects by child path (names joined by "/"). A miss logs an error naming
// the path and gives null.
class QFGUIHelper {
 public:
  // The label given, or the one on the object given (an error line when it
  // carries none). A null target does nothing.
  static void SetText(eng::Text* target, const std::string& text);
  static void SetText(const eng::GameObject* target, const std::string& text);
  static void SetText(const eng::Transform* target, const std::string& text);
  // SetText with the current table's text for the key.
  static void SetTextWithKey(eng::Text* target, const std::string& i18nKey);
  static void SetTextWithKey(const eng::GameObject* target, const std::string& i18nKey);
  static void SetTextWithKey(const eng::Transform* target, const std::string& i18nKey);

  // Every active graphic under the object, itself included: alpha 0 at once,
  // then a fade to alpha 1 over duration seconds after delay seconds, both on
  // game (scaled) time.
  static void QFFadeShow(const eng::GameObject* target, float duration, float delay);
  static void QFFadeShow(const eng::Transform* target, float duration, float delay);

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
