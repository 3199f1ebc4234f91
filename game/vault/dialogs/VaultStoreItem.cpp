/*
 * Fills one storehouse row: a prop id becomes a sprite path and the held count becomes decimal
 * text.
 */
#include "game/vault/dialogs/VaultStoreItem.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"
#include "game/vault/dialogs/VaultDialogUtils.h"

// An empty id fails as well, and so does one with a dot, a slash or a space, so "a/b" never
// becomes part of a resource path in SetData.
bool VaultStoreItem::IsPlainId(std::string_view id) {
  if (id.empty()) return false;
  for (const char c : id) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!plain) return false;
  }
  return true;
}

void VaultStoreItem::SetData(const std::string& icon, int32_t cur) {
  if (eng::Image* picture = img_icon.get()) {
    if (IsPlainId(icon)) {
      picture->SetSprite(QuillframeFacade::RES().GetRes<eng::Sprite>("Img/Item/" + icon));
    } else {
      eng::Log::Warning("VaultStoreItem: the prop id \"" + icon + "\" names no picture");
      // Cleared explicitly, so that a row filled earlier does not keep the previous prop's picture
      // beside the new count.
      picture->SetSprite(nullptr);
    }
  }
  VaultDialogUtils::SetText(text_curNum.get(), std::to_string(cur));
}

void VaultStoreItem::ReadFields(const eng::PrefabFields& fields) {
  img_icon = VaultDialogUtils::ReadImage(fields, "img_icon");
  text_curNum = VaultDialogUtils::ReadText(fields, "text_curNum");
}
