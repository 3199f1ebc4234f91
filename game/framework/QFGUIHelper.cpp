#include "game/framework/QFGUIHelper.h"

#include "engine/core/Log.h"

eng::Transform* QFGUIHelper::QFGetChildTransform(const eng::Transform* target, std::string_view childPath) {
  eng::Transform* child = FindChild(target, childPath);
  if (child == nullptr) LogMiss("1EQvxDFw", childPath);
  return child;
}

eng::Transform* QFGUIHelper::QFGetChildTransform(const eng::GameObject* target, std::string_view childPath) {
  return QFGetChildTransform(target ? &target->transform() : nullptr, childPath);
}

eng::GameObject* QFGUIHelper::QFGetChildGameObject(const eng::Transform* target, std::string_view childPath) {
  eng::Transform* child = FindChild(target, childPath);
  if (child == nullptr) {
    LogMiss("S0jzOwTP", childPath);
    return nullptr;
  }
  return &child->gameObject();
}

eng::GameObject* QFGUIHelper::QFGetChildGameObject(const eng::GameObject* target, std::string_view childPath) {
  return QFGetChildGameObject(target ? &target->transform() : nullptr, childPath);
}

eng::Transform* QFGUIHelper::FindChild(const eng::Transform* target, std::string_view childPath) {
  return target ? target->Find(childPath) : nullptr;
}

void QFGUIHelper::LogMiss(std::string_view code, std::string_view childPath) {
  eng::Log::Error(std::string(code) + " : " + std::string(childPath));
}
