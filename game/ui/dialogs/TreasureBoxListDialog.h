#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

// "TreasureBoxListDialog": how many boxes wait, and the button that opens one.
class TreasureBoxListDialog : public QFDialogBasic {
 public:
  // Template settings (paths): "noBoxTF", "boxIconRoot", "boxNumTF", "openBtn".
  eng::Handle<eng::GameObject> noBoxTF;
  eng::Handle<eng::GameObject> boxIconRoot;
  eng::Handle<eng::Text> boxNumTF;
  eng::Handle<eng::Button> openBtn;

  void OnShow() override;
  void OnHide() override;
  void Refresh();
  void OnClickOpenChestBtn();

 protected:
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  bool mListening = false;
};
