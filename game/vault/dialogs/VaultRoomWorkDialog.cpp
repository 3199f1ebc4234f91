/*
 * Shows what a room's job costs and how long it takes, and starts it with a free worker. OnShow
 * fills the labels and need rows and picks one of two views, ready to make or making; Update then
 * follows the room's own countdown and switches views when it starts or stops. OK checks the room,
 * a worker and the materials before sending the request. The reply's callback takes the used
 * items, sets the power, marks the room as working and sends a worker there.
 */
#include "game/vault/dialogs/VaultRoomWorkDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRenderer.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Prefab.h"
#include "engine/res/PrefabFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/VaultListText.h"
#include "game/data/config/VaultRoomConfig.h"
#include "game/framework/QFResource.h"
#include "game/framework/QuillframeFacade.h"
#include "game/net/proto/game_proto.pb.h"
#include "game/ui/dialogs/DialogUtils.h"
#include "game/vault/Countdown.h"
#include "game/vault/VaultGlobal.h"
#include "game/vault/VaultNetWork.h"
#include "game/vault/VaultPropItemUI.h"
#include "game/vault/VaultPropManager.h"
#include "game/vault/VaultRoom.h"
#include "game/vault/VaultRoomManager.h"
#include "game/vault/VaultSceneManager.h"
#include "game/vault/VaultWorkerAI.h"
#include "game/vault/dialogs/VaultDialogUtils.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

using U = VaultDialogUtils;

// Null if any link is missing: the room, its countdown or the countdown's label. Callers then show
// an empty text.
eng::TextRenderer* CountdownLabel(const VaultRoom* room) {
  Countdown* countdown = room ? room->countdown.get() : nullptr;
  return countdown ? countdown->text_countdown.get() : nullptr;
}

}  // namespace

void VaultRoomWorkDialog::RemoveAllNeedRows() { U::DestroyChildren(obj_needPanel.get()); }

void VaultRoomWorkDialog::OnShow(const std::any& roomId) {
  // AddNeedRows only appends, so rows from an earlier showing have to go first.
  RemoveAllNeedRows();
  const int32_t id = U::ReadRoomId(roomId, "VaultRoomWorkDialog");
  VaultSceneManager* scene = U::Scene();
  VaultRoomManager* rooms = scene ? scene->RoomManager.get() : nullptr;
  room = rooms ? rooms->GetRoom(id) : nullptr;
  roomData = VaultRoomConfig::instance().GetRoomItem(id);
  // The id completes the language keys: room 5 reads WorkName_5 and Work_5.
  const std::string key = std::to_string(id);
  U::SetText(text_workName.get(), U::Text("WorkName_" + key));
  U::SetText(text_workInfo.get(), U::Text("Work_" + key));
  if (roomData != nullptr) {
    // Integer division drops the rest: a time of 150 is shown as 2 minutes, 45 as 0.
    U::SetText(text_needTime.get(), std::to_string(roomData->time / 60) + U::Text("Common_minute"));
    if (eng::Image* picture = img_workPlatform.get()) {
      picture->SetSprite(QuillframeFacade::RES().GetRes<eng::Sprite>("Img/Room/" + roomData->icon));
    }
    AddNeedRows();
  }
  // Sets the view at once, so a room already at work does not first appear as ready to make.
  if (IsCountdownShown()) {
    ShowMaking();
  } else {
    ShowMake();
  }
}

// Builds one row per entry of the cost list, whose entries are parted by semicolons and hold an
// item id and a count parted by a comma: "a,2;b,5" gives a row for a with need 2 and one for b
// with need 5. An empty list gives no rows.
void VaultRoomWorkDialog::AddNeedRows() {
  eng::GameObject* panel = obj_needPanel.get();
  if (panel == nullptr || !prefab_propItem || roomData->expend.empty()) return;
  for (std::string_view entry : VaultListText::Split(roomData->expend, ';')) {
    const std::vector<std::string_view> pieces = VaultListText::Split(entry, ',');
    int32_t need = 0;
    // An entry without a count, or with one that cannot be read, is skipped and the rest still get
    // their rows.
    if (pieces.size() < 2 || !VaultListText::ReadInt(pieces[1], need)) continue;
    const std::string prop(pieces[0]);
    // Power is a counter of the vault, not a stocked item, so an id containing "power" is compared
    // with that counter and other ids with the item store.
    const int32_t held =
        prop.find("power") != std::string::npos ? U::Power() : VaultPropManager::instance().GetPropNum(prop);
    eng::GameObject* row = eng::Instantiate(*prefab_propItem, &panel->transform());
    VaultPropItemUI* cell = row ? row->GetComponent<VaultPropItemUI>() : nullptr;
    if (cell == nullptr) {
      eng::Log::Error("VaultRoomWorkDialog: the need row template has no VaultPropItemUI");
      if (row != nullptr) eng::Destroy(row);
      // The template is the same for every entry, so the next row would fail too: the useless row
      // is destroyed and the loop given up after one log line.
      return;
    }
    cell->SetData(prop, held, need);
  }
}

