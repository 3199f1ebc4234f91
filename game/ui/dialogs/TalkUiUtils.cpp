/*
 * Wraps common widget calls so that callers can pass the result of a handle's get() straight in
 * without testing it first.
 */
#include "game/ui/dialogs/TalkUiUtils.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/QFI18NManger.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"

void TalkUiUtils::ShowSprite(eng::Image* image, const std::string& path, bool nativeSize) {
  if (image == nullptr) return;
  image->SetSprite(QuillframeFacade::RES().GetRes<eng::Sprite>(path));
  // Without a sprite there is no native size to take, so a path that yields none leaves the
  // image's size alone.
  if (nativeSize && image->sprite()) image->SetNativeSize();
}

void TalkUiUtils::SetText(eng::Text* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

void TalkUiUtils::SetActive(eng::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

std::string TalkUiUtils::I18N(const std::string& key) { return QuillframeFacade::I18N().GetText(key); }
