#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"

namespace eng {
class Text;
}

// "GameCenterLoginDialog": the sign-in failed; its button starts the game
// login again and closes the dialog.
class GameCenterLoginDialog : public QFDialogBasic {
 public:
  // Template settings (paths): "msgTF", "btnTF", "okBtn".
  eng::Handle<eng::Text> msgTF;
  eng::Handle<eng::Text> btnTF;

  void OnShow() override;
  void OnClickOkBtn();

 protected:
  void ReadDialogFields(const eng::PrefabFields& fields) override;
};
