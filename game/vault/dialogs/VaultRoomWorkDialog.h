#pragma once

#include "engine/core/Handle.h"
#include "game/vault/dialogs/VaultDialogBasic.h"

#include <cstdint>
#include <memory>

namespace eng {
class Button;
class GameObject;
class Image;
class Prefab;
class Text;
class Transform;
}  // namespace eng
class VaultRoom;
class VaultRoomItem;

// "VaultRoomWorkDialog", opened with a room id: the job of a production room
// (name, description, length, picture, what one job takes, held against
// needed) and its make button, which sends a free worker to it (1030). While
// the room's countdown label is shown the dialog shows the making state with
// the running count, and follows the job's start and end while it stays open.
//
// Template fields: "img_workPlatform", "btn_make", "text_workName",
// "text_workInfo", "text_needTime", "text_countdown", "text_btn",
// "obj_needPanel", "obj_needTime", "obj_countdown", "prefab_propItem" (a
// VaultPropItemUI row template), "TotalTime".
class VaultRoomWorkDialog : public VaultDialogBasic {
 public:
  eng::Handle<eng::Image> img_workPlatform;
  eng::Handle<eng::Button> btn_make;
  eng::Handle<eng::Text> text_workName;
  eng::Handle<eng::Text> text_workInfo;
  eng::Handle<eng::Text> text_needTime;
  eng::Handle<eng::Text> text_countdown;
  eng::Handle<eng::Text> text_btn;
  eng::Handle<eng::GameObject> obj_needPanel;
  eng::Handle<eng::GameObject> obj_needTime;
  eng::Handle<eng::GameObject> obj_countdown;
  std::shared_ptr<eng::Prefab> prefab_propItem;
  int32_t TotalTime = 0;  // not read
  eng::Handle<VaultRoom> room;
  const VaultRoomItem* roomData = nullptr;

  void OnShow(const std::any& roomId) override;
  void OnClickOkBtn() override;
  // Destroys every need row.
  void RemoveAllNeedRows();

 protected:
  void Update() override;
  void ReadVaultFields(const eng::PrefabFields& fields) override;

 private:
  bool IsCountdownShown() const;
  void ShowMaking();
  void ShowMake();
  void AddNeedRows();
};
