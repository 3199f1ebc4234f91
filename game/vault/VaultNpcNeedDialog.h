#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

#include <functional>
#include <memory>

namespace eng {
class Button;
class GameObject;
class Image;
class Prefab;
class Text;
}  // namespace eng
class VaultWorkerAI;

// "VaultNpcNeedDialog", shown with (candidate, accept action, refuse action):
// the props the candidate's need group asks for, and OK hires it (1033).
class VaultNpcNeedDialog : public QFDialogBasic {
 public:
  eng::Handle<eng::Image> img_npc;
  eng::Handle<eng::Text> text_npcName;
  eng::Handle<eng::Text> text_npcInfo;
  eng::Handle<eng::GameObject> obj_needPanel;
  std::shared_ptr<eng::Prefab> prefab_propItem;
  eng::Handle<VaultWorkerAI> worker;
  std::function<void()> ac_ok;
  std::function<void()> ac_refuse;

  void OnShow(const std::any& a1, const std::any& a2, const std::any& a3) override;
  void OnClickOkBtn();
  void OnClickCancelBtn();
  void RemoveAllListViewItem();

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  eng::Handle<eng::Button> mOkBtn;
  eng::Handle<eng::Button> mCancelBtn;
};
