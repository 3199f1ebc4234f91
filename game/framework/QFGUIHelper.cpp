/*
 * Null-tolerant helpers for labels, fades and child lookups. The Transform overloads of the text
 * and fade calls hand over to the GameObject ones, and the key versions fetch the text before
 * calling SetText. The child lookups all go through FindChild and report a miss through LogMiss.
 */
#include "game/framework/QFGUIHelper.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/framework/QuillframeFacade.h"

void QFGUIHelper::SetText(eng::Text* target, const std::string& text) {
  if (target != nullptr) target->SetText(text);
}

void QFGUIHelper::SetText(const eng::GameObject* target, const std::string& text) {
  if (target == nullptr) return;
  eng::Text* label = target->GetComponent<eng::Text>();
  if (label == nullptr) {
    eng::Log::Error("QFGUIHelper.SetText: no label on " + target->name());
    return;
  }
  label->SetText(text);
}

void QFGUIHelper::SetText(const eng::Transform* target, const std::string& text) {
  // A null transform is passed on as a null object, so the GameObject overload's check covers
  // both.
  SetText(target ? &target->gameObject() : nullptr, text);
}

void QFGUIHelper::SetTextWithKey(eng::Text* target, const std::string& i18nKey) {
  // The key is looked up before the null check in SetText, so a missing key is logged even when
  // the target is null.
  SetText(target, QuillframeFacade::I18N().GetText(i18nKey));
}

void QFGUIHelper::SetTextWithKey(const eng::GameObject* target, const std::string& i18nKey) {
  SetText(target, QuillframeFacade::I18N().GetText(i18nKey));
}

void QFGUIHelper::SetTextWithKey(const eng::Transform* target, const std::string& i18nKey) {
  SetText(target, QuillframeFacade::I18N().GetText(i18nKey));
}

void QFGUIHelper::QFFadeShow(const eng::GameObject* target, float duration, float delay) {
  if (target == nullptr) return;
  for (eng::Graphic* graphic : target->GetComponentsInChildren<eng::Graphic>()) {
    eng::Color color = graphic->color();
    // Cleared before the tween is made, so the graphic stays invisible during the delay too; red,
    // green and blue are kept.
    color.a = 0.0f;
    graphic->SetColor(color);
    // The tween's callbacks run after this function has returned, so they capture a handle by
    // value instead of the loop's raw pointer.
    eng::Handle<eng::Graphic> handle(graphic);
    eng::Tweens::Fade(
        handle, [handle] { return handle->color(); }, [handle](const eng::Color& c) { handle->SetColor(c); }, 1.0f,
        duration)
        ->SetDelay(delay);
  }
}

void QFGUIHelper::QFFadeShow(const eng::Transform* target, float duration, float delay) {
  QFFadeShow(target ? &target->gameObject() : nullptr, duration, delay);
}

eng::Transform* QFGUIHelper::QFGetChildTransform(const eng::Transform* target, std::string_view childPath) {
  eng::Transform* child = FindChild(target, childPath);
  // Each kind of lookup logs its own code, so the error line tells which one missed.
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
  // A null target counts as a missing child, so callers log the path for it as well.
  return target ? target->Find(childPath) : nullptr;
}

void QFGUIHelper::LogMiss(std::string_view code, std::string_view childPath) {
  eng::Log::Error(std::string(code) + " : " + std::string(childPath));
}
