#pragma once

#include "engine/core/Handle.h"
#include "game/vault/dialogs/VaultDialogBasic.h"

namespace eng {
class Text;
}

// "VaultPowerRoomLevelUpDialog", opened without arguments by the level-up
// reply once the power level has been raised: output per hour and capacity
// of the level reached and of the level above it. At the top level, which has
// no row above, it shows the level left behind and the level reached.
//
// Template fields: "t_oldOutHour", "t_nextOutHour", "t_oldCapacity", "t_nexfCapacity".
class VaultPowerRoomLevelUpDialog : public VaultDialogBasic {
 public:
  eng::Handle<eng::Text> t_oldOutHour;
  eng::Handle<eng::Text> t_nextOutHour;
  eng::Handle<eng::Text> t_oldCapacity;
  eng::Handle<eng::Text> t_nexfCapacity;

  void OnShow() override;
  void OnClickOkBtn() override;

 protected:
  void ReadVaultFields(const eng::PrefabFields& fields) override;
};