// An active countdown object on the room is what counts as a job in progress; the dialog keeps no
// flag of its own.
bool VaultRoomWorkDialog::IsCountdownShown() const {
  const Countdown* countdown = room ? room->countdown.get() : nullptr;
  return countdown != nullptr && countdown->gameObject().activeSelf();
}

void VaultRoomWorkDialog::ShowMaking() {
  if (eng::Button* button = btn_make.get()) button->SetInteractable(false);
  U::SetText(text_btn.get(), U::Text("Button_Making"));
  U::SetActive(obj_countdown.get(), true);
  const eng::TextRenderer* label = CountdownLabel(room.get());
  U::SetText(text_countdown.get(), label ? label->text() : std::string());
}

void VaultRoomWorkDialog::ShowMake() {
  if (eng::Button* button = btn_make.get()) button->SetInteractable(true);
  U::SetText(text_btn.get(), U::Text("Button_Make"));
  U::SetActive(obj_countdown.get(), false);
  U::SetText(text_countdown.get(), "");
}

void VaultRoomWorkDialog::Update() {
  eng::GameObject* counting = obj_countdown.get();
  // The dialog's own countdown panel records which view is up, so the views are switched only when
  // it disagrees with the room.
  const bool shown = counting != nullptr && counting->activeSelf();
  if (IsCountdownShown()) {
    if (!shown) ShowMaking();
    // Copied every frame while the job runs, so the dialog shows the same remaining time as the
    // label in the room.
    const eng::TextRenderer* label = CountdownLabel(room.get());
    U::SetText(text_countdown.get(), label ? label->text() : std::string());
  } else if (shown) {
    ShowMake();
  }
}

void VaultRoomWorkDialog::OnClickOkBtn() {
  if (U::Busy()) return;
  VaultSceneManager* scene = U::Scene();
  VaultRoom* target = room.get();
  if (scene == nullptr || target == nullptr || roomData == nullptr) return;
  // The room is asked directly here, independently of the button's state, so a job already running
  // is not ordered twice.
  if (target->IsWorking()) {
    U::ShowError("Error_14");
    return;
  }
  // A free worker is needed before the request, since its WorkerID is part of it.
  const VaultWorkerAI* worker = scene->GetNoWork();
  if (worker == nullptr) {
    U::ShowError("Error_12");
    return;
  }
  // The cost is checked against the vault's current power, not the amounts shown in the rows. A
  // refusal ends the click before the dialog is held.
  if (!VaultGlobal::Can(VaultRoomConfig::instance().GetNeedProp(roomData->ID), U::Power())) return;
  HoldForReply();
  eng::Handle<VaultRoomWorkDialog> self(this);
  // The room gets a handle of its own, apart from the dialog's: the job must still start in the
  // room that was ordered if the dialog is gone or shows another room by then.
  eng::Handle<VaultRoom> ordered(target);
  VaultNetWork::instance().RoomStartWorkRequest(
      roomData->ID, worker->WorkerID, [self, ordered](const pb::HomeRoomBeginResponse& reply) {
        VaultRoomWorkDialog* dialog = self.get();
        if (reply.status() == 0) {
          // What is taken from the store is the reply's list of used items, not the cost list
          // shown in the dialog.
          for (const pb::Item& item : reply.use_item()) {
            VaultPropManager::instance().RemoveProp(item.id(), static_cast<int32_t>(item.num()));
          }
          U::SetPower(static_cast<int32_t>(reply.electric()));
          if (VaultRoom* working = ordered.get()) {
            // The room is marked as working before the job is ordered and a worker sent, so
            // IsWorking already turns away another order.
            working->SetIsWorking(true);
            working->OrderJob();
            // The worker free now, which need not be the one the request named.
            if (VaultSceneManager* vault = U::Scene()) vault->HandleStartWorkCommand(working, WorkerCommand::goWork);
          }
          if (dialog != nullptr) {
            if (eng::Button* button = dialog->btn_make.get()) button->SetInteractable(false);
          }
        }
        // Outside the status check, so the dialog is also released and closed when the start was
        // refused.
        if (dialog != nullptr) dialog->CloseAfterReply();
      });
}

void VaultRoomWorkDialog::ReadVaultFields(const eng::PrefabFields& fields) {
  img_workPlatform = U::ReadImage(fields, "img_workPlatform");
  btn_make = U::ReadButton(fields, "btn_make");
  text_workName = U::ReadText(fields, "text_workName");
  text_workInfo = U::ReadText(fields, "text_workInfo");
  text_needTime = U::ReadText(fields, "text_needTime");
  text_countdown = U::ReadText(fields, "text_countdown");
  text_btn = U::ReadText(fields, "text_btn");
  obj_needPanel = U::ReadObject(fields, "obj_needPanel");
  obj_needTime = U::ReadObject(fields, "obj_needTime");
  obj_countdown = U::ReadObject(fields, "obj_countdown");
  prefab_propItem = DialogUtils::ReadCellTemplate(fields, "prefab_propItem");
  TotalTime = fields.GetInt("TotalTime", 0);
}
