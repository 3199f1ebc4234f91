#pragma once

#include "engine/core/Handle.h"
#include "game/framework/QFDialogBasic.h"
#include "game/framework/QFIntVector2.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class BigMapLogicManger;

// A tile's info, shown with (manager, tile, player's tile): the tile and, off
// the fog, what the way there costs; confirm (off under fog) walks there.
// Nothing in the game opens it.
//
// Template fields: "msgTF" (text), "okBtn".
class BigMapTileInfoDialog : public QFDialogBasic {
 public:
  void OnShow(const std::any& a1, const std::any& a2, const std::any& a3) override;
  void OnClickConfirmBtn();

  const std::string& message() const { return mMessage; }

 protected:
  void Awake() override;
  void ReadDialogFields(const eng::PrefabFields& fields) override;

 private:
  eng::Handle<eng::Text> mMsgTF;
  eng::Handle<eng::Button> mOkBtn;
  eng::Handle<BigMapLogicManger> mLogicManger;
  QFIntVector2 mTileIndex;
  QFIntVector2 mPlayerIndex;
  std::string mMessage;
};
