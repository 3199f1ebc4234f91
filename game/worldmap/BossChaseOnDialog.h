#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

namespace eng {
class Button;
}
class BigMapLogicManger;

// "A boss has caught you": shown by the map manager with itself; however it
// is closed, it enters the scene under the player (EnterCurrentTileScene).
//
// Template field: "okBtn" (closes the dialog).
class BossChaseOnDialog : public QFDialogBasic {
 public:
  void OnShow(const std::any& a1) override;
  void OnHide() override;
  void OnClickOkBtn();

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  eng::Handle<BigMapLogicManger> mLogicManger;
  eng::Handle<eng::Button> mOkBtn;
};
