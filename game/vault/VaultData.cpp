/*
 * Each setter stores its value and redraws the matching label at once; a missing label is skipped.
 * Coins are not kept here but read from and written to the account record.
 */
#include "game/vault/VaultData.h"

#include "engine/res/PrefabFields.h"
#include "engine/ui/Text.h"
#include "game/data/records/AppVo.h"
#include "game/data/records/VoManger.h"

#include <string>

namespace {

void Show(const eng::Handle<eng::Text>& label, int32_t value) {
  if (eng::Text* text = label.get()) text->SetText(std::to_string(value));
}

}  // namespace

// Only coins have a known value this early; the other two labels keep their template text until a
// setter runs.
void VaultData::Start() { Show(Text_coin, Coin()); }

void VaultData::SetPower(int32_t value) {
  power = value;
  Show(Text_power, power);
}

void VaultData::SetHeart(int32_t value) {
  heart = value;
  Show(Text_heart, heart);
}

int32_t VaultData::Coin() const {
  const auto& appVo = VoManger::instance().appVo;
  return appVo ? appVo->coins : 0;
}

void VaultData::SetCoin(int32_t value) {
  if (const auto& appVo = VoManger::instance().appVo) appVo->coins = value;
  // Reads the value back, so without an account the label shows 0, not the value passed in.
  Show(Text_coin, Coin());
}

void VaultData::ReadFields(const eng::PrefabFields& fields) {
  if (fields.Has("Text_power")) Text_power = fields.FindComponent<eng::Text>("Text_power", "Text");
  if (fields.Has("Text_heart")) Text_heart = fields.FindComponent<eng::Text>("Text_heart", "Text");
  if (fields.Has("Text_coin")) Text_coin = fields.FindComponent<eng::Text>("Text_coin", "Text");
}
