#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <memory>

namespace eng {
class Button;
class Text;
}  // namespace eng
class ItemVo;

// "BagItemInfoDialog": a bag record's name and description with the actions
// that fit it: OK for a material; wear or take off for equipment, throwables
// and weapons; wear or take off and use for food.
class BagItemInfoDialog : public QFDialogBasic {
 public:
  // Template settings: "itemNameTF", "itemDescTF" (labels), "wearBtn",
  // "takeOffBtn", "useBtn", "okBtn" (buttons).
  eng::Handle<eng::Text> itemNameTF;
  eng::Handle<eng::Text> itemDescTF;
  eng::Handle<eng::Button> wearBtn;
  eng::Handle<eng::Button> takeOffBtn;
  eng::Handle<eng::Button> useBtn;
  eng::Handle<eng::Button> okBtn;

  void OnShow(const std::any& a1) override;
  void RefreshBtnDisplayByVo();

  void OnClickWearBtn();
  void OnClickTakeOffBtn();
  void OnClickUseBtn();
  void OnClickOkBtn() { Close(); }

  const std::shared_ptr<ItemVo>& record() const { return mVo; }

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  std::shared_ptr<ItemVo> mVo;
};
