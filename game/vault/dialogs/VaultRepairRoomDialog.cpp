/*
 * Describes a room and unlocks it for power. OnShow stores the room id and its table row, which
 * IsOpen and OnClickOkBtn work from later, so it has to run first. Whether the room is open is
 * asked of the room manager each time, not remembered. On status 0 the reply's callback opens the
 * lock on the room itself, then the dialog closes whatever the status.
 */
#include "game/vault/dialogs/VaultRepairRoomDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/config/VaultPowerConfig.h"
#include "game/data/config/VaultRoomConfig.h"
#include "game/data/rules/RuleText.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/vault/VaultNetWork.h"
#include "game/vault/VaultRoom.h"
#include "game/vault/VaultRoomManager.h"
#include "game/vault/VaultSceneManager.h"
#include "game/vault/dialogs/VaultDialogUtils.h"

#include <string>

namespace {

using U = VaultDialogUtils;

// Null outside the vault or when the scene has no room manager.
VaultRoomManager* Rooms() {
  VaultSceneManager* scene = U::Scene();
  return scene ? scene->RoomManager.get() : nullptr;
}

}  // namespace

// Without a room manager the room counts as not open.
bool VaultRepairRoomDialog::IsOpen() const {
  VaultRoomManager* rooms = Rooms();
  return rooms != nullptr && rooms->RoomIsUnlock(mRoomId) == VaultRoom::LOCK_OPEN;
}

void VaultRepairRoomDialog::OnShow(const std::any& roomId) {
  // An argument that is not an int gives room id 0, and the lookups below go on with that.
  mRoomId = U::ReadRoomId(roomId, "VaultRepairRoomDialog");
  VaultRoomManager* rooms = Rooms();
  room = rooms ? rooms->GetRoom(mRoomId) : nullptr;
  const VaultRoomConfig& table = VaultRoomConfig::instance();
  roomData = table.GetRoomItem(mRoomId);
  U::SetText(t_roomName.get(), U::Text(table.GetRoomNameKey(mRoomId)));
  U::SetText(t_roomInfo.get(), U::Text(table.GetRoomInfo(mRoomId)));
  // Three cases show the description alone: the room is already open, it has no table row, or its
  // price is 0 or less.
  if (IsOpen() || roomData == nullptr || roomData->power <= 0) {
    U::SetText(t_textBtn.get(), U::Text("Button_OK"));
    U::SetActive(g_canRepair.get(), false);
    U::SetText(t_needCondition.get(), "");
    return;
  }
  // The dialog is reused for every room: a room with a price shows its price again.
  U::SetActive(g_canRepair.get(), true);
  U::SetText(t_needNum.get(), std::to_string(roomData->power));
  U::SetText(t_textBtn.get(), U::Text("Button_Fix"));
  // Looks up the power level that allows this room; a row with ID 3 puts 3 into the text. Without
  // such a row the condition is blanked, so that the text of a room shown earlier does not linger.
  const PowerLevelItem* level = VaultPowerConfig::instance().GetCanUndlockPowerLevel(mRoomId);
  U::SetText(t_needCondition.get(),
             level ? RuleText::FormatIndexed(U::Text("Tip_02"), {std::to_string(level->ID)}) : std::string());
}

void VaultRepairRoomDialog::OnClickOkBtn() {
  if (U::Busy()) return;
  if (IsOpen()) {
    Close();
    return;
  }
  // A missing row counts as price 0 to keep this check free of a null access; the check on
  // roomData below then stops the click before a request is sent.
  const int32_t price = roomData ? roomData->power : 0;
  if (U::Power() < price) {
    U::ShowError("Error_13");
    return;
  }
  if (roomData == nullptr) return;
  HoldForReply();
  eng::Handle<VaultRepairRoomDialog> self(this);
  // Copied out so that the callback needs neither the dialog nor its roomData, as the dialog may
  // be gone when the reply arrives.
  const int32_t id = roomData->ID;
  VaultNetWork::instance().RoomUnlockRequest(id, [self, id](const pb::HomeRoomUnlockResponse& reply) {
    U::SetPower(static_cast<int32_t>(reply.electric()));
    if (reply.status() == 0) {
      VaultRoomManager* rooms = Rooms();
      // The room is looked up again by id, because the scene may have changed or closed while the
      // request was under way.
      if (VaultRoom* unlocked = rooms ? rooms->GetRoom(id) : nullptr) unlocked->SetLockState(VaultRoom::LOCK_OPEN);
    }
    if (VaultRepairRoomDialog* dialog = self.get()) dialog->CloseAfterReply();
  });
}

void VaultRepairRoomDialog::ReadVaultFields(const eng::PrefabFields& fields) {
  t_roomName = U::ReadText(fields, "t_roomName");
  t_roomInfo = U::ReadText(fields, "t_roomInfo");
  t_needNum = U::ReadText(fields, "t_needNum");
  t_needCondition = U::ReadText(fields, "t_needCondition");
  t_textBtn = U::ReadText(fields, "t_textBtn");
  g_canRepair = U::ReadObject(fields, "g_canRepair");
}
