#pragma once

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "game/vault/dialogs/VaultDialogBasic.h"

#include <cstdint>

namespace eng {
class Text;
}

// "VaultOpenBoxDialog", opened without arguments: the safe room's box of the
// next level, the hearts it asks for against the hearts held (red when
// short) and the coins it gives; OK exchanges (1032).
//
// Template fields: "text_boxName", "text_boxInfo", "text_curNum", "text_needNum".
class VaultOpenBoxDialog : public VaultDialogBasic {
 public:
  static constexpr eng::Color SHORT_COLOR = eng::Color::red();
  static constexpr eng::Color HELD_COLOR = eng::Color::white();

  eng::Handle<eng::Text> text_boxName;
  eng::Handle<eng::Text> text_boxInfo;
  eng::Handle<eng::Text> text_curNum;
  eng::Handle<eng::Text> text_needNum;

  void OnShow() override;
  void OnClickOkBtn() override;

 protected:
  void ReadVaultFields(const eng::PrefabFields& fields) override;

 private:
  bool mShort = false;  // the hearts held were below the need when shown
};
