#include "game/vault/VaultPropItemUI.h"

#include "engine/core/Color.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void VaultPropItemUI::SetData(const std::string& icon, int32_t cur, int32_t need) {
  if (eng::Image* image = img_icon.get())
    image->SetSpritePath(icon.find("power") != std::string::npos ? "Img/Room/img_power" : "Img/Item/" + icon);
  if (eng::Text* text = text_curNum.get()) {
    text->SetText(std::to_string(cur));
    text->SetColor(cur < need ? eng::Color{1.0f, 0.0f, 0.0f, 1.0f} : eng::Color::white());
  }
  if (eng::Text* text = text_needNum.get()) text->SetText(std::to_string(need));
}

void VaultPropItemUI::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("img_icon")) img_icon = fields.FindComponent<eng::Image>("img_icon", "Image");
  if (fields.Has("text_curNum")) text_curNum = fields.FindComponent<eng::Text>("text_curNum", "Text");
  if (fields.Has("text_needNum")) text_needNum = fields.FindComponent<eng::Text>("text_needNum", "Text");
}
