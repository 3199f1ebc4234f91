#pragma once

#include "engine/core/Handle.h"
#include "game/vault/dialogs/VaultDialogBasic.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
class PowerLevelItem;

// "VaultPowerRoomDialog", opened without arguments: the power room's level,
// output per hour and capacity, and below the top level the price of the
// next level with the level-up button (1026).
//
// Template fields: "t_title", "t_outHour", "t_capacity", "t_need", "t_btn",
// "g_canUp".
class VaultPowerRoomDialog : public VaultDialogBasic {
 public:
  eng::Handle<eng::Text> t_title;
  eng::Handle<eng::Text> t_outHour;
  eng::Handle<eng::Text> t_capacity;
  eng::Handle<eng::Text> t_need;
  eng::Handle<eng::Text> t_btn;
  eng::Handle<eng::GameObject> g_canUp;
  const PowerLevelItem* item = nullptr;  // the current level's row, set when shown

  void OnShow() override;
  void OnClickOkBtn() override;

 protected:
  void ReadVaultFields(const eng::PrefabFields& fields) override;
};
