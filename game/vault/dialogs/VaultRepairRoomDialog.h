#pragma once

#include "engine/core/Handle.h"
#include "game/vault/dialogs/VaultDialogBasic.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
class VaultRoom;
class VaultRoomItem;

// "VaultRepairRoomDialog", opened with a room id: the room's name and
// description and, for a closed room with a price, the power it costs and the
// power level that allows it; OK repairs (unlocks) it (1027).
//
// Template fields: "t_roomName", "t_roomInfo", "t_needNum", "t_needCondition",
// "t_textBtn", "g_canRepair".
class VaultRepairRoomDialog : public VaultDialogBasic {
 public:
  eng::Handle<eng::Text> t_roomName;
  eng::Handle<eng::Text> t_roomInfo;
  eng::Handle<eng::Text> t_needNum;
  eng::Handle<eng::Text> t_needCondition;
  eng::Handle<eng::Text> t_textBtn;
  eng::Handle<eng::GameObject> g_canRepair;
  eng::Handle<VaultRoom> room;
  const VaultRoomItem* roomData = nullptr;

  void OnShow(const std::any& roomId) override;
  void OnClickOkBtn() override;

 protected:
  void ReadVaultFields(const eng::PrefabFields& fields) override;

 private:
  bool IsOpen() const;
  int32_t mRoomId = 0;
};
