/*
 * Shows the selection mark on a language entry only while its code exactly equals the current one;
 * the comparison is case-sensitive.
 */
#include "game/ui/dialogs/LanguageBtn.h"

#include "engine/core/GameObject.h"
#include "engine/res/PrefabFields.h"

void LanguageBtn::Refresh(const std::string& current) {
  if (eng::GameObject* mark = selectIcon.get()) mark->SetActive(current == language);
}

void LanguageBtn::ReadFields(const eng::PrefabFields& fields) {
  language = fields.GetString("language", language);
  if (fields.Has("selectIcon")) selectIcon = fields.FindObject("selectIcon");
}
