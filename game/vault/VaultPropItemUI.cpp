/*
 * Turns one need into a visible row: the icon id picks a sprite path and the two counts become
 * text, the held one coloured by comparison. ReadFields has to bind the three handles before
 * SetData can show anything, and an unbound widget is skipped.
 */
#include "game/vault/VaultPropItemUI.h"

#include "engine/core/Color.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Ids come from tables and the server; only plain names may become a path.
bool IsPlainId(const std::string& id) {
  if (id.empty()) return false;
  for (const char c : id) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!plain) return false;
  }
  return true;
}

}  // namespace

void VaultPropItemUI::SetData(const std::string& icon, int32_t cur, int32_t need) {
  if (eng::Image* image = img_icon.get()) {
    // Tested before the plain-id check, so "power_2" also gets the power picture.
    if (icon.find("power") != std::string::npos) {
      image->SetSpritePath("Img/Room/img_power");
    } else if (IsPlainId(icon)) {
      image->SetSpritePath("Img/Item/" + icon);
    } else {
      // An empty id, or one with a slash or dot, clears the picture a reused row may still show.
      image->SetSprite(nullptr);
    }
  }
  if (eng::Text* text = text_curNum.get()) {
    text->SetText(std::to_string(cur));
    // 4 of 5 is red, 5 of 5 white.
    text->SetColor(cur < need ? eng::Color{1.0f, 0.0f, 0.0f, 1.0f} : eng::Color::white());
  }
  if (eng::Text* text = text_needNum.get()) text->SetText(std::to_string(need));
}

void VaultPropItemUI::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("img_icon")) img_icon = fields.FindComponent<eng::Image>("img_icon", "Image");
  if (fields.Has("text_curNum")) text_curNum = fields.FindComponent<eng::Text>("text_curNum", "Text");
  if (fields.Has("text_needNum")) text_needNum = fields.FindComponent<eng::Text>("text_needNum", "Text");
}
